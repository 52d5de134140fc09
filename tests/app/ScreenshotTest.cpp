// Every screen opened from its menu command, at the size it opens with, in
// a 1366x768 main window: the pictures go under the build folder (see
// ScreenShots.h) for looking at, and no widget of a screen may be cut off by
// its window or squeezed below the size its content needs.
#include "ScreenShots.h"

#include "app/TMAIN_PAYROLL.h"
#include "app/Tpassword_payroll.h"
#include "common/ScriptedPrompt.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct MenuScreen
{
    const char *command; // the menu command's object name or caption
    const char *picture;
};

const MenuScreen kScreens[] = {
    {"mm_ref_nation", "mdi_TRef_Nation"},     {"mm_ref_religion", "mdi_TRef_Religion"},
    {"mm_ref_out", "mdi_TRef_Retire_T"},      {"mm_ref_edu", "mdi_TRef_Edu"},
    {"mm_ref_train", "mdi_TRef_Train"},       {"mm_bank", "mdi_TRef_Bank"},
    {"mm_posi", "mdi_TRef_Posi"},             {"mm_person", "mdi_TRef_Person"},
    {"mm_h_posi", "mdi_TRef_Posi_His"},       {"mm_office", "mdi_TRef_Office"},
    {"mm_sys", "mdi_TRef_Sys_Payroll"},       {"mm_log", "mdi_Tpassword_payroll"},
    {"mm_add_day_table", "mdi_Tgen_work_day_all"}, {"mm_edit_day_table", "mdi_Tgen_work_day_one"},
    {"mm_add_ot_table", "mdi_Tgen_ot_add"},       {"mm_edit_ot_table", "mdi_Tgen_ot_edit"},
    {"mm_pay_table", "mdi_Tgen_pay"},             {"mm_print_cheque", "mdi_Tprn_cheque"},
    {"mm_pay_edit", "mdi_TRef_Pay_Easy_empty"},   {"mm_pay_piece", "mdi_TRef_Pay_Piece_Easy_empty"},
    {"mm_cash", "mdi_TCashDrawer"},             {"mm_slip", "mdi_Tgen_slip_empty"},
    {"mm_retire", "mdi_TRef_Retire"},             {"mm_service", "mdi_Tdata_payroll_tools"},
    {"เกี่ยวกับโปรแกรม", "mdi_TAboutMe"},
    {"mm_social", "mdi_Tgen_social"},             {"mm_sum_ot", "mdi_Tgen_sum_ot"},
    {"mm_gen_bank", "mdi_Tgen_bank"},             {"mm_to_bank", "mdi_TToBank"},
};

}

TEST(Screenshot, EveryScreenFitsItsWindowWhenOpenedFromItsMenu)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    for (const MenuScreen &s : kScreens) {
        QWidget *screen = main.openFromMenu(QString::fromUtf8(s.command));
        ASSERT_NE(screen, nullptr) << s.command;
        main.shoot(QString::fromLatin1(s.picture));
        const QMdiSubWindow *sub = main.activeSubWindow();
        EXPECT_TRUE(main.window().mdiArea()->viewport()->rect().contains(sub->geometry()))
            << s.command << " opens beyond the main window's work area";
        const QStringList problems = main.fitProblems(screen);
        EXPECT_TRUE(problems.isEmpty()) << s.command << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(prompt.isEmpty()) << s.command << ": " << prompt.lastText().toStdString();
        main.closeAll();
        prompt.clear(); // some screens remind of something when closed
    }
}

// The search pages take the place of the record, in the same window.
TEST(Screenshot, SearchPagesFitTheirWindows)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    const struct
    {
        const char *command;
        const char *button;
        const char *picture;
    } searches[] = {{"mm_bank", "searchButton", "mdi_TRef_Bank_search"},
                    {"mm_posi", "find_by_name", "mdi_TRef_Posi_search"},
                    {"mm_person", "find_by_name", "mdi_TRef_Person_search"}};
    for (const auto &s : searches) {
        QWidget *screen = main.openFromMenu(QString::fromLatin1(s.command));
        ASSERT_NE(screen, nullptr) << s.command;
        auto *button = screen->findChild<QAbstractButton *>(QString::fromLatin1(s.button));
        ASSERT_NE(button, nullptr) << s.button;
        button->click();
        main.shoot(QString::fromLatin1(s.picture));
        const QStringList problems = main.fitProblems(screen);
        EXPECT_TRUE(problems.isEmpty()) << s.command << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
        main.closeAll();
    }
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

// The account panel opens under the login once a level-1 user is in.
TEST(Screenshot, TheLoginWithItsAccountPanelFitsItsWindow)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    auto *login = qobject_cast<Tpassword_payroll *>(main.openFromMenu(QStringLiteral("mm_log")));
    ASSERT_NE(login, nullptr);
    login->loginName()->setText("admin");
    login->password()->setText("admin");
    login->loginButton()->click();
    main.shoot(QStringLiteral("mdi_Tpassword_payroll_accounts"));
    const QStringList problems = main.fitProblems(login);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST(Screenshot, TheThaiMenusOpen)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    TMAIN_PAYROLL &w = main.window();
    for (const char *name : {"mm_per", "mm_ref", "mm_pay"}) {
        QMenu *m = w.findChild<QMenu *>(name);
        ASSERT_NE(m, nullptr) << name;
        m->popup(w.menuBar()->mapToGlobal(w.menuBar()->actionGeometry(m->menuAction()).bottomLeft()));
        settleEvents();
        // A pop-up is a window of its own: its picture is taken alone.
        saveScreenshot(m, QString("menu_") + name);
        m->hide();
    }
}
