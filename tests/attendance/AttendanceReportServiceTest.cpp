#include "AttendanceReportFixture.h"
#include "BackendTest.h"

#include "attendance/AttendanceReportService.h"
#include "attendance/AttendanceReportTotals.h"

#include <QHash>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using namespace AttendanceReportFixture;
using Rows = AttendanceReportService::Rows;
using Sort = AttendanceReportFilter::Sort;

AttendanceReportFilter range(const QDate &from = kFirst, const QDate &to = kLast)
{
    AttendanceReportFilter f;
    f.from = from;
    f.to = to;
    return f;
}

// "A01 2026-12-02" per row, in list order.
QStringList keys(const QList<WorkDayRow> &rows)
{
    QStringList out;
    for (const WorkDayRow &r : rows)
        out << r.perNo + " " + r.wkDay.toString(Qt::ISODate);
    return out;
}

}

class AttendanceReportServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (!IsSkipped())
            fill(db());
    }
    QList<WorkDayRow> rows(const AttendanceReportFilter &f, int kind, Rows rule = Rows::ByKind)
    {
        return AttendanceReportService(db(), rule).rows(f, kind);
    }
};
QS_INSTANTIATE_BACKENDS(AttendanceReportServiceTest);

TEST_P(AttendanceReportServiceTest, AllKindListsEveryRowOfTheRangeDayTypeAndWorkTimeType)
{
    EXPECT_EQ(keys(rows(range(), 99)),
              (QStringList{"A01 2026-12-01", "A01 2026-12-02", "A01 2026-12-03", "A02 2026-12-01", "A02 2026-12-02",
                           "A02 2026-12-03", "A03 2026-12-01", "A03 2026-12-02", "A04 2026-12-01"}));
    // Both ends of the range are included.
    EXPECT_EQ(keys(rows(range(kLast, kLast), 99)), (QStringList{"A01 2026-12-03", "A02 2026-12-03"}));
    AttendanceReportFilter holiday = range();
    holiday.fgDay = "1";
    EXPECT_EQ(keys(rows(holiday, 99)), QStringList{"A04 2026-12-02"});
    AttendanceReportFilter overtime = range();
    overtime.fgRound = "5";
    EXPECT_EQ(keys(rows(overtime, 99)), QStringList{"A04 2026-12-03"});
    // A from date after the to date selects nothing.
    EXPECT_TRUE(rows(range(kLast, kFirst), 99).isEmpty());
}

TEST_P(AttendanceReportServiceTest, ArrivalKindsListTheirStatusOnly)
{
    EXPECT_EQ(keys(rows(range(), 2)), (QStringList{"A01 2026-12-02", "A02 2026-12-01", "A02 2026-12-02"}));
    EXPECT_EQ(keys(rows(range(), 0)), (QStringList{"A01 2026-12-03", "A03 2026-12-02"}));
    EXPECT_EQ(keys(rows(range(), 4)), QStringList{"A04 2026-12-01"});
    EXPECT_TRUE(rows(range(), 9).isEmpty());
    // The row carries what the list shows.
    const WorkDayRow late = rows(range(), 2).first();
    EXPECT_EQ(late.perName, kTwinName);
    EXPECT_EQ(late.wkIn, QTime(8, 15));
    EXPECT_EQ(late.wkOut, QTime(16, 30));
    EXPECT_EQ(late.countLate, QTime(0, 15));
    EXPECT_EQ(late.countBefore, QTime(0, 30));
    EXPECT_EQ(late.fgOut, "0");
}

TEST_P(AttendanceReportServiceTest, DepartureKindsListOnlyEmployeesWhoCame)
{
    // Left early: the late A01, and A03 who came and has not clocked out
    // (a new row's fg_out is "0"); not the absent or those on leave.
    EXPECT_EQ(keys(rows(range(), 10, Rows::CameByDeparture)), (QStringList{"A01 2026-12-02", "A03 2026-12-01"}));
    EXPECT_EQ(keys(rows(range(), 11, Rows::CameByDeparture)),
              (QStringList{"A01 2026-12-01", "A02 2026-12-01", "A02 2026-12-02"}));
    // By status alone, as Trep_working reads these kinds, the absent count too.
    EXPECT_EQ(rows(range(), 10).size(), 6);
}

TEST_P(AttendanceReportServiceTest, EmployeesOfOneNameAppearTogether)
{
    AttendanceReportFilter f = range();
    f.selectedOnly = true;
    f.perName = kTwinName;
    f.sort = Sort::Name;
    EXPECT_EQ(keys(rows(f, 99)), (QStringList{"A01 2026-12-01", "A01 2026-12-02", "A01 2026-12-03", "A03 2026-12-01",
                                              "A03 2026-12-02"}));
    // "ทั้งหมด" is no name: every employee, even one called so.
    f.selectedOnly = false;
    EXPECT_EQ(rows(f, 99).size(), 9);

    AttendanceReportService service(db());
    const QStringList names = service.employeeNames(kFirst, kLast, "0");
    EXPECT_EQ(names.count(kTwinName), 1);
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(service.employeeNames(kFirst, kLast, "1"), QStringList{"วิไล งามตา"});
    // One employee's history: every work-time type and status of the name.
    EXPECT_EQ(keys(service.personRows(kFirst, kLast, "0", "วิไล งามตา")),
              (QStringList{"A04 2026-12-01", "A04 2026-12-03"}));
    EXPECT_EQ(service.personRows(kFirst, kLast, "0", kTwinName).size(), 5);
}

