/*
 * Checks the printed payroll list by the texts laid out on its pages, in the order they were
 * placed. The first tests build records in memory, compute their totals and look at the captions,
 * the record lines, the summary and the signatures. The last test generates a period in the
 * database and lays it out twice, once from a list of records and once from chunks read in turn,
 * and expects equal pages. Because texts are found by position, a change in column order or in the
 * order of drawing shows up here.
 */
#include "payroll/PayrollListReport.h"

#include <gtest/gtest.h>

namespace {

// Leaves the sums at their defaults; a caller sets further amounts and then calls computeTotals()
// before the layout.
PayRecord record(const QString &perNo, double salary, double aftPublic)
{
    PayRecord r;
    r.workId = 4;
    r.perNo = perNo;
    r.perName = QStringLiteral("พนักงาน ") + perNo;
    r.salary = salary;
    r.aftPublic = aftPublic;
    return r;
}

PageModel listOf(const QList<PayRecord> &records)
{
    return PayrollListReport({QStringLiteral("บริษัท ทดสอบ จำกัด"), QStringLiteral("เลขที่งวด 4 วันที่ 01/01/2026 ถึงวันที่ 31/01/2026")})
        .layout(records);
}

}

TEST(PayrollListReport, OneLinePerRecordUnderItsCaptions)
{
    PayRecord a = record("001", 20000, 19250);
    a.ot = {300, 200};
    a.minLate = 100;
    a.minLEtc1 = 10;
    a.minEtc2 = 20;
    a.forPosi = 1000;
    a.forEtc3 = 300; // kept in the row, counted nowhere: not in "เพิ่มอื่น ๆ"
    a.commission = 50;
    a.bonus = 2000;
    a.minPlan = 300;
    a.sumTax = 40;
    a.computeTotals();
    const PageModel model = listOf({a});
    EXPECT_EQ(model.pageSetup().orientation(), QPageLayout::Landscape);
    const QStringList texts = model.texts(0);
    const QStringList captions = PayrollListReport::captions();
    EXPECT_EQ(captions, (QStringList{"เลขที่", "ชื่อพนักงาน / ลายเซ็นรับเงิน", "เงินเดือน", "ประกันสังคม",
                                     "หลังประกันสังคม", "หักสาย", "หักขาด", "หักอื่น ๆ", "หักกองทุน", "หักตามแผน",
                                     "รวมหัก", "เพิ่มล่วงเวลา",
                                     "เพิ่มคอมมิสชั่น", "เพิ่มอื่น ๆ", "โบนัส", "รวมเพิ่ม", "รวม", "หักภาษี",
                                     "ยอดสุทธิ"}));
    // The search compares whole texts, so the period line, which merely begins with the same word,
    // is not taken for the first caption. The captions and the record's cells are expected to
    // follow one another without a gap, 19 each.
    const qsizetype first = texts.indexOf(captions.first());
    ASSERT_GE(first, 0);
    EXPECT_EQ(texts.mid(first, 19), captions);
    // The record's line, in the columns' order: the plans' lines and the
    // bonus in columns of their own, the allowances alone in "เพิ่มอื่น ๆ".
    const QStringList line = texts.mid(first + 19, 19);
    // The figures hang together across the line: deductions 100 + 30 + 300 = 430, additions 500 +
    // 50 + 1000 + 2000 = 3550, total 19250 + 3550 - 430 = 22370, and 22330 after the tax of 40.
    // The 750 is salary less aftPublic.
    EXPECT_EQ(line, (QStringList{"001", "พนักงาน 001", "20,000.00", "750.00", "19,250.00", "100.00", "0.00",
                                 "30.00", "0.00", "300.00", "430.00", "500.00", "50.00", "1,000.00", "2,000.00",
                                 "3,550.00", "22,370.00", "40.00", "22,330.00"}));
    for (const char *t : {"รายงานการจ่ายเงินเดือน", "บริษัท ทดสอบ จำกัด", "หน้า", "1", "เจ้าหน้าที่", "ผู้มีอำนาจ"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(texts.contains("เลขที่งวด 4 วันที่ 01/01/2026 ถึงวันที่ 31/01/2026"));
}

TEST(PayrollListReport, TheSummaryLineSumsSixColumnsAndEveryPageIsSigned)
{
    QList<PayRecord> records;
    // Sixty equal records, numbered 001 to 060, fill more than one page. The lateness of 7 has no
    // sum of its own in the summary but lowers the net: 9500.55 + 110 - 7 - 1.25 = 9602.30 each,
    // 576,138.00 for sixty.
    for (int i = 0; i < 60; ++i) {
        PayRecord r = record(QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')), 10000.55, 9500.55);
        r.ot[0] = 100;
        r.commission = 10;
        r.sumTax = 1.25;
        r.minLate = 7;
        r.computeTotals();
        records << r;
    }
    const PageModel model = listOf(records);
    // Without a second page the checks on every page would prove little, so the test stops here.
    ASSERT_GT(model.pageCount(), 1);
    for (int p = 0; p < model.pageCount(); ++p) {
        EXPECT_TRUE(model.texts(p).contains("เจ้าหน้าที่")) << p;
        EXPECT_TRUE(model.texts(p).contains("ผู้มีอำนาจ")) << p;
        EXPECT_TRUE(model.texts(p).contains("ยอดสุทธิ")) << p;
    }
    const QStringList last = model.texts(model.pageCount() - 1);
    // The summary's label is the same word as a column caption, hence the search from the end of
    // the last page.
    const qsizetype sum = last.lastIndexOf("รวม");
    ASSERT_GE(sum, 0);
    // salary, social security, overtime, commission, tax, net.
    EXPECT_EQ(last.mid(sum + 1, 6), (QStringList{"600,033.00", "30,000.00", "6,000.00", "600.00", "75.00",
                                                 "576,138.00"}));
    // The count has to go by whole texts, since two other captions begin with the same word.
    EXPECT_EQ(model.count("รวม"), model.pageCount() + 1); // the caption on every page, and the summary
}

#include "PayrollFixture.h"
#include "payroll/PayPeriodService.h"
#include "payroll/PeriodRecordChunks.h"

// Has its own fixture because these records come from a generated period in the database, unlike
// the ones built in memory above.
class PayrollListInChunksTest : public PayrollFixture
{
};
QS_INSTANTIATE_BACKENDS(PayrollListInChunksTest);

// Written page by page from records read a few at a time, the list has the
// pages of the list of all records held at once; a record another
// workstation deletes meanwhile leaves its line empty, the others keep theirs.
TEST_P(PayrollListInChunksTest, ChunksMakeTheSamePagesAsTheWholePeriod)
{
    // Each salary differs, from 10100 to 14000, so a line that is swapped, lost or repeated at a
    // chunk border changes the page texts.
    for (int i = 1; i <= 40; ++i)
        addHolder(QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0')), 10000 + i * 100);
    PayPeriodService periods(db());
    const int workId = periods.createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31))->workId;
    const QList<PayRecord> all = periods.records(workId);
    ASSERT_EQ(all.size(), 40);
    const PageModel whole = PayrollListReport::forPeriod("บริษัท ทดสอบ จำกัด", all);
    // More than two pages means that at least one is neither the first nor the last.
    ASSERT_GT(whole.pageCount(), 2);

    // Seven at a time splits 40 records into chunks starting at 0, 7, 14, 21, 28 and 35, the last
    // holding five.
    const PeriodRecordChunks chunks(db(), workId, 7);
    ASSERT_EQ(chunks.count(), 40);
    QList<QStringList> handed;
    PayrollListReport::forChunks("บริษัท ทดสอบ จำกัด", chunks).layout(chunks, [&](const ReportPage &page, int) {
        handed << page.texts();
    });
    // Stops on a different number of pages, since the loop below indexes both by page.
    ASSERT_EQ(handed.size(), whole.pageCount());
    for (int p = 0; p < whole.pageCount(); ++p)
        EXPECT_EQ(handed[p], whole.texts(p)) << "page " << p;

    // The chunks object already exists when the row goes, so it still expects 40 records. Position
    // 7 is E008, which puts the deleted E009 second in the chunk; its place must stay, empty, or
    // E010 and those after it would move up a line.
    Sql(db(), "delete from process where per_no = 'E009'").exec();
    const QList<PayRecord> read = chunks.read(7);
    ASSERT_EQ(read.size(), 7);
    EXPECT_EQ(read[0].perNo, "E008");
    EXPECT_TRUE(read[1].perNo.isEmpty());
    EXPECT_EQ(read[2].perNo, "E010");
    EXPECT_EQ(chunks.read(35).size(), 5);
}
