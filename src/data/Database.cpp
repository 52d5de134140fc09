#include "data/Database.h"

#include "common/FileModes.h"
#include "common/ProtectedFiles.h"
#include "data/JournalModeChoice.h"
#include "data/SqliteDirect.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <utility>

namespace {

int g_lockTimeoutMs = 5000;
QAtomicInt g_connectionCounter;

DbError openError(const QString &message)
{
    return DbError(DbError::Kind::Other, message);
}

SqlDialect::Backend dialectBackend(DatabaseSettings::Backend b)
{
    return b == DatabaseSettings::Backend::Postgres ? SqlDialect::Backend::Postgres : SqlDialect::Backend::Sqlite;
}

void checkFolder(const QString &dataFolder)
{
    const QFileInfo folder(dataFolder);
    if (!folder.exists() || !folder.isDir())
        throw openError(QStringLiteral("ไม่พบโฟลเดอร์ข้อมูล : %1").arg(QDir::toNativeSeparators(dataFolder)));
    if (!folder.isReadable() || !folder.isExecutable())
        throw openError(QStringLiteral("ไม่สามารถอ่านโฟลเดอร์ข้อมูล : %1").arg(QDir::toNativeSeparators(dataFolder)));
}

// SQLite writes its journal files next to the database, so a folder (or a
// file) that may not be written fails later with a misleading engine message.
// It is told as what it is, naming the folder or the file.
void checkWritable(const QString &file)
{
    const QFileInfo info(file);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (!QFileInfo(info.absolutePath()).isWritable())
        throw openError(QStringLiteral("ไม่มีสิทธิ์เขียนลงในโฟลเดอร์ข้อมูล : %1 (โฟลเดอร์หรือไดรฟ์เครือข่ายเปิดให้อ่านได้อย่างเดียว)"
                                       " โปรแกรมต้องเขียนลงในโฟลเดอร์นี้ได้").arg(folder));
    if (info.exists() && !info.isWritable())
        throw openError(QStringLiteral("ไม่มีสิทธิ์เขียนแฟ้มฐานข้อมูล : %1 (แฟ้มเปิดให้อ่านได้อย่างเดียว)")
                            .arg(QDir::toNativeSeparators(file)));
}

void exec(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement))
        throw openError(q.lastError().text());
}

Database::OpeningPause &openingPause()
{
    static Database::OpeningPause pause;
    return pause;
}

void pauseAt(const QString &moment)
{
    if (openingPause())
        openingPause()(moment);
}

// A rollback journal beside the file that a killed writer left: only a
// connection that may write rolls it back, and until then a read-only one
// cannot read the file at all.
bool hasHotJournal(const QString &file)
{
    const QFileInfo journal(file + QStringLiteral("-journal"));
    return journal.exists() && journal.size() > 0;
}

// What no export may write over, for as long as the program runs.
void protectFolderFiles(const QString &dataFolder, const QString &sqliteFile)
{
    if (!sqliteFile.isEmpty()) {
        const QString what = QStringLiteral("แฟ้มฐานข้อมูล");
        ProtectedFiles::protectFile(sqliteFile, what);
        for (const char *suffix : {"-wal", "-shm", "-journal"})
            ProtectedFiles::protectFile(sqliteFile + QLatin1String(suffix), what);
    }
    const QDir folder(dataFolder);
    ProtectedFiles::protectFile(folder.filePath(QStringLiteral("my_logo.jpg")), QStringLiteral("แฟ้มโลโก้"));
    ProtectedFiles::protectFile(folder.filePath(QStringLiteral("my_logo.png")), QStringLiteral("แฟ้มโลโก้"));
    ProtectedFiles::protectFile(folder.filePath(DatabaseSettings::fileName()), QStringLiteral("แฟ้มตั้งค่าฐานข้อมูล"));
    ProtectedFiles::protectFolder(folder.filePath(QStringLiteral("picture")), QStringLiteral("โฟลเดอร์รูปพนักงาน"));
}

}

Database::Database(const QString &alias, const QString &dataFolder, SqlDialect::Backend backend)
    : m_connectionName(QStringLiteral("%1#%2").arg(alias).arg(g_connectionCounter.fetchAndAddRelaxed(1)))
    , m_alias(alias)
    , m_dataFolder(dataFolder)
    , m_dialect(SqlDialect::create(backend))
{
}

Database::~Database()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QVariant Database::changeStamp() const
{
    try {
        releaseConnection();
    } catch (const DbError &) {
        return {};
    }
    QSqlQuery q(connection());
    if (!q.exec(m_dialect->changeStampStatement()) || !q.next())
        return {};
    return q.value(0);
}

void Database::setOpeningPause(OpeningPause pause) { openingPause() = std::move(pause); }

void Database::setLockTimeoutMs(int ms) { g_lockTimeoutMs = ms; }
int Database::lockTimeoutMs() { return g_lockTimeoutMs; }

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

std::unique_ptr<Database> Database::open(const QString &dataFolder, const QString &alias)
{
    return connect(dataFolder, alias, true);
}

std::unique_ptr<Database> Database::create(const QString &dataFolder, const QString &alias)
{
    return connect(dataFolder, alias, false);
}

std::unique_ptr<Database> Database::createSqliteFile(const QString &dataFolder, const QString &file, const QString &alias)
{
    checkFolder(dataFolder);
    DatabaseSettings settings;
    settings.sqliteFile = file;
    return connect(dataFolder, settings, alias, false);
}