TEST_P(AttendanceReportServiceTest, SortsKeepOneOrderOnEveryBackend)
{
    const struct
    {
        Sort sort;
        QStringList expected;
    } cases[] = {
        {Sort::DayCode, {"A01 2026-12-01", "A02 2026-12-01", "A03 2026-12-01", "A04 2026-12-01", "A01 2026-12-02",
                         "A02 2026-12-02", "A03 2026-12-02", "A01 2026-12-03", "A02 2026-12-03"}},
        // Rows without an arrival time first, by day; then by the time.
        {Sort::TimeIn, {"A04 2026-12-01", "A03 2026-12-02", "A01 2026-12-03", "A02 2026-12-03", "A01 2026-12-01",
                        "A03 2026-12-01", "A01 2026-12-02", "A02 2026-12-01", "A02 2026-12-02"}},
        {Sort::TimeOut, {"A03 2026-12-01", "A04 2026-12-01", "A03 2026-12-02", "A01 2026-12-03", "A02 2026-12-03",
                         "A01 2026-12-02", "A01 2026-12-01", "A02 2026-12-01", "A02 2026-12-02"}},
    };
    for (const auto &c : cases) {
        AttendanceReportFilter f = range();
        f.sort = c.sort;
        EXPECT_EQ(keys(rows(f, 99)), c.expected) << int(c.sort);
    }
}

TEST_P(AttendanceReportServiceTest, SummaryCountsEachEmployeeInListOrderFromTheKindsRows)
{
    AttendanceReportService service(db());
    // Kind 2: only "มาสาย" is filled, the other columns count rows of that kind.
    const QList<WorkDayRow> late = rows(range(), 2);
    const auto lines = service.summary(range(), 2, late);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].perNo, "A01");
    EXPECT_EQ(lines[0].perName, kTwinName);
    EXPECT_EQ(AttendanceReportTotals::text(lines[0].lateSeconds), "00:15:00");
    EXPECT_EQ(AttendanceReportTotals::text(lines[1].lateSeconds), "26:00:00");
    for (const auto &l : lines)
        EXPECT_EQ(QList<int>({l.normal, l.absent, l.business, l.sick, l.other}), QList<int>({0, 0, 0, 0, 0}));

    // Kind 99, listed by name: one line per employee, A01 before its twin A03.
    AttendanceReportFilter byName = range();
    byName.sort = Sort::Name;
    const auto all = service.summary(byName, 99, rows(byName, 99));
    ASSERT_EQ(all.size(), 4);
    QStringList order;
    for (const auto &l : all)
        order << l.perNo;
    EXPECT_EQ(order.indexOf("A01") + 1, order.indexOf("A03"));
    const QHash<QString, QList<int>> expected = {
        {"A01", {1, 1, 0, 0, 0}}, {"A02", {0, 0, 1, 0, 0}}, {"A03", {1, 1, 0, 0, 0}}, {"A04", {0, 0, 0, 1, 0}}};
    for (const auto &l : all)
        EXPECT_EQ(QList<int>({l.normal, l.absent, l.business, l.sick, l.other}), expected.value(l.perNo))
            << l.perNo.toStdString();
    EXPECT_EQ(AttendanceReportTotals::text(all[order.indexOf("A02")].lateSeconds), "26:00:00");
    EXPECT_TRUE(service.summary(range(), 2, {}).isEmpty());
}

TEST_P(AttendanceReportServiceTest, SummaryUnderANameCountsTheEmployeesRowsOfAnyName)
{
    // A01 was called otherwise when this row was made.
    store(db(), row(kFirst.addDays(1), "A01", "สมชาย เดิม", "4"));
    AttendanceReportService service(db());
    AttendanceReportFilter named = range();
    named.selectedOnly = true;
    named.perName = kTwinName;
    const auto lines = service.summary(named, 99, rows(named, 99));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].perNo, "A01");
    EXPECT_EQ(QList<int>({lines[0].normal, lines[0].absent, lines[0].sick}), QList<int>({1, 1, 1}));
    EXPECT_EQ(AttendanceReportTotals::text(lines[0].lateSeconds), "00:15:00");
    EXPECT_EQ(lines[1].perNo, "A03");
    EXPECT_EQ(QList<int>({lines[1].normal, lines[1].absent, lines[1].sick}), QList<int>({1, 1, 0}));
    // The same figures as the list of every employee gives.
    const auto all = service.summary(range(), 99, rows(range(), 99));
    EXPECT_EQ(all[0].sick, 1);
    EXPECT_EQ(all[0].lateSeconds, lines[0].lateSeconds);
}

TEST_P(AttendanceReportServiceTest, TotalsPastADayAreNotWrapped)
{
    const AttendanceReportTotals totals = AttendanceReportTotals::of(rows(range(), 2));
    EXPECT_EQ(AttendanceReportTotals::text(totals.lateSeconds), "26:15:00");
    EXPECT_EQ(AttendanceReportTotals::text(totals.beforeSeconds), "00:30:00");
    EXPECT_EQ(AttendanceReportTotals::text(0), "00:00:00");
    EXPECT_EQ(AttendanceReportTotals::text(125 * 3600 + 30), "125:00:30");
}
