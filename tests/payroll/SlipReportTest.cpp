#include "payroll/SlipReport.h"

#include "common/MoneyFormat.h"

#include <gtest/gtest.h>

namespace {

const SlipCompany kCompany{QStringLiteral("บริษัท ทดสอบ จำกัด"), QStringLiteral(" 99 ถนนพระราม 4 "),
                           QStringLiteral("แขวงสีลม"), QStringLiteral("กรุงเทพฯ"), QStringLiteral("10500"),
                           QStringLiteral("02-111-2222"), QString(), QStringLiteral("pay@example.co.th")};

PayRecord record(const QString &perNo, double salary, double aftPublic)
{
    PayRecord r;
    r.processId = perNo.toInt();
    r.workId = 4;
    r.salaryDateBeg = QDate(2026, 1, 1);
    r.salaryDateEnd = QDate(2026, 1, 31);
    r.perNo = perNo;
    r.perName = QStringLiteral("พนักงาน ") + perNo;
    r.salary = salary;
    r.aftPublic = aftPublic;
    r.computeTotals();
    return r;
}

SlipPrint printOf(SlipLayout layout, int copies = 1)
{
    SlipPrint p;
    p.layout = layout;
    p.copies = copies;
    p.payDate = QDate(2024, 3, 5);
    return p;
}

// The text printed after `caption` on a page: a slip prints each amount
// right after its caption.
QString after(const PageModel &model, int page, const QString &caption)
{
    const QStringList texts = model.texts(page);
    const qsizetype i = texts.indexOf(caption);
    return i < 0 || i + 1 >= texts.size() ? QStringLiteral("<no %1>").arg(caption) : texts[i + 1];
}

}

