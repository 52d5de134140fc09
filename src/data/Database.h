#pragma once

#include "data/DatabaseSettings.h"
#include "data/SqlDialect.h"

#include <QSqlDatabase>
#include <functional>
#include <memory>

struct sqlite3;

// One open connection to the data folder's database, owned by one screen (or
// tool) and closed when it is destroyed. Every screen opens its own, named by
// its alias, so several screens and several workstations share the file.
class Database
{
public:
    // Opens the database of a data folder. A missing or unreadable folder or
    // file, or a file that is not a database, throws a DbError whose message
    // names it; nothing is written to the file in that case.
    static std::unique_ptr<Database> open(const QString &dataFolder, const QString &alias);
    // Creates the SQLite file (or connects to the configured server) for a new
    // data folder; the folder must exist.
    static std::unique_ptr<Database> create(const QString &dataFolder, const QString &alias);
    // Creates (or opens) an SQLite database in a file of its own name, for a
    // data folder's database that is built before it takes its real name.
    static std::unique_ptr<Database> createSqliteFile(const QString &dataFolder, const QString &file,
                                                      const QString &alias);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QSqlDatabase connection() const;
    const SqlDialect &dialect() const { return *m_dialect; }
    SqlDialect::Backend backend() const { return m_dialect->backend(); }
    QString alias() const { return m_alias; }
    QString dataFolder() const { return m_dataFolder; }
    // What the user is told the database is: the file, or server/database.
    QString displayName() const { return m_displayName; }

    // How long a statement waits for another connection's lock before it fails
    // as locked. Tests shorten it.
    // A value that differs from an earlier one when another connection may
    // have changed the data in between; null when the backend cannot tell
    // (then anything may have changed).
    QVariant changeStamp() const;

    // Orders Thai text in the program from here on, as a connection without a
    // Thai collation does (a server built without ICU); for tests.
    void orderThaiInProgram() { m_dialect->setThaiCollation({}); }

    static void setLockTimeoutMs(int ms);

    // Called at each moment of an SQLite opening ("probed", "opened",
    // "journal set"), for the tests that interrupt an opening there.
    using OpeningPause = std::function<void(const QString &moment)>;
    static void setOpeningPause(OpeningPause pause);
    static int lockTimeoutMs();

    // The SQLite connection under Qt's driver for the direct statements of
    // SqliteDirect, looked up and checked once per connection.
    struct DirectHandle
    {
        bool checked = false;
        sqlite3 *handle = nullptr;
    };
    DirectHandle &directHandle() const { return m_direct; }

    // A bulk write that keeps the connection between its rows (PostgreSQL's
    // COPY): it is ended before any other statement runs on the connection.
    class ConnectionHolder
    {
    public:
        virtual ~ConnectionHolder() = default;
        // Gives the connection back; a DbError when what it wrote failed.
        virtual void release() = 0;
    };
    // The holder from now on; one that held it before gives it back first.
    void hold(ConnectionHolder *holder) const;
    // Forgets the holder, when it is this one (it gave the connection back).
    void forget(ConnectionHolder *holder) const;
    // Called before a statement runs: the holder, if any, gives it back.
    void releaseConnection() const
    {
        if (m_holder)
            releaseHolder();
    }

private:
    Database(const QString &alias, const QString &dataFolder, SqlDialect::Backend backend);
    static std::unique_ptr<Database> connect(const QString &dataFolder, const QString &alias, bool mustExist);
    static std::unique_ptr<Database> connect(const QString &dataFolder, const DatabaseSettings &settings,
                                             const QString &alias, bool mustExist);
    void openSqlite(const DatabaseSettings &settings, bool mustExist);
    void openPostgres(const DatabaseSettings &settings);

    QString m_connectionName;
    QString m_alias;
    QString m_dataFolder;
    QString m_displayName;
    std::unique_ptr<SqlDialect> m_dialect;
    mutable DirectHandle m_direct;
    void releaseHolder() const;
    mutable ConnectionHolder *m_holder = nullptr;
};