std::unique_ptr<Database> Database::connect(const QString &dataFolder, const QString &alias, bool mustExist)
{
    checkFolder(dataFolder);
    return connect(dataFolder, DatabaseSettings::forFolder(dataFolder), alias, mustExist);
}

std::unique_ptr<Database> Database::connect(const QString &dataFolder, const DatabaseSettings &settings,
                                            const QString &alias, bool mustExist)
{
    // The files SQLite makes beside the database (and every file made while
    // the folder is in use) take the folder's sharing.
    FileModes::followDataFolder(dataFolder);
    std::unique_ptr<Database> db(new Database(alias, dataFolder, dialectBackend(settings.backend)));
    protectFolderFiles(dataFolder, settings.backend == DatabaseSettings::Backend::Sqlite ? settings.sqliteFile : QString());
    if (settings.backend == DatabaseSettings::Backend::Postgres)
        db->openPostgres(settings);
    else
        db->openSqlite(settings, mustExist);
    return db;
}

void Database::openSqlite(const DatabaseSettings &settings, bool mustExist)
{
    const QString file = settings.sqliteFile;
    const QString shown = QDir::toNativeSeparators(file);
    m_displayName = shown;
    const QFileInfo info(file);
    if (mustExist) {
        if (!info.exists())
            throw openError(QStringLiteral("ไม่พบแฟ้มฐานข้อมูล : %1").arg(shown));
        if (!info.isFile() || !info.isReadable())
            throw openError(QStringLiteral("ไม่สามารถอ่านแฟ้มฐานข้อมูล : %1").arg(shown));
    }
    checkWritable(file);
    if (mustExist) {
        // Look at the file read-only first, so that a file that is not ours is
        // never touched by the journal settings below. A hot journal needs a
        // connection that may write, which rolls it back on its first read;
        // the read itself writes nothing else.
        const QString probeName = m_connectionName + QStringLiteral("#probe");
        bool isOurs = false;
        {
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), probeName);
            probe.setDatabaseName(file);
            probe.setConnectOptions(QStringLiteral("%1QSQLITE_BUSY_TIMEOUT=%2")
                                        .arg(hasHotJournal(file) ? QString() : QStringLiteral("QSQLITE_OPEN_READONLY;"))
                                        .arg(g_lockTimeoutMs));
            if (probe.open()) {
                QSqlQuery q(probe);
                isOurs = q.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = 'person_sys'"))
                    && q.next() && q.value(0).toInt() == 1;
            }
            probe.close();
        }
        QSqlDatabase::removeDatabase(probeName);
        if (!isOurs)
            throw openError(QStringLiteral("แฟ้ม %1 ไม่ใช่ฐานข้อมูลของโปรแกรม หรือแฟ้มเสียหาย").arg(shown));
        pauseAt(QStringLiteral("probed"));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_lockTimeoutMs));
    if (!db.open())
        throw openError(QStringLiteral("ไม่สามารถเปิดแฟ้มฐานข้อมูล %1 : %2").arg(shown, db.lastError().text()));
    pauseAt(QStringLiteral("opened"));
    // WAL lets readers go on while one workstation writes (a rollback journal
    // on a network share); FULL makes a committed save survive a power cut.
    // A folder made by this program is in its mode already, so this changes
    // nothing on the file.
    exec(db, QStringLiteral("PRAGMA journal_mode=%1").arg(JournalModeChoice::pragmaValue(
                 JournalModeChoice::forFolder(QFileInfo(file).absolutePath()))));
    exec(db, QStringLiteral("PRAGMA synchronous=FULL"));
    pauseAt(QStringLiteral("journal set"));
    if (SqliteDirect::registerThaiCollation(*this, m_dialect->thaiCollationName()))
        m_dialect->setThaiCollation(m_dialect->thaiCollationName());
}

void Database::openPostgres(const DatabaseSettings &settings)
{
    m_displayName = QStringLiteral("%1:%2/%3").arg(settings.host).arg(settings.port).arg(settings.database);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    db.setHostName(settings.host);
    db.setPort(settings.port);
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setConnectOptions(settings.postgresOptions());
    if (!db.open())
        throw openError(QStringLiteral("ไม่สามารถเชื่อมต่อฐานข้อมูล %1 : %2").arg(m_displayName, db.lastError().text()));
    exec(db, QStringLiteral("SET lock_timeout = %1").arg(g_lockTimeoutMs));
    exec(db, QStringLiteral("SET client_encoding = 'UTF8'"));
    // A server built without ICU has no Thai collation: its lists are then
    // ordered in the program.
    QSqlQuery thai(db);
    if (thai.exec(m_dialect->thaiCollationCheckStatement()) && thai.next() && thai.value(0).toInt() > 0)
        m_dialect->setThaiCollation(m_dialect->thaiCollationName());
}

void Database::hold(ConnectionHolder *holder) const
{
    if (m_holder && m_holder != holder)
        releaseHolder();
    m_holder = holder;
}

void Database::forget(ConnectionHolder *holder) const
{
    if (m_holder == holder)
        m_holder = nullptr;
}

void Database::releaseHolder() const
{
    ConnectionHolder *holder = std::exchange(m_holder, nullptr);
    holder->release();
}
