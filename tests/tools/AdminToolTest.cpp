#include "TestDataFolder.h"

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
