#include "BackendTest.h"
#include "BrokenIndex.h"

#include "data/DatabaseMaintenance.h"
#include "data/DatabaseSettings.h"
#include "data/Sql.h"

#include <QCoreApplication>
#include <functional>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QProcess>
#include <QThread>
#include <iostream>

namespace {

using Operation = DatabaseMaintenance::Operation;

QString databaseFile(const TestDataFolder &folder)
{
    return folder.path() + "/dat_payroll.abs";
}

// What the file takes on disk: the database and its write-ahead log.
qint64 sizeOnDisk(const TestDataFolder &folder)
{
    return QFileInfo(databaseFile(folder)).size() + QFileInfo(databaseFile(folder) + "-wal").size();
}

void addPosition(const Database &db, const QString &posiNo)
{
    Sql q(db);
    q << "insert into posi (posi_no, posi_name, posi_status) values (:pposi_no, :pposi_name, '0')";
    q.bind("pposi_no", posiNo).bind("pposi_name", "ตำแหน่ง " + posiNo).exec();
}

}

class DatabaseMaintenanceTest : public BackendTest
{
};

TEST_P(DatabaseMaintenanceTest, CompactAndRepairOfASoundDatabaseKeepEveryRowAndReportNothing)
{
    addPosition(db(), "P1");
    addPosition(db(), "P2");
    auto tools = folder->open("d_payroll_tools");
    DatabaseMaintenance maintenance(*tools);
    maintenance.compact();
    EXPECT_EQ(maintenance.repair(), "");
    maintenance.compact();
    EXPECT_EQ(column(db(), "select posi_no from posi order by posi_no"), (QStringList{"P1", "P2"}));
    EXPECT_EQ(scalar(db(), "select count(*) from posi where posi_no = 'P2'"), "1");
    EXPECT_EQ(scalar(db(), "select count(*) from person_sys"), "1");
}

// Another workstation holds a lock on the data for longer than the
// operation waits: it is refused as locked, the other workstation's save goes
// through, and the operation succeeds once the lock is gone.
TEST_P(DatabaseMaintenanceTest, AnOperationThatFindsTheDatabaseLockedIsRefusedAndNothingIsLost)
{
    for (const Operation operation : {Operation::Compact, Operation::Repair}) {
        SCOPED_TRACE(DatabaseMaintenance::name(operation).toStdString());
        const int keep = Database::lockTimeoutMs();
        Database::setLockTimeoutMs(300);
        auto tools = folder->open("d_payroll_tools");
        auto other = folder->open("d_other");
        Database::setLockTimeoutMs(keep);
        if (folder->isPostgres()) {
            Sql(*other, "BEGIN").exec();
            Sql(*other, "LOCK TABLE posi IN ACCESS EXCLUSIVE MODE").exec();
        } else {
            Sql(*other, "BEGIN IMMEDIATE").exec();
        }
        Sql(*other, "insert into posi (posi_no, posi_name, posi_status) values ('H', 'held', '0')").exec();
        DatabaseMaintenance maintenance(*tools);
        try {
            operation == Operation::Compact ? void(maintenance.compact()) : void(maintenance.repair());
            FAIL() << "ran through the lock";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.isLock()) << e.message().toStdString();
            const QString told = DatabaseMaintenance::failureMessage(operation, e);
            EXPECT_TRUE(told.contains("ลองใหม่อีกครั้ง")) << told.toStdString();
            EXPECT_TRUE(told.contains(e.message())) << told.toStdString();
        }
        Sql(*other, "COMMIT").exec();
        EXPECT_EQ(scalar(db(), "select count(*) from posi where posi_no = 'H'"), "1");
        operation == Operation::Compact ? void(maintenance.compact()) : void(maintenance.repair());
        Sql(db(), "delete from posi where posi_no = 'H'").exec();
    }
}

// A failure that is no lock is told with the engine's own message; what the
// compact would have done is left undone and nothing is lost.
TEST_P(DatabaseMaintenanceTest, AFailureOtherThanALockIsToldWithTheEnginesMessage)
{
    addPosition(db(), "P1");
    auto tools = folder->open("d_payroll_tools");
    Sql(*tools, "BEGIN").exec(); // compacting cannot run inside a transaction
    try {
        DatabaseMaintenance(*tools).compact();
        FAIL() << "compacted inside a transaction";
    } catch (const DbError &e) {
        EXPECT_FALSE(e.isLock());
        EXPECT_EQ(DatabaseMaintenance::failureMessage(Operation::Compact, e), "Compact ไม่สำเร็จ : " + e.message());
        EXPECT_FALSE(e.message().isEmpty());
    }
    Sql(*tools, "ROLLBACK").exec();
    EXPECT_EQ(scalar(db(), "select count(*) from posi where posi_no = 'P1'"), "1");
}

