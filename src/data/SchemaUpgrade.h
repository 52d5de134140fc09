#pragma once

#include "data/Database.h"

#include <QString>
#include <functional>

// Brings a data folder made by an earlier version of the program to this
// program's schema, safely: an SQLite folder is first copied whole beside its
// database (dat_payroll.abs.before-vN, kept), then every step after the
// folder's version runs in one writing transaction, so the folder is at its
// old version or at the new one, never between. A folder newer than the
// program is never written. On PostgreSQL no file can be copied: the caller
// has the user back the database up first and asks before it upgrades.
class SchemaUpgrade
{
public:
    // Reads the folder's version; writes nothing.
    explicit SchemaUpgrade(const Database &db);

    int folderVersion() const { return m_folderVersion; }
    static int programVersion();

    bool isNewer() const { return m_folderVersion > programVersion(); }
    bool isNeeded() const { return m_folderVersion < programVersion(); }
    // True on PostgreSQL, where the upgrade must be asked for after a backup.
    bool needsConfirmation() const;

    // The refusal of a folder newer than the program, naming both versions.
    QString newerMessage() const;
    // Throws the refusal (DbError) when the folder is newer than the program.
    void refuseNewer() const;
    // On PostgreSQL: that the database will be upgraded, and how to back it
    // up first.
    QString backupAdvice() const;

    struct Hooks
    {
        std::function<void()> beforeBackupCompletion; // the copy made, before it takes its name
        std::function<void(int)> beforeStep;          // before step N, inside the transaction
        std::function<void()> beforeCommit;
    };
    // Backs up (SQLite) and applies the steps; a save committed elsewhere
    // between the copy and the upgrade's lock makes the copy again, so the
    // copy holds everything the upgrade started from. A newer folder is refused and
    // a folder already at the program's version is left alone (both
    // rechecked inside the transaction, since another workstation may have
    // upgraded meanwhile). A lock that another workstation holds longer than
    // the lock timeout ends it with the program's lock message; nothing is
    // changed then. Returns what the user is told (empty when nothing was
    // done).
    QString apply(const Hooks &hooks = {});

    // The backup written by apply() (SQLite), empty otherwise.
    QString backupFile() const { return m_backupFile; }

private:
    QString writeBackup(const Hooks &hooks);
    QString doneMessage(int from) const;

    const Database &m_db;
    int m_folderVersion = 0;
    QString m_backupFile;
};
