// The pay table's withholding commands: the figure offered for the tax box
// with its computation, and the whole period filled with totals recomputed.
#include "PayrollFixture.h"
#include "ScreenShots.h"
#include "TestDataFolder.h"

#include "common/ScriptedPrompt.h"
#include "payroll/PayPeriodService.h"
#include "payroll/SlipService.h"
#include "payroll/screens/TRef_Pay_Easy.h"
#include "common/Shared.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct PayTableWithTax
{
    // Destroyed in reverse order: the screen goes first, while its shared data and the folder
    // still exist.
    TestDataFolder folder;
    Shared shared;
    std::unique_ptr<TRef_Pay_Easy> screen;

    // The period is created before the tax setting is written, so its records start without any
    // tax. The setting has to be in place before the screen is built, because whether the
    // withholding buttons appear depends on it.
    explicit PayTableWithTax(double minusTax)
    {
        shared.gDataPath = folder.path() + QLatin1Char('/');
        PayrollRows::addHolder(folder.db(), "001", 30000);
        PayrollRows::addHolder(folder.db(), "002", 50000);
        PayPeriodService(folder.db()).createForAll(QDate(2026, 1, 1), QDate(2026, 1, 31));
        Sql(folder.db(), QStringLiteral("update person_sys set minus_tax = :p")).bind("p", minusTax).exec();
        screen = std::make_unique<TRef_Pay_Easy>(shared);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        screen->activate();
    }
    QPushButton *button(const char *name) { return screen->findChild<QPushButton *>(QString::fromLatin1(name)); }
};

}

TEST(WithholdingOffer, FillsThePeriodAndOffersTheFigureWhileEditing)
{
    ScopedScriptedPrompt prompt;
    PayTableWithTax t(1);
    ASSERT_TRUE(t.button("withholding_fill")->isVisible());
    ASSERT_TRUE(t.button("withholding_fill")->isEnabled());

    prompt.answer(true);
    t.button("withholding_fill")->click();
    EXPECT_EQ(prompt.lastText(), QStringLiteral("บันทึกภาษีหัก ณ ที่จ่ายแล้ว 2 รายการ คงตัวเลขที่พิมพ์เองไว้ 0 รายการ"));
    // The yearly tax of 1,975.00 spread over 12 months: 1,975 / 12 = 164.583, rounded to 164.58.
    EXPECT_EQ(t.screen->box("sum_tax")->text(), QString("164.58")); // the screen read the period again
    // The stored net was recomputed with the tax: 30,000 - 28,960.42 = 1,039.58, of which 164.58
    // is the tax and 875.00 is not.
    EXPECT_EQ(scalar(t.folder.db(), "select grandtotal from process where per_no = '001'"), "28960.42");

    // Typed by hand, then offered the computed figure again while editing.
    t.button("edit")->click();
    // A figure differing from the computed one, so that the box can only show 164.58 again if the
    // offer was applied.
    t.screen->box("sum_tax")->setText("500");
    prompt.answer(true);
    t.button("withholding_offer")->click();
    // The question carries the computation as well as the result, so the operator can see where
    // the figure comes from.
    EXPECT_TRUE(prompt.lastText().contains(QStringLiteral("ภาษีทั้งปี : 1,975.00"))) << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().endsWith(QStringLiteral("ใช้ 164.58 ในช่อง หัก (ภงด.1) ?")));
    EXPECT_EQ(t.screen->box("sum_tax")->text(), QString("164.58"));
    EXPECT_FALSE(t.button("withholding_fill")->isEnabled()); // not while a record is being edited
}

// Slips made before the withholding hold the old figures: the question says
// so, and Yes still applies it.
TEST(WithholdingOffer, FillingAfterTheSlipsWereMadeWarnsFirst)
{
    ScopedScriptedPrompt prompt;
    PayTableWithTax t(1);
    const SlipService slips(t.folder.db());
    // Marks the slips of period 1 as made, which is what turns the plain question into a warning.
    slips.noteMade(slips.period(1));
    prompt.answer(false);
    t.button("withholding_fill")->click();
    // After No just the question has been shown; no closing message follows it.
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].question);
    EXPECT_EQ(prompt.messages()[0].icon, Prompt::Icon::Warning);
    EXPECT_TRUE(prompt.lastText().contains(QStringLiteral("- พิมพ์สลิปเงินเดือน เมื่อ "))) << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().endsWith(QStringLiteral("ต้องการคำนวณภาษีหัก ณ ที่จ่ายของทุกคนในงวดนี้ ? "
                                                          "(ตัวเลขที่พิมพ์เองจะคงไว้ตามเดิม)")));
    EXPECT_EQ(scalar(t.folder.db(), "select sum(sum_tax) from process"), "0"); // No: nothing written

    // The mark does not block the command. Both records are filled with the same result as in a
    // period without slips.
    prompt.answer(true);
    t.button("withholding_fill")->click();
    EXPECT_EQ(prompt.lastText(), QStringLiteral("บันทึกภาษีหัก ณ ที่จ่ายแล้ว 2 รายการ คงตัวเลขที่พิมพ์เองไว้ 0 รายการ"));
}

TEST(WithholdingOffer, HiddenWhereNoTaxIsWithheld)
{
    ScopedScriptedPrompt prompt;
    // A setting of zero hides both commands altogether rather than disabling them.
    PayTableWithTax t(0);
    EXPECT_FALSE(t.button("withholding_offer")->isVisible());
    EXPECT_FALSE(t.button("withholding_fill")->isVisible());
}

TEST(WithholdingOffer, ThePayTableWithItsTaxCommandsFitsTheWindowItOpensIn)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    // Period and setting are written before the menu opens the screen, so it comes up with records
    // and with the tax buttons.
    PayPeriodService(main.folder().db()).createForAll(QDate(2026, 1, 1), QDate(2026, 1, 31));
    Sql(main.folder().db(), QStringLiteral("update person_sys set minus_tax = 1")).exec();
    QWidget *screen = main.openFromMenu(QStringLiteral("mm_pay_edit"));
    ASSERT_NE(screen, nullptr);
    // Checked first, because with the buttons hidden the fit below would prove nothing about them.
    ASSERT_TRUE(screen->findChild<QPushButton *>("withholding_fill")->isVisible());
    main.shoot("pay_table_withholding");
    // Each entry describes something that does not fit, so an empty list is the passing result and
    // a failure prints all the entries.
    const QStringList problems = main.fitProblems(screen);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}