// A user who does not own the database may not reindex all of it: the
// repair rebuilds the tables that user owns and names each other one.
TEST_P(DatabaseMaintenanceTest, ARepairByAUserWhoDoesNotOwnTheDatabaseRebuildsTheTablesItOwns)
{
    if (!folder->isPostgres())
        GTEST_SKIP() << "the database's owner is a PostgreSQL matter";
    const QString role = QStringLiteral("qs_maint_%1").arg(QCoreApplication::applicationPid());
    const QString owner = scalar(db(), "select current_user");
    auto run = [this](const QString &statement) {
        QSqlQuery q(db().connection());
        ASSERT_TRUE(q.exec(statement)) << statement.toStdString() << ": " << q.lastError().text().toStdString();
    };
    run("CREATE ROLE " + role + " LOGIN");
    // The role goes again however the test ends: it belongs to the server.
    struct DropRole
    {
        std::function<void()> drop;
        ~DropRole() { drop(); }
    } dropRole{[&] {
        QSqlQuery q(db().connection());
        q.exec("ALTER TABLE religion OWNER TO " + owner);
        q.exec("DROP OWNED BY " + role);
        q.exec("DROP ROLE " + role);
    }};
    run("GRANT USAGE ON SCHEMA public TO " + role);
    run("ALTER TABLE religion OWNER TO " + role);
    QString log, compactLog;
    {
        QTemporaryDir other;
        DatabaseSettings settings = DatabaseSettings::forFolder(folder->path());
        settings.user = role;
        settings.writePostgres(other.path());
        auto tools = Database::open(other.path(), "d_payroll_tools");
        log = DatabaseMaintenance(*tools).repair();
        compactLog = DatabaseMaintenance(*tools).compact();
    }
    // Thai lines, the server's own words in brackets.
    EXPECT_TRUE(log.contains("ไม่มีสิทธิ์ซ่อมแซม (REINDEX) ตาราง person : ต้องเป็นเจ้าของตาราง (")) << log.toStdString();
    EXPECT_FALSE(log.contains("ตาราง religion :")) << log.toStdString();
    // The compaction that passed over the tables it may not vacuum says so
    // rather than being told as done.
    EXPECT_TRUE(compactLog.contains("ไม่มีสิทธิ์ Compact (VACUUM) ตาราง person :")) << compactLog.toStdString();
    EXPECT_TRUE(compactLog.contains("ตาราง process :")) << compactLog.toStdString();
    EXPECT_FALSE(compactLog.contains("ตาราง religion :")) << compactLog.toStdString();
    EXPECT_EQ(DatabaseMaintenance(db()).compact(), ""); // the owner compacts every table
}

QS_INSTANTIATE_BACKENDS(DatabaseMaintenanceTest);

TEST(DatabaseMaintenanceSqlite, CompactGivesBackTheRoomOfDeletedRows)
{
    TestDataFolder folder;
    const QString remark(2000, QChar(u'ก'));
    {
        Sql q(folder.db());
        q << "insert into person (per_no, per_name, per_remark) values (:pper_no, 'x', :premark)";
        for (int i = 0; i < 1500; ++i)
            q.bind("pper_no", QString::number(i)).bind("premark", remark).exec();
    }
    Sql(folder.db(), "delete from person where per_no <> '7'").exec();
    const qint64 grown = sizeOnDisk(folder);
    ASSERT_GT(grown, 4'000'000);

    auto tools = folder.open("d_payroll_tools");
    DatabaseMaintenance(*tools).compact();

    EXPECT_LT(sizeOnDisk(folder), grown / 10);
    EXPECT_EQ(scalar(folder.db(), "select per_no || length(per_remark) from person"), "72000");
}

