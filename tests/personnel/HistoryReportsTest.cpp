/*
 * Lays out the course history and entry sheet reports in memory and checks the resulting
 * PageModel: paper, order of the texts, fonts, alignment and page breaks. No database or printer
 * takes part, and the print date is handed in as text, so the results do not change from day to
 * day. The texts of a page are compared as one flat list, which makes the order in which a layout
 * places its items part of what is checked.
 */
#include "common/report/ReportPainter.h"
#include "personnel/CourseHistoryConfig.h"
#include "personnel/CourseHistoryReport.h"
#include "personnel/EntrySheetReport.h"

#include <QPageSize>
#include <gtest/gtest.h>

namespace {

CourseHistoryRow row(const QString &no, const QString &name, const QDate &from, const QDate &to,
                     const QString &forPosition, const QString &grade)
{
    CourseHistoryRow r;
    r.courseNo = no;
    r.courseName = name;
    r.beginDate = from;
    r.endDate = to;
    r.forPosition = forPosition;
    r.grade = grade;
    return r;
}

// In column order, left to right. The tests append this list straight after the title, so moving a
// caption here changes the expected page.
const QStringList kCaptions = {"รหัสหลักสูตร/วิชา", "ชื่อหลักสูตร/วิชา", "วันที่เริ่มต้น", "วันที่สิ้นสุด",
                               "สำหรับตำแหน่ง", "ผล"};

}

TEST(CourseHistoryReportTest, OneLinePerRowOnALetterPage)
{
    const QString title = CourseHistories::education().reportTitle;
    const PageModel model = CourseHistoryReport(title, "15/03/2025").layout({
        row("01", "ปริญญาตรี บริหารธุรกิจ", QDate(2005, 6, 1), QDate(2009, 3, 31), "1", "3.25"),
        row("ZZ", "หลักสูตรพิเศษ", {}, {}, "0", ""),
    });

    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.pageSetup().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(model.pageSetup().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(model.documentName(), "รายงานประวัติการศึกษา");
    // The list runs title, captions, the cells of each row, then the footer. An invalid date or an
    // empty grade still places an empty text, so the second row also fills six entries.
    EXPECT_EQ(model.texts(0), QStringList{"รายงานประวัติการศึกษา"} + kCaptions + QStringList({
                                  "01", "ปริญญาตรี บริหารธุรกิจ", "01/06/2005", "31/03/2009", "1", "3.25",
                                  "ZZ", "หลักสูตรพิเศษ", "", "", "0", "",
                                  "หน้า 1", "15/03/2025",
                              }));
    const ReportPage &page = model.page(0);
    EXPECT_EQ(page.find("รายงานประวัติการศึกษา")->font.pointSize, 16);
    EXPECT_TRUE(page.find("รายงานประวัติการศึกษา")->font.bold);
    EXPECT_EQ(page.find("รายงานประวัติการศึกษา")->align, ReportAlign::Centre);
    for (const QString &caption : kCaptions)
        EXPECT_EQ(page.find(caption)->font, (ReportFont{"EucrosiaUPC", 14, true, true})) << caption.toStdString();
    EXPECT_EQ(page.find("ปริญญาตรี บริหารธุรกิจ")->font, (ReportFont{"CordiaUPC", 14, false, false}));
    // The date is placed last but must also stand to the right of the page number; the list of
    // texts alone would not show that.
    EXPECT_LT(page.find("หน้า 1")->rectMm.left(), page.find("15/03/2025")->rectMm.left());
    EXPECT_EQ(page.find("15/03/2025")->align, ReportAlign::Right);
}

TEST(CourseHistoryReportTest, LongHistoryRepeatsTheHeaderOnEveryPage)
{
    QList<CourseHistoryRow> rows;
    // Sixty rows are more than one page takes. The numbers run from 100 to 159, all three digits,
    // so each is a distinct text to search for.
    for (int i = 0; i < 60; ++i)
        rows << row(QString::number(100 + i), "หลักสูตรที่ " + QString::number(i), QDate(1990, 1, 1).addMonths(i), {},
                    "0", "ผ่าน");
    const QString title = CourseHistories::training().reportTitle;
    const PageModel model = CourseHistoryReport(title, "15/03/2025").layout(rows);
    ASSERT_GE(model.pageCount(), 2);
    for (int p = 0; p < model.pageCount(); ++p) {
        SCOPED_TRACE(p);
        // Seven texts are the title and the six captions, which every page must open with, not
        // just the first.
        EXPECT_EQ(model.texts(p).mid(0, 7), QStringList{"รายงานประวัติการฝึกอบรม"} + kCaptions);
        EXPECT_EQ(model.texts(p).last(), "15/03/2025");
    }
    // 159 is the last row (100 + 59). Finding it on the last page shows that the rows run on to
    // the end and that no page without rows follows.
    EXPECT_EQ(model.pageOf("159"), model.pageCount() - 1);
}

// The entry on the screen in the page header, a blank detail line per row of
// the screen's list; no entry prints the header with empty texts.
TEST(EntrySheetReportTest, TheEntryShownInTheHeader)
{
    const EntrySheetReport report({"การทำความผิด", "ชื่อความผิด การถูกลงโทษ", "หมายเหตุ"}, "15/03/2025");
    const PageModel model = report.layout("มาสาย 3 ครั้ง", "ตักเตือนด้วยวาจา", 2);
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_EQ(model.pageSetup().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(model.pageSetup().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(model.texts(0), QStringList({"การทำความผิด", "ชื่อความผิด การถูกลงโทษ", "มาสาย 3 ครั้ง", "หมายเหตุ",
                                           "ตักเตือนด้วยวาจา", "หน้า 1", "15/03/2025"}));
    const ReportPage &page = model.page(0);
    EXPECT_EQ(page.find("การทำความผิด")->font.pointSize, 16);
    EXPECT_TRUE(page.find("การทำความผิด")->font.bold);
    EXPECT_EQ(page.find("การทำความผิด")->align, ReportAlign::Centre);
    EXPECT_EQ(page.find("หมายเหตุ")->font, (ReportFont{"EucrosiaUPC", 14, true, true}));
    EXPECT_TRUE(page.find("ตักเตือนด้วยวาจา")->wordWrap);
    // The long text goes on a line below its caption, and it wraps, so it may grow downwards
    // without running into the caption.
    EXPECT_GT(page.find("ตักเตือนด้วยวาจา")->rectMm.top(), page.find("หมายเหตุ")->rectMm.top());

    // Nothing entered and no rows still gives one page. Both values stay in the list as empty
    // texts, so the captions and the footer keep their places.
    const PageModel empty = report.layout({}, {}, 0);
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_EQ(empty.texts(0), QStringList({"การทำความผิด", "ชื่อความผิด การถูกลงโทษ", "", "หมายเหตุ", "", "หน้า 1",
                                           "15/03/2025"}));

    // Eighty blank detail lines do not fit on one page.
    const PageModel many = report.layout("มาสาย", "", 80);
    ASSERT_GE(many.pageCount(), 2);
    // The entry belongs to the page header, so it is counted once for each page, however many
    // lines the list has.
    EXPECT_EQ(many.count("มาสาย"), many.pageCount());
}
