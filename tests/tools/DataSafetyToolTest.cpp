#include "TestDataFolder.h"

#include "data/Sql.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolResult
{
    int exitCode;
    QString out;
    QString err;
};

QString tool()
{
    return qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin");
}

ToolResult admin(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(tool(), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QString joined(const QStringList &args)
{
    return args.join(' ');
}

// Sets a database file to a journal mode, as an older version left it.
void setJournalMode(const QString &file, const QString &mode)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "d_mode");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("PRAGMA journal_mode=" + mode) && q.next());
        ASSERT_EQ(q.value(0).toString().toLower(), mode);
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("d_mode");
}

}

// No export writes over the data: the database by its own name, through a
// link, its companions and the logo are refused by every writer, naming the
// target, and the database stays whole.
TEST(DataSafetyTool, EveryWriterRefusesTheDataFolderFilesAsTarget)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("firm");
    ASSERT_EQ(admin({"init", folder}, "boss\nsecret\n").exitCode, 0);
    const QString database = QDir(folder).filePath("dat_payroll.abs");
    const QString logo = QDir(folder).filePath("my_logo.jpg");
    writeFile(logo, "logo bytes");
    ASSERT_TRUE(QFile::link(database, dir.filePath("report.csv")));
    const QByteArray before = contentOf(database);

    const QStringList targets = {database, dir.filePath("report.csv"), QDir(folder).filePath("picture/../dat_payroll.abs"),
                                 database + "-wal", database + "-shm", database + "-journal", logo};
    const QList<QStringList> writers = {{"bank-file", folder, "1"}, {"sso-file", folder, "1"},
                                        {"pnd1-file", folder, "1"}, {"payroll-list", folder, "1"}};
    for (const QStringList &writer : writers) {
        for (const QString &target : targets) {
            const QStringList args = QStringList(writer) << target;
            const ToolResult r = admin(args);
            EXPECT_EQ(r.exitCode, 1) << joined(args).toStdString();
            EXPECT_TRUE(r.err.contains(QDir::toNativeSeparators(target))) << joined(args).toStdString() << ": "
                                                                           << r.err.toStdString();
        }
    }
    const ToolResult slips = admin({"slips", folder, "1", QDir(folder).filePath("picture")});
    EXPECT_EQ(slips.exitCode, 1) << slips.err.toStdString();
    EXPECT_TRUE(slips.err.contains("picture")) << slips.err.toStdString();

    EXPECT_EQ(contentOf(database), before);
    EXPECT_EQ(contentOf(logo), "logo bytes");
    EXPECT_FALSE(QFile::exists(database + "-journal"));
    EXPECT_EQ(QDir(QDir(folder).filePath("picture")).entryList(QDir::Files), QStringList({"temp.jpg"}));
    EXPECT_EQ(admin({"check", folder}).exitCode, 0);
}

// A link planted at a writer's target is refused and its target left as it
// was: the backup, the final rename of init, and the exports.
TEST(DataSafetyTool, APlantedLinkAtTheTargetIsRefusedAndItsTargetUntouched)
{
    TestDataFolder folder;
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    writeFile(victim, "keep");
    const QString toVictim = dir.filePath("to-victim");
    const QString toNowhere = dir.filePath("to-nowhere");
    ASSERT_TRUE(QFile::link(victim, toVictim));
    ASSERT_TRUE(QFile::link(dir.filePath("created-through-link"), toNowhere));

    for (const QString &link : {toVictim, toNowhere}) {
        const QList<QStringList> runs = {{"backup", folder.path(), link},       {"bank-file", folder.path(), "1", link},
                                         {"sso-file", folder.path(), "1", link}, {"pnd1-file", folder.path(), "1", link},
                                         {"payroll-list", folder.path(), "1", link}};
        for (const QStringList &args : runs) {
            const ToolResult r = admin(args);
            EXPECT_EQ(r.exitCode, 1) << joined(args).toStdString();
            EXPECT_TRUE(r.err.contains("ลิงก์")) << joined(args).toStdString() << ": " << r.err.toStdString();
        }
    }
    const QString newFolder = dir.filePath("new");
    ASSERT_TRUE(QDir().mkpath(newFolder));
    ASSERT_TRUE(QFile::link(dir.filePath("created-by-init"), QDir(newFolder).filePath("dat_payroll.abs")));
    const ToolResult init = admin({"init", newFolder}, "boss\nsecret\n");
    EXPECT_EQ(init.exitCode, 1) << init.out.toStdString();
    EXPECT_TRUE(init.err.contains("ลิงก์")) << init.err.toStdString();

    EXPECT_EQ(contentOf(victim), "keep");
    EXPECT_FALSE(QFile::exists(dir.filePath("created-through-link")));
    EXPECT_FALSE(QFile::exists(dir.filePath("created-by-init")));
    for (const QString &name : QDir(newFolder).entryList(QDir::Files | QDir::System))
        EXPECT_FALSE(name.contains(".part")) << name.toStdString();
}

