#include "attendance/AttendanceReportList.h"
#include "attendance/AttendanceReportSummary.h"
#include "common/AttendanceCodes.h"

#include <QPageSize>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using List = AttendanceReportList;

const QDate kFrom(2026, 12, 1);
const QDate kTo(2026, 12, 31);
const QStringList kHeads = {"#", "วันที่", "รหัสพนักงาน", "ชื่อพนักงาน", "เวลามา", "มาสาย", "เวลากลับ", "กลับก่อน", "สถานะ"};
const List::Layout kArrival{List::Heading::DateRange, List::Status::Arrival, AttendanceCodes::reportLegend()};
const List::Layout kDeparture{List::Heading::DayOfFirstRow, List::Status::Departure,
                              AttendanceCodes::outReportLegend()};

WorkDayRow row(const QDate &day, const QString &perNo, const QString &arrive, const QString &out, const QTime &late)
{
    WorkDayRow r;
    r.wkDay = day;
    r.perNo = perNo;
    r.perName = "พนักงาน " + perNo;
    r.fgArrive = arrive;
    r.fgOut = out;
    r.wkIn = QTime(8, 0).addSecs(late.msecsSinceStartOfDay() / 1000);
    r.wkOut = QTime(17, 0);
    r.countLate = late;
    r.countBefore = QTime(0, 0);
    return r;
}

// `count` late rows, one a day from kFrom, for employees E001, E002, ...
QList<WorkDayRow> lateRows(int count, int perDay = 1)
{
    QList<WorkDayRow> rows;
    for (int i = 0; i < count; ++i)
        rows << row(kFrom.addDays(i / perDay), QStringLiteral("E%1").arg(i + 1, 3, 10, QLatin1Char('0')), "2", "0",
                    QTime(1, 0));
    return rows;
}

}

TEST(AttendanceReportListTest, ArrivalListHeadsEachPageAndEndsWithTheTotals)
{
    const QList<WorkDayRow> rows = lateRows(60);
    const AttendanceReportTotals totals = AttendanceReportTotals::of(rows);
    const PageModel model = List(kArrival, {"พนักงานมาทำงานสาย", kFrom, kTo}, List::TotalsAt::Summary, totals).layout(rows);

    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.pageSetup().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(model.pageSetup().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(model.documentName(), "พนักงานมาทำงานสาย");
    for (int page = 0; page < 2; ++page) {
        const QStringList texts = model.texts(page);
        EXPECT_EQ(texts.mid(0, 4), (QStringList{"พนักงานมาทำงานสาย", "ตั้งแต่วันที  01/12/2026   ถึงวันที่ 31/12/2026",
                                                "หน้า", QString::number(page + 1)}));
        EXPECT_EQ(texts.mid(4, 9), kHeads);
        EXPECT_EQ(texts.last(), AttendanceCodes::reportLegend()) << page;
    }
    // A detail line: number, day, code, name, in, late, out, early, status.
    const QStringList first = model.texts(0).mid(13, 9);
    EXPECT_EQ(first, (QStringList{"1", "01/12/2026", "E001", "พนักงาน E001", "09:00:00", "01:00:00", "17:00:00",
                                  "00:00:00", "2"}));
    // The totals after the last row only, past a day as hours.
    EXPECT_EQ(model.count("มาสาย"), 2 + 1);
    EXPECT_EQ(model.pageOf("60:00:00"), 1);
    const QStringList last = model.texts(1);
    EXPECT_EQ(last.mid(last.size() - 5, 4), (QStringList{"มาสาย", "60:00:00", "กลับก่อน", "00:00:00"}));
    EXPECT_EQ(last[last.indexOf("E060") - 2], "60");

    // Without totals (the other kinds) nothing follows the rows.
    const PageModel plain = List(kArrival, {"พนักงานขาดงาน", kFrom, kTo}).layout(lateRows(3));
    EXPECT_EQ(plain.count("60:00:00") + plain.count("03:00:00"), 0);
    EXPECT_EQ(plain.texts(0).last(), AttendanceCodes::reportLegend());
}

TEST(AttendanceReportListTest, DepartureListHeadsEachPageWithItsFirstDay)
{
    // Twenty rows a day: the second page begins in the second day.
    QList<WorkDayRow> rows = lateRows(60, 20);
    rows[0].fgOut = "1";
    const PageModel model = List(kDeparture, {"พนักงานกลับปกติ ...", kFrom, kTo}).layout(rows);
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.texts(0).mid(0, 5),
              (QStringList{"พนักงานกลับปกติ ...", "ประจำวันที่", "01/12/2026", "หน้า", "1"}));
    EXPECT_EQ(model.texts(1).mid(0, 5),
              (QStringList{"พนักงานกลับปกติ ...", "ประจำวันที่", "02/12/2026", "หน้า", "2"}));
    EXPECT_EQ(model.count("ตั้งแต่วันที  01/12/2026   ถึงวันที่ 31/12/2026"), 0);
    // The status column shows the departure status.
    EXPECT_EQ(model.texts(0).mid(14, 9).last(), "1");
    EXPECT_EQ(model.texts(0).mid(23, 9).last(), "0");
    EXPECT_EQ(model.texts(1).last(), "สถานะ 0 : กลับก่อนเวลา  1 : กลับปกติ");
    EXPECT_EQ(model.count("มาสาย"), 2);
}

