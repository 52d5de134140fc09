#include "BackendTest.h"
#include "ThaiNames.h"

#include "attendance/AttendanceReportService.h"
#include "attendance/WorkTableConfig.h"
#include "attendance/WorkTableService.h"
#include "data/Sql.h"
#include "payroll/ChequeService.h"
#include "payroll/PayPeriodService.h"
#include "personnel/AppointmentService.h"
#include "personnel/EmployeeSelectorService.h"
#include "personnel/PersonService.h"
#include "personnel/PersonnelReportService.h"
#include "personnel/PositionService.h"

#include <functional>

namespace {

template <typename Row> QStringList numbers(const QList<Row> &rows, QString Row::*number)
{
    QStringList out;
    for (const Row &r : rows)
        out << r.*number;
    return out;
}

QStringList column(const PersonnelRows &rows, const char *name)
{
    QStringList out;
    for (const QVariantMap &row : rows)
        out << row.value(name).toString();
    return out;
}

// A list of the program ordered by name, read as the numbers of its rows.
struct NamedList
{
    const char *what;
    std::function<QStringList(const Database &)> numbersByName;
};

const QList<NamedList> &lists()
{
    static const QList<NamedList> all = {
        {"register search list",
         [](const Database &db) { return numbers(PersonService(db).searchList(SearchBy::Name), &Person::perNo); }},
        {"history screens' employee list",
         [](const Database &db) {
             return numbers(EmployeeSelectorService(db).list(EmployeeSelectorService::SearchBy::Name),
                            &EmployeeSelectorService::Employee::perNo);
         }},
        {"cheque payees",
         [](const Database &db) {
             return numbers(ChequeService(db).payees(SearchBy::Name), &ChequeService::Payee::perNo);
         }},
        {"pay period picker",
         [](const Database &db) {
             return numbers(PayPeriodService(db).employees(SearchBy::Name), &PayPeriodService::Employee::perNo);
         }},
        {"day table picker",
         [](const Database &db) {
             return numbers(WorkTableService(db, WorkTables::dayTable()).employees(SearchBy::Name),
                            &WorkTableService::Employee::perNo);
         }},
        {"employee report",
         [](const Database &db) {
             return column(PersonnelReportService(db).persons(SexChoice::All, PersonOrder::Name), "per_no");
         }},
        {"position report",
         [](const Database &db) {
             return column(PersonnelReportService(db).positions(PositionStatusChoice::All, PositionOrder::Name),
                           "posi_no");
         }},
        {"conduct report by employee",
         [](const Database &db) {
             return column(PersonnelReportService(db).conduct(1, ConductOrder::Name), "good_no");
         }},
        {"conduct report by entry",
         [](const Database &db) {
             return column(PersonnelReportService(db).conduct(1, ConductOrder::Entry), "good_no");
         }},
        {"position search list",
         [](const Database &db) { return numbers(PositionService(db).searchList(SearchBy::Name), &Position::posiNo); }},
        {"vacant positions",
         [](const Database &db) {
             return numbers(AppointmentService(db).vacantPositions(SearchBy::Name), &Position::posiNo);
         }},
    };
    return all;
}

}

// Every list ordered by name holds the names table in Thai dictionary order,
// on each backend, whether the database or the program orders it.
class ThaiOrderListsTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        Sql person(db()), posi(db()), day(db()), conduct(db());
        person << "insert into person (per_no, per_name, per_sex, posi_status) values (:pno, :pname, 'ชาย', '1')";
        posi << "insert into posi (posi_no, posi_name, posi_status) values (:pno, :pname, '0')";
        day << "insert into work_day (wk_day, fg_day, fg_round, per_no, per_name)"
            << "values (:pday, '0', '0', :pno, :pname)";
        conduct << "insert into good_t (good_no, good_fg, good_name) values (:pno, '1', :pname)";
        for (const ThaiName &n : thaiNamesByNumber()) {
            person.bind("pno", n.perNo).bind("pname", n.name).exec();
            posi.bind("pno", n.perNo).bind("pname", n.name).exec();
            day.bind("pday", QDate(2026, 12, 1)).bind("pno", n.perNo).bind("pname", n.name).exec();
            conduct.bind("pno", n.perNo).bind("pname", n.name).exec();
        }
    }
};
QS_INSTANTIATE_BACKENDS(ThaiOrderListsTest);

TEST_P(ThaiOrderListsTest, EveryListByNameIsInThaiOrderOrderedByTheDatabaseOrTheProgram)
{
    auto inProgram = folder->open("d_in_program");
    inProgram->orderThaiInProgram();
    for (const NamedList &list : lists()) {
        EXPECT_EQ(list.numbersByName(db()), numbersOf(thaiNamesInOrder())) << list.what;
        EXPECT_EQ(list.numbersByName(*inProgram), numbersOf(thaiNamesInOrder())) << list.what << " (program)";
    }
}

TEST_P(ThaiOrderListsTest, TheAttendanceReportsNameChoiceListsEachNameOnceInThaiOrder)
{
    QStringList expected;
    for (const ThaiName &n : thaiNamesInOrder())
        if (!expected.contains(n.name))
            expected << n.name;
    auto inProgram = folder->open("d_in_program");
    inProgram->orderThaiInProgram();
    for (const Database *on : {&db(), inProgram.get()})
        EXPECT_EQ(AttendanceReportService(*on).employeeNames(QDate(2026, 12, 1), QDate(2026, 12, 31), "0"), expected);
}
