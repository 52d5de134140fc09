/*
 * Checks the pay slip screen and its two printed reports, the bank transfer list and the payment
 * voucher. The records are written straight into the process table, so the tests do not depend on
 * how a period is created. A period is opened by its last day, and the pages a print button
 * produces go to the preview hook, which keeps them in the fixture for reading. An empty hook
 * result therefore means that nothing was printed. The last test calls the voucher's text
 * functions directly, without a screen.
 */
#include "PayrollFixture.h"
#include "TestDataFolder.h"

#include "common/ScriptedPrompt.h"
#include "payroll/PaymentVoucherReport.h"
#include "payroll/screens/PeriodSelector.h"
#include "payroll/screens/Tgen_slip.h"
#include "payroll/SlipTransferListReport.h"
#include "payroll/TransferListService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QImage>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <optional>

namespace {

class Tgen_slipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shared.gDataPath = folder.path() + QLatin1Char('/');
        // The fourth address part and the fax number are left empty on purpose of the voucher
        // test, which expects lines without gaps or labels for them.
        Sql(folder.db(), QStringLiteral("update kastosys set of_name = 'บริษัท ทดสอบ จำกัด', of_add1 = '99 ถนนสีลม', "
                                        "of_add2 = 'บางรัก', of_add4 = '', of_zip = '10500', of_tel = '02-111', of_fax = ''"))
            .exec();
        // The only bank added here. Record 001 carries code 999, which matches no such row, and so
        // its bank name and branch are shown as dashes.
        PayrollRows::insert(folder.db(), "bank", {{"bank_code", "002"}, {"bank_name", "กรุงเทพ"}, {"bank_branch", "สีลม"}});
        // 002 goes in before 001, so the expected order 001, 002 proves that the list sorts by
        // number.
        addRecord("002", "002", "1234567890", 15500.35, "0");
        addRecord("001", "999", "12345", 20000, "0");
        addRecord("003", "002", "9876543210", 9000, "1"); // another round
    }

    // Every record goes into period 1 with the January dates. Names and positions are built from
    // the employee number, so an expected text can be told from the number alone.
    void addRecord(const QString &perNo, const QString &bank, const QString &account, double net, const QString &round)
    {
        PayrollRows::insert(folder.db(), "process",
                            {{"work_id", 1}, {"per_no", perNo}, {"per_name", QStringLiteral("พนักงาน ") + perNo},
                             {"posi_no", "P" + perNo}, {"posi_name", QStringLiteral("ตำแหน่ง ") + perNo},
                             {"per_bank_no", bank}, {"per_bank_account", account}, {"grandtotal", net},
                             {"salary_round", round}, {"salary_date_beg", QDate(2026, 1, 1)},
                             {"salary_date_end", QDate(2026, 1, 31)}});
    }

    std::unique_ptr<Tgen_slip> openPeriod()
    {
        auto screen = std::make_unique<Tgen_slip>(shared);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        screen->activate();
        // Takes the place of the preview window and keeps a copy of the pages. The hook refers to
        // the fixture, so the screen must not outlive it; the tests hold it as a local.
        screen->setPreview([this](const PageModel &m) { shown = m; });
        // The last day identifies the period, and the records are loaded only by the click that
        // follows.
        screen->selector()->setLastDay(QDate(2026, 1, 31));
        screen->selector()->showButton()->click();
        return screen;
    }

    static QAbstractButton *button(QWidget &s, const char *name)
    {
        return s.findChild<QAbstractButton *>(QString::fromLatin1(name));
    }

    TestDataFolder folder;
    Shared shared;
    // Holds the latest pages only; a second print overwrites the first.
    std::optional<PageModel> shown;
};

}