TEST(AttendanceReportListTest, OneEmployeesHistoryHasItsTotalsAtTheFootOfEveryPage)
{
    const QList<WorkDayRow> rows = lateRows(30, 1) + lateRows(30, 1);
    const AttendanceReportTotals totals = AttendanceReportTotals::of(rows);
    const PageModel model =
        List(kArrival, {"ประวัติการมาทำงาน (โดยพนักงาน)", kFrom, kTo}, List::TotalsAt::PageFooter, totals).layout(rows);
    ASSERT_EQ(model.pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        const QStringList texts = model.texts(page);
        EXPECT_EQ(texts.mid(texts.size() - 5),
                  (QStringList{AttendanceCodes::reportLegend(), "มาสาย", "60:00:00", "กลับก่อน", "00:00:00"}));
    }
}

TEST(AttendanceReportListTest, SummaryHasOneLinePerEmployee)
{
    AttendanceReportSummary::Line a{"A01", "สมชาย ใจดี", 20, 1, 26 * 3600 + 15 * 60, 2, 3, 4};
    AttendanceReportSummary::Line b{"A02", "มานะ ขยัน", 0, 0, 0, 0, 0, 0};
    QList<AttendanceReportSummary::Line> lines{a, b};
    for (int i = 0; i < 40; ++i)
        lines << AttendanceReportSummary::Line{QStringLiteral("B%1").arg(i), "x"};
    const PageModel model = AttendanceReportSummary(kFrom, kTo, "31/12/2026  10:15:00").layout(lines);
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.documentName(), "รายงานสรุปการมาทำงาน");
    for (int page = 0; page < 2; ++page) {
        const QStringList texts = model.texts(page);
        EXPECT_EQ(texts.mid(0, 11), (QStringList{"รายงานสรุปการมาทำงาน", "ตั้งแต่วันที  01/12/2026   ถึงวันที่ 31/12/2026",
                                                 "31/12/2026  10:15:00", "รหัสพนักงาน", "ชื่อพนักงาน", "มาปกติ", "ขาด",
                                                 "มาสาย", "ลากิจ", "ลาป่วย", "ลาอื่น ๆ"}));
        EXPECT_EQ(texts.mid(texts.size() - 2), (QStringList{"หน้า", QString::number(page + 1)}));
    }
    EXPECT_EQ(model.texts(0).mid(11, 16), (QStringList{"A01", "สมชาย ใจดี", "20", "1", "26:15:00", "2", "3", "4",
                                                       "A02", "มานะ ขยัน", "0", "0", "00:00:00", "0", "0", "0"}));
    EXPECT_EQ(model.pageOf("B39"), 1);
}
