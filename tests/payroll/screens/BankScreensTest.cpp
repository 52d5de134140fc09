// The period summaries and the bank screens opened from their menu commands
// in a 1366x768 main window on a period of the demo firm, driven as a user
// drives them; the pictures and the reports' first pages go under the build
// folder (ScreenShots.h) for looking at.
#include "ScreenShots.h"
#include "TestDataFolder.h"

#include "common/ScriptedPrompt.h"
#include "data/Sql.h"
#include "payroll/screens/BankExportPage.h"
#include "payroll/PayPeriodService.h"
#include "payroll/screens/PeriodSelector.h"
#include "payroll/screens/PeriodSummaryScreen.h"
#include "payroll/screens/TRef_Pay_Easy.h"
#include "payroll/screens/TToBank.h"
#include "payroll/screens/Tgen_bank.h"
#include "ui/GridView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

const QDate kLastDay(2026, 11, 30);

class BankScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_records = PayPeriodService(main.folder().db()).createForAll(QDate(2026, 11, 1), kLastDay)->records;
    }
    QString csvPath() { return QDir(main.folder().path()).filePath("Report_Bank.csv"); }
    QByteArray file(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void expectFits(QWidget *screen, const char *name)
    {
        main.shoot(QString::fromLatin1(name));
        EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << name << main.fitProblems(screen).join('\n').toStdString();
    }

    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    int m_records = 0;
};

