#include "BackendTest.h"

#include "data/DataFolder.h"
#include "data/DemoData.h"

class DemoDataTest : public BackendTest {};
QS_INSTANTIATE_BACKENDS(DemoDataTest);

// Every employee holds a position whose holder points back at them; the
// current salary is that of the open history row; a few positions are vacant.
TEST_P(DemoDataTest, EmployeesHoldTheirPositionsWithAHistory)
{
    DemoData::fill(db(), {25, QDate(2026, 11, 1), {}});
    EXPECT_EQ(scalar(db(), "select count(*) from person"), "25");
    EXPECT_EQ(scalar(db(), "select count(*) from posi where posi_status = '0'"), "2");
    EXPECT_EQ(scalar(db(), "select count(*) from person p join posi s on s.posi_no = p.posi_no"
                           " where s.posi_person = p.per_no and s.posi_status = '1'"), "25");
    EXPECT_EQ(scalar(db(), "select count(*) from person p join posi_his h on h.posi_person = p.per_no"
                           " where h.posi_date_out is null and h.salary = p.salary"), "25");
    EXPECT_EQ(scalar(db(), "select count(distinct per_no) from work_day"), "25");
    EXPECT_EQ(scalar(db(), "select count(*) from work_day where per_name is null or per_name = ''"), "0");
    EXPECT_EQ(DataFolder::schemaProblems(db()), QStringList());
}