// An index that lost an entry no longer finds its row; one that kept the
// entry of a deleted row finds a row that is not there. The repair reports
// the index and rebuilds it, after which the search is right again and a
// second repair finds nothing.
TEST(DatabaseMaintenanceSqlite, RepairReportsAndMendsABrokenIndex)
{
    struct Case
    {
        const char *name;
        const char *change; // made while the index takes no row
        const char *search;
        const char *brokenCount;
        const char *rightCount;
    };
    const Case cases[] = {
        {"entry missing", "insert into posi (posi_no, posi_name, posi_status) values ('P9', 'x', '0')",
         "select count(*) from posi where posi_no = 'P9'", "0", "1"},
        {"entry of a deleted row", "delete from posi where posi_no = 'P1'",
         "select count(*) from posi where posi_no = 'P1'", "1", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestDataFolder folder;
        addPosition(folder.db(), "P1");
        addPosition(folder.db(), "P2");
        breakPositionIndex(databaseFile(folder), c.change);
        ASSERT_EQ(scalar(folder.db(), c.search), c.brokenCount);

        auto tools = folder.open("d_payroll_tools");
        DatabaseMaintenance maintenance(*tools);
        const QString log = maintenance.repair();
        EXPECT_TRUE(log.contains("idx_posi_posi_no")) << log.toStdString();
        EXPECT_FALSE(log.contains("หลังซ่อมแซมแล้วยังพบปัญหา")) << log.toStdString();
        EXPECT_EQ(scalar(folder.db(), c.search), c.rightCount);
        EXPECT_EQ(maintenance.repair(), "");
        EXPECT_EQ(scalar(folder.db(), "select count(*) from posi where posi_no = 'P2'"), "1");
    }
}

// Another program on another workstation is in the middle of a save: a
// short one is waited for, a long one makes the compact refuse with the
// lock, and its save is kept either way.
TEST(DatabaseMaintenanceSqlite, ASaveOfAnotherProcessIsWaitedForOrRefusedAndKept)
{
    struct Case
    {
        const char *name;
        int holdMs;
        int waitMs;
        bool refused;
    };
    for (const Case &c : {Case{"short save: waits", 800, 10000, false}, Case{"long save: refused", 4000, 300, true}}) {
        SCOPED_TRACE(c.name);
        TestDataFolder folder;
        QProcess holder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QS_HOLD_FOLDER", folder.path());
        env.insert("QS_HOLD_MS", QString::number(c.holdMs));
        holder.setProcessEnvironment(env);
        holder.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_also_run_disabled_tests", "--gtest_filter=MaintenanceLockHolder.*"});
        QString output;
        while (!output.contains("HOLD ready") && holder.waitForReadyRead(20000))
            output += QString::fromUtf8(holder.readAllStandardOutput());
        ASSERT_TRUE(output.contains("HOLD ready")) << output.toStdString();

        const int keep = Database::lockTimeoutMs();
        Database::setLockTimeoutMs(c.waitMs);
        auto tools = folder.open("d_payroll_tools");
        Database::setLockTimeoutMs(keep);
        bool refused = false;
        try {
            DatabaseMaintenance(*tools).compact();
        } catch (const DbError &e) {
            refused = true;
            EXPECT_TRUE(e.isLock()) << e.message().toStdString();
        }
        EXPECT_EQ(refused, c.refused);
        ASSERT_TRUE(holder.waitForFinished(30000));
        output += QString::fromUtf8(holder.readAllStandardOutput());
        EXPECT_TRUE(output.contains("HOLD committed")) << output.toStdString();
        EXPECT_EQ(scalar(folder.db(), "select posi_name from posi where posi_no = 'H'"), "held");
    }
}

// The other workstation of the test above, run as a process of its own:
// begins a save, says so, keeps it open for QS_HOLD_MS and commits.
TEST(MaintenanceLockHolder, DISABLED_HoldsAWriteLock)
{
    const QString folderPath = qEnvironmentVariable("QS_HOLD_FOLDER");
    if (folderPath.isEmpty())
        GTEST_SKIP() << "run by ASaveOfAnotherProcessIsWaitedForOrRefusedAndKept";
    auto db = Database::open(folderPath, "d_holder");
    Sql(*db, "BEGIN IMMEDIATE").exec();
    Sql(*db, "insert into posi (posi_no, posi_name, posi_status) values ('H', 'held', '0')").exec();
    std::cout << "HOLD ready" << std::endl;
    QThread::msleep(qEnvironmentVariableIntValue("QS_HOLD_MS"));
    Sql(*db, "COMMIT").exec();
    std::cout << "HOLD committed" << std::endl;
}
