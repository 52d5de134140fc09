#pragma once

#include "data/Database.h"
#include "data/DbError.h"

#include <QString>

// The two maintenance operations of a data folder's database, run by the
// engine that holds it. Compact gives back the room of deleted rows (SQLite
// VACUUM; on PostgreSQL VACUUM (ANALYZE)); repair checks the file and
// rebuilds every index, building those that are missing or cover other
// columns than the program's (SQLite integrity check and REINDEX; on PostgreSQL
// REINDEX of the database, or of each of our tables when the connected user
// may not reindex the whole database).
//
// Both run on a connection that has no statement or transaction open. While
// one runs, the other workstations' saves wait for it (up to their lock
// timeout, after which they are told to try again); when another workstation
// holds the database longer than this connection's lock timeout, the
// operation fails as locked and the database stays as it was. Every failure
// throws the classified DbError; nothing is asked of the user.
class DatabaseMaintenance
{
public:
    enum class Operation { Compact, Repair };

    explicit DatabaseMaintenance(const Database &db) : m_db(db) {}

    // Returns the compaction's log: on PostgreSQL each of our tables the
    // connected user may not vacuum (VACUUM passes over it with no more than
    // a notice), one a line; empty when everything was compacted.
    QString compact() const;
    // Returns the repair's log: what the check found, one problem a line,
    // empty when it found nothing. The lines are Thai; the engine's own text
    // follows in brackets.
    QString repair() const;

    // What the user is told when an operation failed: a lock as a request to
    // wait and try again, anything else with the engine's message.
    static QString failureMessage(Operation operation, const DbError &error);
    // The operation's name as the screen and the tool show it.
    static QString name(Operation operation);

private:
    QString compactPostgres() const;
    QStringList tablesNotVacuumable() const;
    QString repairSqlite() const;
    QString repairPostgres() const;
    QStringList integrityProblems() const;
    QStringList mendIndexes() const;
    QStringList mendIndexesInTransaction() const;

    const Database &m_db;
};