TEST(SlipReport, SlipTypeOneIsTheCompactSlipAnyOtherTheLarge)
{
    const struct
    {
        const char *slipType;
        SlipLayout layout;
    } cases[] = {{"1", SlipLayout::Compact}, {"0", SlipLayout::Large}, {"2", SlipLayout::Large}, {"", SlipLayout::Large}};
    for (const auto &c : cases) {
        EXPECT_EQ(SlipReport::layoutFor(QString::fromLatin1(c.slipType)), c.layout) << c.slipType;
        const PageModel model = SlipReport::layout(kCompany, {{record("001", 20000, 19250), "บัญชี"}},
                                                   printOf(c.layout));
        ASSERT_EQ(model.pageCount(), 1) << c.slipType;
        const QStringList texts = model.texts(0);
        // Only the large slip has the detail lines and the address heading.
        EXPECT_EQ(texts.contains("หักสาย"), c.layout == SlipLayout::Large) << c.slipType;
        EXPECT_EQ(texts.contains(SlipReport::addressLine(kCompany)), c.layout == SlipLayout::Large) << c.slipType;
        EXPECT_TRUE(texts.contains(SlipReport::title())) << c.slipType;
        EXPECT_TRUE(texts.contains("เลขที่งวด 4 วันที่ 01/01/2026 ถึงวันที่ 31/01/2026")) << c.slipType;
        for (const char *t : {"เจ้าหน้าที่", "ผู้รับเงิน", "บริษัท ทดสอบ จำกัด", "บัญชี", "001", "พนักงาน 001"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << c.slipType << " " << t;
        // The 8.5 x 5.5 inch sheet.
        EXPECT_NEAR(model.pageSetup().paperRect().width(), 215.9, 0.1);
        EXPECT_NEAR(model.pageSetup().paperRect().height(), 139.7, 0.1);
    }
}

// Leave is in the deductions and, not being 0, has its own detail line
// beside the three that every large slip prints.
TEST(SlipReport, LeaveAloneIsInTheDeductionsAndHasItsLine)
{
    PayRecord r = record("001", 20000, 19250);
    r.minLeave = 200;
    r.computeTotals();
    for (SlipLayout layout : {SlipLayout::Large, SlipLayout::Compact}) {
        const PageModel model = SlipReport::layout(kCompany, {{r, {}}}, printOf(layout));
        EXPECT_EQ(after(model, 0, "รวมหัก"), "200.00");
        EXPECT_EQ(after(model, 0, "ยอดสุทธิ"), "19,050.00");
    }
    const PageModel large = SlipReport::layout(kCompany, {{r, {}}}, printOf(SlipLayout::Large));
    for (const char *detail : {"หักสาย", "หักขาด", "หักอื่น ๆ"})
        EXPECT_EQ(after(large, 0, QString::fromUtf8(detail)), "0.00") << detail;
    EXPECT_EQ(after(large, 0, "หักลา"), "200.00");
    EXPECT_EQ(large.count("เพิ่มคอมมิสชั่น"), 1);
    EXPECT_EQ(large.count("ค่าชิ้นงาน"), 0);
}

TEST(SlipReport, TheColumnOfAmountsAndTheDetailLinesOfTheLargeSlip)
{
    PayRecord r = record("001", 20000, 19250);
    r.minLate = 100;
    r.minLost = 300;
    r.minSocial = 50;
    r.minTax91 = 25;
    r.minEtc1 = 5;
    r.ot = {100, 50, 0, 0, 0, 10};
    r.commission = 500;
    r.forPosi = 1000;
    r.forHouse = 200;
    r.perPiece = 2.5;
    r.qtyPiece = 10;
    r.sumTax = 120;
    r.computeTotals();
    const PageModel model = SlipReport::layout(kCompany, {{r, {}}}, printOf(SlipLayout::Large));
    const struct
    {
        const char *caption;
        const char *amount;
    } expected[] = {{"เงินเดือน", "20,000.00"}, {"หักประกันสังคม", "750.00"}, {"หลังหักประกันสังคม", "19,250.00"},
                    {"รวมหัก", "480.00"}, {"รวมเพิ่ม", "1,885.00"}, {"รวม", "20,655.00"}, {"ภาษี", "120.00"},
                    {"ยอดสุทธิ", "20,535.00"}, {"หักสาย", "100.00"}, {"หักขาด", "300.00"}, {"หักอื่น ๆ", "5.00"},
                    {"หักเงินประกันสังคม", "50.00"}, {"หักภาษี (ภงด.1)", "25.00"},
                    {"เพิ่มล่วงเวลา", "160.00"}, {"เพิ่มคอมมิสชั่น", "500.00"}, {"เพิ่มอื่น ๆ", "1,200.00"},
                    {"ค่าชิ้นงาน", "25.00"}};
    for (const auto &e : expected)
        EXPECT_EQ(after(model, 0, QString::fromUtf8(e.caption)), QString::fromUtf8(e.amount)) << e.caption;
    EXPECT_EQ(after(model, 0, "ยอดสุทธิ"), "20,535.00");
    EXPECT_DOUBLE_EQ(r.grandTotal, 20535);
    EXPECT_EQ(after(model, 0, "วันที่จ่าย"), "05/03/2024");
}

TEST(SlipReport, CopiesOfTheLargeSlipOnlyAndOneSlipPerRecord)
{
    const QList<SlipLine> lines = {{record("001", 20000, 19250), "บัญชี"}, {record("002", 15000, 14250), "ผลิต"}};
    const PageModel large = SlipReport::layout(kCompany, lines, printOf(SlipLayout::Large, 2));
    EXPECT_EQ(large.copies(), 2);
    EXPECT_EQ(large.pageCount(), 2);
    const PageModel compact = SlipReport::layout(kCompany, lines, printOf(SlipLayout::Compact, 2));
    EXPECT_EQ(compact.copies(), 1);
    EXPECT_EQ(compact.pageCount(), 2);
    // A period without records still gives a (blank) page to preview.
    EXPECT_EQ(SlipReport::layout(kCompany, {}, printOf(SlipLayout::Large)).pageCount(), 1);
}

TEST(SlipReport, EachOfThreeSlipsHasItsOwnEmployeesFigures)
{
    QList<SlipLine> lines;
    const char *departments[] = {"บัญชี", "ผลิต", "ขาย"};
    for (int i = 0; i < 3; ++i) {
        PayRecord r = record(QStringLiteral("00%1").arg(i + 1), 10000 * (i + 1), 10000 * (i + 1) - 500);
        r.forPosi = 100 * (i + 1);
        r.forTransport = 0.25 * (i + 1);
        r.minLEtc2 = 1.1 * i;
        r.sumTax = 3.33 * i;
        r.computeTotals();
        lines.append({r, QString::fromUtf8(departments[i])});
    }
    for (SlipLayout layout : {SlipLayout::Large, SlipLayout::Compact}) {
        const PageModel model = SlipReport::layout(kCompany, lines, printOf(layout));
        ASSERT_EQ(model.pageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const PayRecord &r = lines[i].record;
            const QStringList texts = model.texts(i);
            EXPECT_TRUE(texts.contains(r.perNo)) << i;
            EXPECT_EQ(after(model, i, "สังกัด"), lines[i].department) << i;
            EXPECT_EQ(after(model, i, "ยอดสุทธิ"), MoneyFormat::money(r.grandTotal)) << i;
            if (layout == SlipLayout::Large) {
                EXPECT_EQ(after(model, i, "เพิ่มอื่น ๆ"), MoneyFormat::money(r.allowances())) << i;
            }
        }
    }
}

TEST(SlipReport, TheCompactSlipDatesInTheBuddhistEra)
{
    const PageModel model = SlipReport::layout(kCompany, {{record("001", 1, 1), {}}}, printOf(SlipLayout::Compact));
    const QStringList texts = model.texts(0);
    const qsizetype caption = texts.indexOf("เลขที่งวด 4 วันที่ 01/01/2026 ถึงวันที่ 31/01/2026");
    ASSERT_GE(caption, 0);
    EXPECT_EQ(texts.value(caption + 1), "วันที่จ่าย  05/03/2567");
}

TEST(SlipReport, TheHeadingIsBuiltFromTheGivenParts)
{
    EXPECT_EQ(SlipReport::addressLine(kCompany), "99 ถนนพระราม 4 แขวงสีลม กรุงเทพฯ 10500 ");
    EXPECT_EQ(SlipReport::contactLine(kCompany), "Tel. 02-111-2222 Email : pay@example.co.th");
    SlipCompany faxOnly;
    faxOnly.fax = QStringLiteral(" 02-333 ");
    EXPECT_EQ(SlipReport::contactLine(faxOnly), " Fax. 02-333");
    EXPECT_EQ(SlipReport::contactLine(SlipCompany()), "");
}

// The deduction plans' lines on both forms: each plan with its caption and
// amount, the last place (the fourth of the large slip, the third of the
// compact one) summing the rest when there are more, so the lines add up to
// min_plan; nothing is cut and the compact slip ends above the sheet's lower
// edge with a top margin of 20 mm.
TEST(SlipReport, BothFormsShowThePlanLines)
{
    using Shown = QList<QPair<QString, QString>>; // caption, amount
    struct Case
    {
        const char *name;
        QList<SlipPlanLine> plans;
        Shown large;
        Shown compact;
    };
    const Shown two{{"หัก กยศ. 1234567890123", "1,500.00"}, {"อายัดเงินเดือน ผบ.1234/2567", "12,345.67"}};
    const Case cases[] = {
        {"two plans", {{"หัก กยศ. 1234567890123", 1500}, {"อายัดเงินเดือน ผบ.1234/2567", 12345.67}}, two, two},
        {"five plans",
         {{"หัก กยศ. A", 100}, {"อายัดเงินเดือน B", 200}, {"หักเบิกล่วงหน้า", 300}, {"หักเงินกู้", 400},
          {"หักค่าเสียหาย/ประกัน", 500}},
         {{"หัก กยศ. A", "100.00"}, {"อายัดเงินเดือน B", "200.00"}, {"หักเบิกล่วงหน้า", "300.00"},
          {"หักตามแผนอื่น ๆ", "900.00"}},
         {{"หัก กยศ. A", "100.00"}, {"อายัดเงินเดือน B", "200.00"}, {"หักตามแผนอื่น ๆ", "1,200.00"}}},
    };
    for (const Case &c : cases) {
        PayRecord r = record("001", 40000, 39250);
        for (const SlipPlanLine &p : c.plans)
            r.minPlan += p.amount;
        r.computeTotals();
        for (SlipLayout layout : {SlipLayout::Large, SlipLayout::Compact}) {
            SCOPED_TRACE(std::string(c.name) + (layout == SlipLayout::Large ? " large" : " compact"));
            SlipPrint print = printOf(layout);
            print.top = 20;
            const PageModel model = SlipReport::layout(kCompany, {{r, QStringLiteral("บัญชี"), c.plans}}, print);
            ASSERT_EQ(model.pageCount(), 1);
            for (const auto &[caption, amount] : layout == SlipLayout::Large ? c.large : c.compact)
                EXPECT_EQ(after(model, 0, caption), amount) << caption.toStdString();
            EXPECT_EQ(after(model, 0, "รวมหัก"), MoneyFormat::money(r.sumMin));
            const qreal sheet = model.pageSetup().paperRect().height();
            for (const PlacedItem &item : model.page(0).items) {
                EXPECT_FALSE(item.cut) << item.text.toStdString();
                EXPECT_LE(item.rectMm.bottom(), sheet) << item.text.toStdString();
            }
        }
    }
}