TEST_F(Tgen_slipTest, ThePeriodsRecordsWithTheirBanksAndMaskedAccounts)
{
    ScopedScriptedPrompt prompt;
    auto s = openPeriod();
    EXPECT_EQ(s->windowTitle(), " สร้างรายงานเงินเดือน - พิมพ์ Slip เงินเดือน");
    const QAbstractItemModel *list = s->list()->model();
    // Two of the three records: 003 has round "1" and is left out.
    ASSERT_EQ(list->rowCount(), 2);
    QStringList captions;
    for (int c = 0; c < list->columnCount(); ++c)
        captions << list->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"เลขที่พนักงาน", "ชื่อพนักงาน", "ชื่อธนาคาร", "สาขา", "เลขที่บัญชี", "จำนวนเงิน"}));
    const auto row = [list](int r) {
        QStringList texts;
        for (int c = 0; c < list->columnCount(); ++c)
            texts << list->index(r, c).data().toString();
        return texts;
    };
    // The account has 5 digits where the mask has places for 10, so the open places stay as
    // underscores. The ten digits of the next row fill the mask completely.
    EXPECT_EQ(row(0), (QStringList{"001", "พนักงาน 001", "-----", "-----", "123-4-5____-_", "20,000.00"}));
    EXPECT_EQ(row(1), (QStringList{"002", "พนักงาน 002", "กรุงเทพ", "สีลม", "123-4-56789-0", "15,500.35"}));
    // The day cannot be changed while its period is open; closing the period releases it again.
    EXPECT_FALSE(s->selector()->lastDayBox()->isEnabled());
    EXPECT_TRUE(button(*s, "print_report")->isEnabled());
    EXPECT_TRUE(button(*s, "print_voucher")->isEnabled());
    s->selector()->closeButton()->click();
    // The model pointer was taken before closing, so the screen has to empty this same model.
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(button(*s, "print_report")->isEnabled());
    EXPECT_TRUE(s->selector()->lastDayBox()->isEnabled());
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(Tgen_slipTest, TheTransferListSumsAndCountsTheNets)
{
    ScopedScriptedPrompt prompt;
    auto s = openPeriod();
    button(*s, "print_report")->click();
    ASSERT_TRUE(shown);
    // 8.5 inches are 215.9 mm.
    EXPECT_NEAR(shown->pageSetup().paperRect().width(), 215.9, 0.1); // Letter
    const QStringList texts = shown->texts(0);
    // The page's texts come as one flat list in printing order. From the first caption on, 6
    // captions are followed by 6 texts per record, so record 1 starts at first + 6 and record 2 at
    // first + 12.
    const qsizetype first = texts.indexOf("ที่");
    ASSERT_GE(first, 0);
    EXPECT_EQ(texts.mid(first, 6), SlipTransferListReport::captions());
    EXPECT_EQ(texts.mid(first + 6, 6), (QStringList{"1", "001", "พนักงาน 001", "P001", "ตำแหน่ง 001", "20,000.00"}));
    EXPECT_EQ(texts.mid(first + 12, 6), (QStringList{"2", "002", "พนักงาน 002", "P002", "ตำแหน่ง 002", "15,500.35"}));
    // The total is 20,000.00 + 15,500.35 = 35,500.35.
    for (const char *t : {"รายงานการโอนเงินเข้าบัญชีธนาคาร", "รวมเป็นเงินทั้งสิ้น", "35,500.35", "จำนวน", "2", "รายการ", "หน้า"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

TEST_F(Tgen_slipTest, TheVoucherOfTheSelectedRecordWithOrWithoutTheLogo)
{
    ScopedScriptedPrompt prompt;
    auto s = openPeriod();
    // Row 1 is 002 in the sorted list.
    s->list()->selectRow(1);
    button(*s, "print_voucher")->click();
    ASSERT_TRUE(shown);
    const auto pictures = [](const PageModel &m) {
        int n = 0;
        // Adds 1 for each item that is a picture, as the comparison yields 0 or 1.
        for (const PlacedItem &i : m.page(0).items)
            n += i.kind == ReportItem::Kind::Picture;
        return n;
    };
    // No logo file exists yet. The voucher is still produced, with one message telling that the
    // logo is missing.
    EXPECT_EQ(pictures(*shown), 0);
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.lastText().startsWith("ไม่พบโลโก้ของบริษัท ใบสำคัญจ่ายจะพิมพ์โดยไม่มีโลโก้ : "))
        << prompt.lastText().toStdString();
    const QStringList texts = shown->texts(0);
    for (const char *t : {"ใบสำคัญจ่ายเงิน / ค่าตอบแทน", "บริษัท ทดสอบ จำกัด", "99 ถนนสีลม  บางรัก  10500", "  โทร. 02-111",
                          "รหัสพนักงาน", "002", "ชื่อพนักงาน", "พนักงาน 002", "เลขที่ตำแหน่ง", "P002", "ชื่อตำแหน่ง",
                          "ตำแหน่ง 002", "รวมเงินสุทธิ", "15,500.35", "<หนึ่งหมื่นห้าพัน ห้าร้อยบาท สามสิบห้าสตางค์ >",
                          "เจ้าหน้าที่", "ผู้รับเงิน"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;

    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // Same folder and same open screen: the logo is looked for at each print, so a file added
    // later is used without reopening.
    ASSERT_TRUE(logo.save(shared.gDataPath + "my_logo.jpg", "JPEG"));
    prompt.clear();
    // Without this the pages of the first print would satisfy the check below.
    shown.reset();
    button(*s, "print_voucher")->click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(pictures(*shown), 1);
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(Tgen_slipTest, ANegativeNetGetsNoVoucher)
{
    // Changed before the period is opened, so the list already loads the negative net.
    Sql(folder.db(), QStringLiteral("update process set grandtotal = -150 where per_no = '001'")).exec();
    ScopedScriptedPrompt prompt;
    auto s = openPeriod();
    s->list()->selectRow(0);
    button(*s, "print_voucher")->click();
    EXPECT_FALSE(shown);
    EXPECT_EQ(prompt.texts(), QStringList{"ยอดเงินสุทธิติดลบ ไม่สามารถพิมพ์ใบสำคัญจ่ายได้ : 001"});
}

TEST(PaymentVoucherReport, TheAddressAndContactLinesTakeTheGivenParts)
{
    SlipCompany c;
    c.address1 = QStringLiteral("1 ถนนหนึ่ง");
    c.address2 = QStringLiteral("แขวงสอง");
    // Given parts are joined by two spaces. The empty ones in between leave nothing behind, not
    // even their spaces.
    EXPECT_EQ(PaymentVoucherReport::addressLine(c), "1 ถนนหนึ่ง  แขวงสอง");
    c.address4 = QStringLiteral("กรุงเทพฯ");
    c.zip = QStringLiteral("10100");
    EXPECT_EQ(PaymentVoucherReport::addressLine(c), "1 ถนนหนึ่ง  แขวงสอง  กรุงเทพฯ  10100");
    // With neither number given the line is empty rather than a bare label.
    EXPECT_EQ(PaymentVoucherReport::contactLine(c), "");
    c.tel = QStringLiteral("02-1");
    c.fax = QStringLiteral("02-2");
    EXPECT_EQ(PaymentVoucherReport::contactLine(c), "  โทร. 02-1  แฟกซ์ 02-2");
    EXPECT_EQ(PaymentVoucherReport::amountInWords(1000), "<หนึ่งพัน บาทถ้วน>");
}
