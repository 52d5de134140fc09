#pragma once

#include "data/Database.h"

// A scoped database transaction: begun on construction (a writing one, so a
// second writer is refused at once), rolled back on destruction unless
// commit() was reached. A save has one commit path, and any exception on the
// way leaves nothing written.
class Transaction
{
public:
    explicit Transaction(const Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Keeps other writers of a table of the schema out until this
    // transaction ends: a check-then-write (is the day already made?) cannot
    // be passed by two workstations at once. Waits for the lock as long as
    // any statement does; an unknown table throws.
    void lockTable(const QString &table);

    void commit();

private:
    const Database &m_db;
    bool m_open = false;
};
