#pragma once

#include "data/Database.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

class Sql;

// Writes many rows of one table, for the generators (day tables, pay periods,
// demo data). The caller opens the Transaction; rows are given as values in the
// order of the columns named at construction (QString, double, int, QDate,
// QTime or a null QVariant). Texts are cut to their column's width like every
// other store. finish() writes what is still buffered; it is also called by
// the destructor, which swallows errors, so call it yourself before commit.
class BulkInsert
{
public:
    BulkInsert(const Database &db, const QString &table, const QStringList &columns);
    ~BulkInsert();
    BulkInsert(const BulkInsert &) = delete;
    BulkInsert &operator=(const BulkInsert &) = delete;

    void add(const QVariantList &row);
    void finish();
    int rowsWritten() const { return m_written; }

private:
    const Database &m_db;
    QString m_table;
    QStringList m_columns;
    std::unique_ptr<Sql> m_statement;
    int m_written = 0;
};
