#include "TestDataFolder.h"

#include "app/TMAIN_PAYROLL.h"
#include "app/Tpassword_payroll.h"
#include "common/PasswordHash.h"
#include "common/ScriptedPrompt.h"
#include "data/Sql.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.writeAppPath(work.path());
        addAccount("boss", "b0ss", "หัวหน้า", "2");
        addAccount("zero", "z", "ศูนย์", "0");
        addAccount("blank", "b", "ว่าง", QVariant());
        window = std::make_unique<TMAIN_PAYROLL>(work.path());
        window->actionNamed("mm_log")->trigger();
        login = window->mdiArea()->subWindowList().last()->findChild<Tpassword_payroll *>();
        ASSERT_NE(login, nullptr);
        login->activate();
    }

    void addAccount(const QString &user, const QString &password, const QString &name, const QVariant &level)
    {
        Sql q(folder.db(), "insert into market (usrname, passwd, name, ac1) values (:pu, :pp, :pn, :pl)");
        q.bind("pu", user).bind("pp", PasswordHash::hash(password)).bind("pn", name).bind("pl", level).exec();
    }

    void logIn(const QString &user, const QString &password)
    {
        login->loginName()->setText(user);
        login->password()->setText(password);
        login->loginButton()->click();
    }

    Shared &shared() { return window->shared(); }
    bool enabled(const char *name) { return window->actionNamed(name)->isEnabled(); }

    TestDataFolder folder;
    QTemporaryDir work;
    ScopedScriptedPrompt prompt;
    std::unique_ptr<TMAIN_PAYROLL> window;
    Tpassword_payroll *login = nullptr;
};

}

TEST_F(LoginTest, BothBoxesEmptyShowsAMessageAndChangesNothing)
{
    logIn("", "");
    EXPECT_EQ(prompt.texts(), QStringList({"ไม่มีรายการ..."}));
    EXPECT_EQ(shared().gUserLevel, "0");
    EXPECT_FALSE(enabled("mm_ref"));
}

TEST_F(LoginTest, AdministratorGetsFullRightsAndTheAccountPanel)
{
    logIn("admin", "admin");
    EXPECT_EQ(shared().gLoginLevel, 1);
    EXPECT_EQ(shared().gUserLevel, "1");
    EXPECT_EQ(login->greeting()->text(), "Hello admin");
    EXPECT_TRUE(login->logoutButton()->isEnabled());
    EXPECT_FALSE(login->accountPanel()->isHidden());
    EXPECT_FALSE(login->enterButton()->isHidden());
    EXPECT_TRUE(enabled("mm_ref"));
    EXPECT_TRUE(enabled("mm_report"));
    EXPECT_TRUE(prompt.isEmpty());
}

TEST_F(LoginTest, WrongPasswordDropsToNoRightsWithoutAMessage)
{
    logIn("admin", "admin");
    logIn("admin", "ADMIN");
    EXPECT_EQ(shared().gLoginLevel, 0);
    EXPECT_EQ(shared().gUserLevel, "0");
    EXPECT_EQ(login->greeting()->text(), "");
    EXPECT_FALSE(enabled("mm_ref"));
    EXPECT_FALSE(enabled("mm_report"));
    EXPECT_TRUE(login->accountPanel()->isHidden());
    EXPECT_TRUE(prompt.isEmpty());
}

TEST_F(LoginTest, UnknownNameLeavesTheLevelAsItWas)
{
    logIn("boss", "b0ss");
    logIn("nobody", "x");
    EXPECT_EQ(shared().gLoginLevel, 2);
    EXPECT_TRUE(enabled("mm_report"));
    EXPECT_FALSE(enabled("mm_service"));
}

TEST_F(LoginTest, LevelZeroOrEmptyGivesNoRights)
{
    for (const char *user : {"zero", "blank"}) {
        logIn("boss", "b0ss");
        logIn(user, user == QString("zero") ? "z" : "b");
        EXPECT_EQ(shared().gLoginLevel, 0) << user;
        EXPECT_FALSE(enabled("mm_ref")) << user;
        EXPECT_EQ(login->greeting()->text().startsWith("Hello"), true) << user;
    }
}