// A kill at any moment of the first opening of a folder (here one an older
// version left in rollback-journal mode) leaves a folder every command works
// on.
TEST(DataSafetyTool, AKillAtEachMomentOfTheFirstOpeningLeavesTheFolderWorking)
{
    for (const char *moment : {"probed", "opened", "journal set"}) {
        QTemporaryDir dir;
        const QString folder = dir.filePath("firm");
        ASSERT_EQ(admin({"demo", folder, "--employees", "3"}, "boss\nsecret\n").exitCode, 0);
        setJournalMode(QDir(folder).filePath("dat_payroll.abs"), "delete");

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QS_ADMIN_PAUSE_OPENING", moment);
        p.setProcessEnvironment(env);
        p.start(tool(), {"day-table", folder, "2025-06-02"});
        ASSERT_TRUE(p.waitForStarted(10000));
        QByteArray err;
        while (!err.contains("paused at opening") && p.state() == QProcess::Running) {
            p.waitForReadyRead(1000);
            err += p.readAllStandardError();
        }
        ASSERT_TRUE(err.contains("paused at opening")) << moment << ": " << err.toStdString();
        p.kill();
        p.waitForFinished(10000);

        const ToolResult check = admin({"check", folder});
        EXPECT_EQ(check.exitCode, 0) << moment << ": " << check.out.toStdString() << check.err.toStdString();
        for (const QStringList &args : {QStringList{"day-table", folder, "2025-06-02"},
                                        QStringList{"pay-period", folder, "2025-06-01", "2025-06-30"},
                                        QStringList{"payroll-list", folder, "1", dir.filePath("list.pdf")},
                                        QStringList{"backup", folder, dir.filePath("copy.abs")}}) {
            const ToolResult r = admin(args);
            EXPECT_EQ(r.exitCode, 0) << moment << ": " << joined(args).toStdString() << ": " << r.err.toStdString();
        }
    }
}

// Dates and years are of the Christian era and plausible: a Buddhist-era
// year gets the hint, a far-off one is refused, both naming the value, and
// nothing is made.
TEST(DataSafetyTool, BuddhistEraAndFarOffYearsAreRefusedByEveryCommandThatTakesADate)
{
    TestDataFolder folder;
    const QString dir = folder.path();
    const struct
    {
        QStringList args;
        const char *bad;
        bool buddhist;
    } cases[] = {
        {{"day-table", dir, "2569-01-05"}, "2569", true},
        {{"day-table", dir, "1800-01-05"}, "1800", false},
        {{"day-table", dir, "2300-01-05", "--overtime"}, "2300", false},
        {{"day-table", dir, "2026-13-05"}, "2026-13-05", false},
        {{"pay-period", dir, "2569-01-01", "2569-01-31"}, "2569", true},
        {{"pay-period", dir, "2026-01-01", "2569-01-31"}, "2569", true},
        {{"social-base", dir, "2579-01-01", "1650", "17500"}, "2579", true},
        {{"sso-file", dir, "1", folder.path() + "/sso.txt", "--paid", "2570-01-15"}, "2570", true},
        {{"tax-caps", dir, "health", "2569", "25000", "ประกันสุขภาพ"}, "2569", true},
        {{"tax-caps", dir, "health", "1850", "25000", "ประกันสุขภาพ"}, "1850", false},
    };
    const QString bandsBefore = admin({"social-base", dir}).out;
    for (const auto &c : cases) {
        const ToolResult r = admin(c.args);
        EXPECT_EQ(r.exitCode, 1) << joined(c.args).toStdString();
        EXPECT_TRUE(r.err.contains(c.bad)) << joined(c.args).toStdString() << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.contains("พ.ศ."), c.buddhist) << joined(c.args).toStdString() << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("usage")) << joined(c.args).toStdString();
    }
    EXPECT_EQ(scalar(folder.db(), "select count(*) from work_day"), "0");
    EXPECT_EQ(scalar(folder.db(), "select count(*) from process"), "0");
    EXPECT_EQ(admin({"social-base", dir}).out, bandsBefore);
}

// Amounts given to the commands are plain finite decimals; nothing else is
// stored.
TEST(DataSafetyTool, BadAmountsAreRefusedBySocialBaseAndTaxCaps)
{
    TestDataFolder folder;
    const QString dir = folder.path();
    const QString bandsBefore = admin({"social-base", dir}).out;
    const QString capsBefore = admin({"tax-caps", dir}).out;
    for (const char *bad : {"nan", "inf", "-inf", "1e300", "12,5", "", "-5"}) {
        const QString amount = QString::fromUtf8(bad);
        for (const QStringList &args : {QStringList{"social-base", dir, "2030-01-01", "1650", amount},
                                        QStringList{"social-base", dir, "2030-01-01", amount, "17500"},
                                        QStringList{"tax-caps", dir, "health", "2030", amount, "ประกันสุขภาพ"}}) {
            const ToolResult r = admin(args);
            EXPECT_EQ(r.exitCode, 1) << joined(args).toStdString();
        }
    }
    EXPECT_EQ(admin({"social-base", dir}).out, bandsBefore);
    EXPECT_EQ(admin({"tax-caps", dir}).out, capsBefore);
    EXPECT_EQ(admin({"tax-caps", dir, "health", "2030", "none", "ประกันสุขภาพ"}).exitCode, 0);
    EXPECT_EQ(admin({"social-base", dir, "2030-01-01", "1650", "17500.50"}).exitCode, 0);
}

TEST(DataSafetyTool, WordsRefusesANegativeAmount)
{
    for (const char *negative : {"-5", "-0.50", "-1,000"}) {
        const ToolResult r = admin({"words", negative});
        EXPECT_EQ(r.exitCode, 1) << negative;
        EXPECT_EQ(r.out, "") << negative;
        EXPECT_TRUE(r.err.contains("ติดลบ") && r.err.contains(negative)) << negative << ": " << r.err.toStdString();
    }
    EXPECT_EQ(admin({"words", "0"}).exitCode, 0);
}
