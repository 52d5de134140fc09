#include "BackendTest.h"

#include "app/AccountService.h"
#include "common/PasswordHash.h"
#include "data/Sql.h"

class AccountServiceTest : public BackendTest
{
protected:
    void addAccount(const QString &user, int level)
    {
        Sql q(db(), "insert into market (usrname, passwd, name, ac1) values (:pu, :pp, :pu, :pl)");
        q.bind("pu", user).bind("pp", PasswordHash::hash("pw")).bind("pl", level).exec();
    }
    QString levelOf(const QString &user)
    {
        Sql q(db(), "select ac1 from market where usrname = :pu");
        q.bind("pu", user).exec();
        return q.next() ? q.string("ac1") : QString();
    }
};
QS_INSTANTIATE_BACKENDS(AccountServiceTest);

TEST_P(AccountServiceTest, OnlyAnAdministratorWithAnotherBesideItCanBeLowered)
{
    AccountService accounts(db());
    try {
        accounts.update("admin", {"admin", "ผู้ดูแล", 3}, {});
        FAIL() << "the last administrator was lowered";
    } catch (const InputError &e) {
        EXPECT_EQ(e.message(), AccountService::lastAdministratorMessage("admin"));
    }
    EXPECT_EQ(levelOf("admin"), "1");

    // Renaming it, or changing anything but the level, is allowed.
    accounts.update("admin", {"chief", "หัวหน้าใหญ่", 1}, {});
    EXPECT_EQ(levelOf("chief"), "1");

    addAccount("second", 1);
    accounts.update("chief", {"chief", "หัวหน้าใหญ่", 2}, {});
    EXPECT_EQ(levelOf("chief"), "2");
    EXPECT_THROW(accounts.update("second", {"second", "second", 5}, {}), InputError);
    EXPECT_EQ(levelOf("second"), "1");
}

// Another workstation has lowered the other administrator and not yet
// committed. Lowering this one must not go through on the strength of the
// other's old level: it waits for that transaction and fails as locked here.
TEST_P(AccountServiceTest, ConcurrentLoweringOfTheTwoAdministratorsCannotBothSucceed)
{
    addAccount("second", 1);
    auto other = folder->open("d_other");
    Sql(*other, folder->isPostgres() ? "BEGIN" : "BEGIN IMMEDIATE").exec();
    Sql(*other, "update market set ac1 = 2 where usrname = 'second'").exec();

    AccountService accounts(db());
    try {
        accounts.update("admin", {"admin", "admin", 2}, {});
        FAIL() << "lowered while the other administrator's lowering was pending";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLock()) << e.message().toStdString();
    }
    Sql(*other, "COMMIT").exec();
    EXPECT_EQ(levelOf("admin"), "1");
    EXPECT_THROW(accounts.update("admin", {"admin", "admin", 2}, {}), InputError);
}

TEST_P(AccountServiceTest, RecoverySetsThePasswordAndLevelOrAddsAnAdministrator)
{
    Sql(db(), "update market set ac1 = 4 where usrname = 'admin'").exec();
    AccountService accounts(db());
    EXPECT_EQ(accounts.setAdministrator("admin", "ใหม่"), AccountService::Recovery::PasswordSet);
    EXPECT_EQ(levelOf("admin"), "1");
    EXPECT_EQ(accounts.login("admin", "ใหม่").outcome, AccountService::Outcome::Success);
    EXPECT_EQ(accounts.login("admin", "admin").outcome, AccountService::Outcome::WrongPassword);

    EXPECT_EQ(accounts.setAdministrator("rescue", "r"), AccountService::Recovery::Added);
    const AccountService::LoginResult rescue = accounts.login("rescue", "r");
    EXPECT_EQ(rescue.outcome, AccountService::Outcome::Success);
    EXPECT_EQ(rescue.account.level, 1);

    EXPECT_THROW(accounts.setAdministrator("", "x"), InputError);
    EXPECT_THROW(accounts.setAdministrator("nobody", ""), InputError);
    EXPECT_THROW(accounts.setAdministrator(QString(17, 'a'), "x"), InputError);
    EXPECT_EQ(scalar(db(), "select count(*) from market"), "2");
}