TEST_F(BankScreensTest, SummariesShowThePeriodAndPreviewTheirLists)
{
    for (const auto &[command, picture] : {std::pair{"mm_social", "Tgen_social"}, std::pair{"mm_sum_ot", "Tgen_sum_ot"}}) {
        auto *screen = qobject_cast<PeriodSummaryScreen *>(main.openFromMenu(command));
        ASSERT_NE(screen, nullptr) << command;
        screen->selector()->lastDayBox()->setDate(kLastDay);
        screen->selector()->showButton()->click();
        EXPECT_EQ(screen->grid()->model()->rowCount(), m_records) << command;
        expectFits(screen, (QByteArray("mdi_") + picture + "_shown").constData());
        std::optional<PageModel> list;
        screen->setPreview([&](const PageModel &m) { list = m; });
        screen->findChild<QPushButton *>("print")->click();
        ASSERT_TRUE(list);
        EXPECT_FALSE(saveReport(*list, QString("report_") + picture).isEmpty());
        main.closeAll();
    }
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(BankScreensTest, TransferListWritesPayBankIntoTheDataFolder)
{
    auto *screen = qobject_cast<Tgen_bank *>(main.openFromMenu("mm_gen_bank"));
    ASSERT_NE(screen, nullptr);
    auto *writeFile = screen->findChild<QPushButton *>("write_file");
    EXPECT_FALSE(writeFile->isEnabled());
    screen->selector()->lastDayBox()->setDate(kLastDay);
    screen->selector()->showButton()->click();
    EXPECT_EQ(screen->grid()->model()->rowCount(), m_records);
    expectFits(screen, "mdi_Tgen_bank_shown");

    std::optional<PageModel> list;
    screen->setPreview([&](const PageModel &m) { list = m; });
    screen->findChild<QPushButton *>("print")->click();
    ASSERT_TRUE(list);
    EXPECT_FALSE(saveReport(*list, "report_Tgen_bank").isEmpty());

    writeFile->click();
    const QString txt = QDir(main.folder().path()).filePath("Pay_Bank.txt");
    EXPECT_EQ(prompt.texts(),
              QStringList({"กำลังเขียนข้อมูลลงแฟ้ม Pay_Bank.txt\nสามารถนำเข้าโทรศัพท์มือถือ / PDA ได้",
                           "Export ข้อมูล TO : " + QDir::toNativeSeparators(txt) + " เรียบร้อยแล้ว..."}));
    EXPECT_TRUE(file(txt).startsWith("<Velta Personal & Payroll 1.0>\r\n\r\r\n1 , "));

    // A day without a period has nothing to write.
    screen->selector()->closeButton()->click();
    screen->selector()->lastDayBox()->setDate(kLastDay.addDays(1));
    screen->selector()->showButton()->click();
    EXPECT_EQ(screen->grid()->model()->rowCount(), 0);
    EXPECT_FALSE(writeFile->isEnabled());
}

TEST_F(BankScreensTest, ToBankFindsThePeriodByNumberAndExportsIt)
{
    auto *screen = qobject_cast<TToBank *>(main.openFromMenu("mm_to_bank"));
    ASSERT_NE(screen, nullptr);
    auto *exportButton = screen->findChild<QPushButton *>("export");
    EXPECT_FALSE(exportButton->isEnabled());
    screen->findChild<QPushButton *>("search")->click();
    EXPECT_EQ(screen->grid()->model()->rowCount(), m_records);
    EXPECT_EQ(screen->periodCaption()->text(), "เลขที่งวด 1 วันที่ 01/11/2026 ถึงวันที่ 30/11/2026");
    expectFits(screen, "mdi_TToBank_shown");
    exportButton->click();
    EXPECT_EQ(prompt.lastText(), "Export ข้อมูล TO : " + QDir::toNativeSeparators(csvPath()) + " เรียบร้อยแล้ว...");
    EXPECT_TRUE(file(csvPath()).startsWith("<Velta QuorviSTAFF 2.0>\r\n"));
}

// A record whose net is below zero (deductions typed above the pay) is
// listed before the file is written and left out of it, on both export
// screens; a period with nothing to pay writes no file.
TEST_F(BankScreensTest, ANegativeNetIsListedAndLeftOutOfTheFile)
{
    const QString perNo = scalar(main.folder().db(), "select min(per_no) from process");
    Sql(main.folder().db(), "update process set grandtotal = -500 where per_no = '" + perNo + "'").exec();
    const QString account = scalar(main.folder().db(), "select per_bank_account from process where per_no = '" + perNo + "'");

    auto *payTable = qobject_cast<TRef_Pay_Easy *>(main.openFromMenu("mm_pay_edit"));
    ASSERT_NE(payTable, nullptr);
    payTable->findChild<QPushButton *>("bank_export")->click();
    auto *page = payTable->findChild<BankExportPage *>();
    ASSERT_NE(page, nullptr);
    prompt.clear();
    page->exportButton()->click();
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_TRUE(prompt.texts()[0].contains(perNo + "  ")) << prompt.texts()[0].toStdString();
    EXPECT_TRUE(prompt.texts()[0].contains("ยอดสุทธิ -500.00")) << prompt.texts()[0].toStdString();
    EXPECT_TRUE(prompt.texts()[1].startsWith("Export ข้อมูล TO : "));
    EXPECT_EQ(file(csvPath()).count("\r\n"), 4 + m_records - 1 + 2);
    EXPECT_FALSE(file(csvPath()).contains("-500"));

    auto *toBank = qobject_cast<TToBank *>(main.openFromMenu("mm_to_bank"));
    ASSERT_NE(toBank, nullptr);
    toBank->findChild<QPushButton *>("search")->click();
    prompt.clear();
    toBank->findChild<QPushButton *>("export")->click();
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_TRUE(prompt.texts()[0].contains("ยอดสุทธิ -500.00"));
    EXPECT_FALSE(!account.isEmpty() && file(csvPath()).contains(account.toLatin1()));

    QFile::remove(csvPath());
    Sql(main.folder().db(), "update process set grandtotal = 0").exec();
    toBank->findChild<QPushButton *>("search")->click();
    prompt.clear();
    toBank->findChild<QPushButton *>("export")->click();
    EXPECT_TRUE(prompt.lastText().endsWith("ไม่มีรายการที่โอนเงินได้ จึงไม่ได้เขียนแฟ้มส่งธนาคาร"));
    EXPECT_FALSE(QFile::exists(csvPath()));
}

TEST_F(BankScreensTest, ToBankWithoutPeriodsRefusesTheSearchAndOffersNoExport)
{
    Sql(main.folder().db(), QStringLiteral("delete from process")).exec();
    auto *screen = qobject_cast<TToBank *>(main.openFromMenu("mm_to_bank"));
    ASSERT_NE(screen, nullptr);
    screen->findChild<QPushButton *>("search")->click();
    EXPECT_EQ(prompt.texts(), QStringList({"ไม่มีรายการเลขที่  หรือข้อมูลไม่ถูกต้อง..."}));
    EXPECT_FALSE(screen->findChild<QPushButton *>("export")->isEnabled());
    EXPECT_FALSE(QFile::exists(csvPath()));
}

TEST_F(BankScreensTest, PayTableExportsOneBanksEmployees)
{
    auto *payTable = qobject_cast<TRef_Pay_Easy *>(main.openFromMenu("mm_pay_edit"));
    ASSERT_NE(payTable, nullptr);
    payTable->findChild<QPushButton *>("bank_export")->click();
    auto *page = payTable->findChild<BankExportPage *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(payTable->pages()->currentWidget(), page);
    EXPECT_EQ(page->grid()->model()->rowCount(), payTable->records().size());
    EXPECT_EQ(page->exportButton()->text(), "Export จากธนาคารทั้งหมด");
    EXPECT_FALSE(page->bankList()->isEnabled());
    expectFits(payTable, "mdi_TRef_Pay_Easy_bank_export");

    page->oneBankChoice()->click();
    EXPECT_EQ(page->exportButton()->text(), "Export จากธนาคารที่กำหนด");
    ASSERT_GT(page->bankList()->model()->rowCount(), 0);
    const QString code = GridView::text(page->bankList(), 0, 0);
    page->showButton()->click();
    EXPECT_TRUE(page->exportButton()->text().startsWith("Export จากธนาคาร " + code + " "));
    for (const PayRecord &r : page->shownRecords())
        EXPECT_EQ(r.perBankNo, code);
    expectFits(payTable, "mdi_TRef_Pay_Easy_bank_export_one");
    page->exportButton()->click();
    EXPECT_EQ(prompt.lastText(), "Export ข้อมูล TO : " + QDir::toNativeSeparators(csvPath()) + " เรียบร้อยแล้ว...");
    EXPECT_EQ(file(csvPath()).count("\r\n"), 4 + page->shownRecords().size() + 2);

    page->backButton()->click();
    EXPECT_EQ(payTable->pages()->currentIndex(), 0);
}

}
