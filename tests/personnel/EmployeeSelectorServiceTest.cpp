/*
 * Checks how EmployeeSelectorService finds one employee by number or name and how it lists them
 * all, on each backend the fixture is instantiated for. SetUp stores three employees out of number
 * order, so a sorted result must come from the service and not from the inserts. The tests look up
 * through found(), which folds a result into one string to compare.
 */
#include "BackendTest.h"

#include "data/Sql.h"
#include "personnel/EmployeeSelectorService.h"

class EmployeeSelectorServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // A skip in the base SetUp ends only that function; without this return the inserts below
        // would still run.
        if (IsSkipped())
            return;
        for (const auto &[no, name] : {std::pair{"003", "สมศักดิ์ มั่นคง"}, std::pair{"001", "สมหญิง รักงาน"},
                                       std::pair{"002", "กมล ใจดี"}}) {
            Sql q(db(), "insert into person (per_no, per_name) values (:pno, :pname)");
            q.bind("pno", no).bind("pname", name).exec();
        }
    }

    QString found(EmployeeSelectorService::SearchBy by, const QString &text)
    {
        const auto e = EmployeeSelectorService(db()).find(by, text);
        // A match always holds a slash, so "none" cannot be mistaken for one.
        return e ? e->perNo + "/" + e->perName : QStringLiteral("none");
    }
};

TEST_P(EmployeeSelectorServiceTest, NumberMustMatchWholeNameOnlyItsBeginning)
{
    using By = EmployeeSelectorService::SearchBy;
    EXPECT_EQ(found(By::Number, "002"), "002/กมล ใจดี");
    EXPECT_EQ(found(By::Number, "00"), "none");
    EXPECT_EQ(found(By::Number, ""), "none");
    EXPECT_EQ(found(By::Name, "กมล"), "002/กมล ใจดี");
    EXPECT_EQ(found(By::Name, "ใจดี"), "none");
    EXPECT_EQ(found(By::Name, "สมห"), "001/สมหญิง รักงาน");
}

// Of several names that begin with the text, the first in Thai order, as
// the list page shows them (a leading vowel sorts by its consonant).
TEST_P(EmployeeSelectorServiceTest, NameFindsTheFirstInThaiOrder)
{
    using By = EmployeeSelectorService::SearchBy;
    Sql(db(), "insert into person (per_no, per_name) values ('004', 'สมเกียรติ ชัยดี')").exec();
    // Three names begin with this text. By character code สมศักดิ์ (003) would win, because the
    // code of เ is above that of every consonant.
    EXPECT_EQ(found(By::Name, "สม"), "004/สมเกียรติ ชัยดี");
    EXPECT_EQ(found(By::Name, "สมเก"), "004/สมเกียรติ ชัยดี");
}

TEST_P(EmployeeSelectorServiceTest, ListInNumberOrNameOrder)
{
    using By = EmployeeSelectorService::SearchBy;
    QStringList byNumber, byName;
    for (const auto &e : EmployeeSelectorService(db()).list(By::Number))
        byNumber << e.perNo;
    for (const auto &e : EmployeeSelectorService(db()).list(By::Name))
        byName << e.perNo;
    EXPECT_EQ(byNumber, QStringList({"001", "002", "003"}));
    // ก sorts before the ส that begins both other names.
    EXPECT_EQ(byName.first(), "002");
    EXPECT_EQ(byName.size(), 3);
}

QS_INSTANTIATE_BACKENDS(EmployeeSelectorServiceTest);
