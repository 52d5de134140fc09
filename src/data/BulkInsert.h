#pragma once

#include "data/Database.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

// Writes many rows of one table, for the generators (day tables, pay periods,
// demo data). The caller opens the Transaction; rows are given as values in the
// order of the columns named at construction (QString, double, int, QDate,
// QTime or a null QVariant). Texts are cut to their column's width like every
// other store. Rows may be held back and written several at a time, so an
// error can surface in a later add() or in finish(); finish() writes what is
// still buffered; it is also called by the destructor, which swallows errors,
// so call it yourself before commit. A BulkInsert must not outlive its
// Database.
class BulkInsert
{
public:
    BulkInsert(const Database &db, const QString &table, const QStringList &columns);
    ~BulkInsert();
    BulkInsert(const BulkInsert &) = delete;
    BulkInsert &operator=(const BulkInsert &) = delete;

    void add(const QVariantList &row);
    void finish();
    // Rows handed to the database so far.
    int rowsWritten() const { return m_written; }

    // How rows reach the database: straight through the SQLite library, or
    // as multi-row inserts through Sql (PostgreSQL, or an SQLite driver that
    // carries its own copy of the library).
    class Writer;

private:
    QString m_table;
    int m_columnCount = 0;
    std::unique_ptr<Writer> m_writer;
    int m_written = 0;
};
