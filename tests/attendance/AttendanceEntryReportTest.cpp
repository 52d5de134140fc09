#include "AttendanceFixture.h"

#include "attendance/AttendanceEntryReport.h"

#include <gtest/gtest.h>

namespace {

WorkDayRow row(const QString &perNo, const QString &name, const QString &fgArrive, const QTime &in,
               const QString &fgOut, const QTime &out)
{
    WorkDayRow r;
    r.perNo = perNo;
    r.perName = name;
    r.fgArrive = fgArrive;
    r.wkIn = in;
    r.fgOut = fgOut;
    r.wkOut = out;
    return r;
}

struct ReportCase
{
    int mode;
    QStringList heads;
    QStringList firstRow;
};

}

TEST(AttendanceEntryReport, EachModePrintsItsTitleColumnsAndTexts)
{
    const QList<WorkDayRow> rows = {row("A01", "สมชาย ใจดี", "1", QTime(7, 58), "1", QTime(17, 2)),
                                    row("A02", "มานะ ขยัน", "7", QTime(0, 0), "0", QTime(0, 0))};
    const ReportCase cases[] = {
        {1, {"รายงานเวลามาทำงาน", "เวลามา", "ประเภทการมา"}, {"1", "A01", "สมชาย ใจดี", "07:58:00", "ปกติ"}},
        {4, {"รายงานเวลากลับออกจากที่ทำงาน", "เวลากลับ", "ประเภทการกลับ"}, {"1", "A01", "สมชาย ใจดี", "17:02:00", "กลับปกติ"}},
        {15, {"รายงานการไม่มาทำงาน", "ประเภทการไม่มา"}, {"1", "A01", "สมชาย ใจดี", "ปกติ"}},
    };
    for (const ReportCase &c : cases) {
        SCOPED_TRACE(c.mode);
        const PageModel pages =
            AttendanceEntryReport(AttendanceEntryMode::of(c.mode), {"01/12/2026", "1", "5"}).layout(rows);
        EXPECT_EQ(pages.pageSetup().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        QStringList expected = {c.heads[0], "วันที่", "01/12/2026", "ประเภทวัน", "วันหยุด", "เวลาทำงาน", "OT ปกติ",
                                "ที่", "รหัสพนักงาน", "ชื่อพนักงาน"};
        expected << c.heads.mid(1) << "หมายเหตุ" << c.firstRow;
        EXPECT_EQ(texts.mid(0, expected.size()), expected);
        // Leave kind 7 reads "ศึกษาต่อ" in this report.
        EXPECT_EQ(texts.contains("ศึกษาต่อ"), c.mode != 4);
        EXPECT_EQ(texts.contains("00:00:00"), c.mode != 15);
    }
}

TEST(AttendanceEntryReport, ManyRowsFlowOntoMorePagesWithTheirHeads)
{
    QList<WorkDayRow> rows;
    for (int i = 0; i < 60; ++i)
        rows << row(QString("E%1").arg(i, 3, 10, QChar('0')), "ชื่อ", "1", QTime(8, 0), "1", QTime(17, 0));
    const PageModel pages = AttendanceEntryReport(AttendanceEntryMode::of(1), {"01/12/2026", "0", "0"}).layout(rows);
    ASSERT_GE(pages.pageCount(), 2);
    EXPECT_TRUE(pages.texts(1).contains("รายงานเวลามาทำงาน"));
    EXPECT_EQ(pages.count("ปกติ"), 60 + pages.pageCount());
    EXPECT_EQ(pages.pageOf("E059"), pages.pageCount() - 1);
}
