#include "TestDataFolder.h"

#include "data/DemoData.h"
#include "data/Sql.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int exitCode;
    QString out;
    QString err;
};

ToolRun admin(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin"), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}

TEST(AdminTool, WordsPrintsTheAmountInThaiWords)
{
    const ToolRun r = admin({"words", "15500.35"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "หนึ่งหมื่นห้าพัน ห้าร้อยบาท สามสิบห้าสตางค์ \n");
    EXPECT_NE(admin({"words", "abc"}).exitCode, 0);
}

TEST(AdminTool, InitTakesTheAdministratorFromStandardInputAndRefusesAnExistingFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("firm");
    ToolRun r = admin({"init", folder}, "boss\nsecret\n");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    auto db = Database::open(folder, "d_check");
    EXPECT_EQ(scalar(*db, "select usrname from market"), "boss");
    EXPECT_NE(scalar(*db, "select passwd from market"), "secret");
    r = admin({"init", folder}, "x\ny\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains("dat_payroll.abs")) << r.err.toStdString();
    EXPECT_EQ(scalar(*db, "select usrname from market"), "boss");
}

// The backup is a whole, consistent copy even while another connection holds
// an open write transaction; the uncommitted row is not in it.
TEST(AdminTool, BackupCopiesWhileOthersWorkAndCheckFindsItSound)
{
    TestDataFolder folder;
    Sql(folder.db(), "insert into nation (nation_no, nation_name) values ('099', 'ไทย')").exec();
    auto other = folder.open("d_other");
    Sql(*other, "BEGIN IMMEDIATE").exec();
    Sql(*other, "insert into nation (nation_no, nation_name) values ('044', 'จีน')").exec();

    QTemporaryDir target;
    const ToolRun r = admin({"backup", folder.path(), target.filePath("copy.abs")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    Sql(*other, "COMMIT").exec();

    QFile::rename(target.filePath("copy.abs"), target.filePath("dat_payroll.abs"));
    const ToolRun check = admin({"check", target.path()});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
    auto copy = Database::open(target.path(), "d_copy");
    EXPECT_EQ(column(*copy, "select nation_no from nation"), QStringList({"099"}));
}

TEST(AdminTool, CheckNamesAFileThatIsNotADatabase)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("dat_payroll.abs"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    const ToolRun r = admin({"check", dir.path()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains("dat_payroll.abs")) << r.err.toStdString();
}

// The bulk creation of the pay-period screen, from the command line: the
// same service, the new number and the number of records printed, a refusal
// printed with a non-zero exit.
TEST(AdminTool, PayPeriodCreatesAPeriodForAllEligibleEmployees)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {12, QDate(2026, 11, 1), {}});
    const QString held = scalar(folder.db(), "select count(*) from posi p join person e on e.per_no = p.posi_person"
                                             " where p.posi_status = '1' and e.round_no = '0'");
    const ToolRun first = admin({"pay-period", folder.path(), "2026-11-01", "2026-11-30"});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QString("pay period 1: %1 records\n").arg(held));
    EXPECT_EQ(scalar(folder.db(), "select count(*) from process where work_id = 1"), held);
    EXPECT_EQ(admin({"pay-period", folder.path(), "2026-12-01", "2026-12-31"}).out,
              QString("pay period 2: %1 records\n").arg(held));

    for (const QStringList &bad : {QStringList{"2026-11-31", "2026-12-01"}, QStringList{"1/11/2026", "2026-11-30"},
                                   QStringList{"2026-11-30", "2026-11-01"}}) {
        const ToolRun r = admin({"pay-period", folder.path(), bad[0], bad[1]});
        EXPECT_NE(r.exitCode, 0) << bad.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    Sql(folder.db(), "update person set salary = null").exec();
    const ToolRun refused = admin({"pay-period", folder.path(), "2027-01-01", "2027-01-31"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains("ยังไม่มีเงินเดือน")) << refused.err.toStdString();
    EXPECT_EQ(scalar(folder.db(), "select max(work_id) from process"), "2");
}

TEST(AdminTool, SocialBaseListsAndExtendsTheWageBase)
{
    TestDataFolder folder;
    const ToolRun list = admin({"social-base", folder.path()});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_TRUE(list.out.contains("2026-01-01  1650  17500\n")) << list.out.toStdString();
    const ToolRun added = admin({"social-base", folder.path(), "2035-01-01", "1800", "26000"});
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_TRUE(added.out.endsWith("2035-01-01  1800  26000\n")) << added.out.toStdString();
    EXPECT_NE(admin({"social-base", folder.path(), "2035-01-01", "1800", "100"}).exitCode, 0);
}