TEST_F(LoginTest, LogoutDisablesTheWorkMenusButKeepsTheReferenceMenu)
{
    logIn("admin", "admin");
    login->logoutButton()->click();
    EXPECT_EQ(shared().gLoginLevel, 0);
    EXPECT_TRUE(enabled("mm_ref"));
    EXPECT_FALSE(enabled("mm_ref_nation"));
    EXPECT_FALSE(enabled("mm_report"));
    EXPECT_FALSE(enabled("mm_service"));
    EXPECT_TRUE(window->actionNamed("mm_log")->isEnabled());
}

TEST_F(LoginTest, AccountWithDifferentPasswordsStaysInEditState)
{
    logIn("admin", "admin");
    login->addButton()->click();
    login->accountName()->setText("พนักงานใหม่");
    login->accountUser()->setText("clerk");
    login->accountPassword()->setText("one");
    login->accountRepeat()->setText("two");
    login->levelChoice(5)->click();
    login->saveButton()->click();
    EXPECT_EQ(login->mode(), "add");
    EXPECT_TRUE(login->saveButton()->isEnabled());
    EXPECT_EQ(scalar(folder.db(), "select count(*) from market where usrname = 'clerk'"), "0");

    login->accountRepeat()->setText("one");
    login->saveButton()->click();
    EXPECT_EQ(login->mode(), "normal");
    EXPECT_EQ(scalar(folder.db(), "select ac1 from market where usrname = 'clerk'"), "5");
    const QString hash = scalar(folder.db(), "select passwd from market where usrname = 'clerk'");
    EXPECT_TRUE(PasswordHash::verify(hash, "one"));
    EXPECT_EQ(login->accountPassword()->text(), "");
    EXPECT_EQ(login->accountUser()->text(), "clerk");

    // An edit with empty password boxes keeps the stored password.
    login->editButton()->click();
    login->accountName()->setText("เคาน์เตอร์");
    login->saveButton()->click();
    EXPECT_EQ(scalar(folder.db(), "select name from market where usrname = 'clerk'"), "เคาน์เตอร์");
    EXPECT_EQ(scalar(folder.db(), "select passwd from market where usrname = 'clerk'"), hash);
}

TEST_F(LoginTest, DuplicateLoginNameIsReportedByThePostHandler)
{
    logIn("admin", "admin");
    login->addButton()->click();
    login->accountUser()->setText("boss");
    login->accountPassword()->setText("p");
    login->accountRepeat()->setText("p");
    login->saveButton()->click();
    EXPECT_TRUE(prompt.lastText().endsWith(". Please change the record to make the constraint satisfied and re-post the record."))
        << prompt.lastText().toStdString();
    EXPECT_EQ(login->mode(), "add");
}

TEST_F(LoginTest, EnterMovesFromNameToPasswordToLogin)
{
    login->show();
    QApplication::setActiveWindow(login);
    login->loginName()->setFocus();
    QTest::keyClick(login->loginName(), Qt::Key_Return);
    EXPECT_TRUE(login->password()->hasFocus());
    QTest::keyClick(login->password(), Qt::Key_Return);
    EXPECT_TRUE(login->loginButton()->hasFocus());
}

// "admin" is the only level-1 account: lowering it would lock the firm out
// of the account panel for good. The save is refused with a message and the
// screen keeps what was typed.
TEST_F(LoginTest, TheLastAdministratorCannotBeLowered)
{
    logIn("admin", "admin");
    while (login->accountUser()->text() != "admin")
        login->nextButton()->click();
    login->editButton()->click();
    login->levelChoice(2)->click();
    login->saveButton()->click();
    EXPECT_EQ(prompt.lastText(), AccountService::lastAdministratorMessage("admin"));
    EXPECT_EQ(login->mode(), "edit");
    EXPECT_TRUE(login->levelChoice(2)->isChecked());
    EXPECT_EQ(scalar(folder.db(), "select ac1 from market where usrname = 'admin'"), "1");
}
