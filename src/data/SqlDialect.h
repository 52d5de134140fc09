#pragma once

#include "data/DbError.h"
#include "data/Schema.h"

#include <QSqlError>
#include <QVariant>
#include <memory>

// What differs between the two database backends, behind one small interface:
// column types of the schema, how a writing transaction starts, how dates and
// times travel, how the engine's errors are classified, and how the
// connection orders Thai text.
class SqlDialect
{
public:
    enum class Backend { Sqlite, Postgres };

    virtual ~SqlDialect() = default;

    virtual Backend backend() const = 0;
    virtual QString driverName() const = 0;
    virtual QString columnDefinition(const Column &column) const = 0;
    // The statement that starts a transaction that will write.
    virtual QString beginStatement() const = 0;
    // The statement that, inside a writing transaction, keeps every other
    // writer of the table waiting until the transaction ends, so that a check
    // for an existing row and the write that relies on it cannot interleave
    // with another workstation's. Empty where the writing transaction already
    // holds the only write lock of the database.
    virtual QString serializeWritersStatement(const QString &table) const = 0;
    // The statement that, inside a writing transaction, takes the table lock
    // that writing rows of it needs (and nothing more), so that a wait for
    // another workstation's table lock runs out on this statement alone.
    // Empty where the writing transaction already holds it.
    virtual QString tableWriteLockStatement(const QString &table) const = 0;
    // What ends a select of one row to keep that row locked to the
    // transaction; empty where the writing transaction already excludes every
    // other writer.
    virtual QString rowLockClause() const = 0;
    // A value as it is bound to a statement of this backend.
    virtual QVariant toDatabase(const QVariant &value) const = 0;
    virtual DbError classify(const QSqlError &error, const QString &statement) const = 0;
    // A select of one value that changes whenever another connection may have
    // committed a change since it was last read.
    virtual QString changeStampStatement() const = 0;
    // A select of the names of the indexes that the database holds.
    virtual QString indexNamesStatement() const = 0;
    // A select of the table ("tbl") and the columns ("col", in their order)
    // of the index named by :pname; no row when there is no such index.
    virtual QString indexColumnsStatement() const = 0;

    // A column of an order by, followed by the collation that orders it as
    // Thai text (ThaiOrder) where the connection has one; the bare column
    // where it has none, and the rows are then ordered in the program (Sql).
    QString thaiOrder(const QString &column) const;
    bool ordersThai() const { return !m_thaiCollation.isEmpty(); }
    // Set once when the connection opens, after it has looked for (or
    // registered) a Thai collation; empty when there is none.
    void setThaiCollation(const QString &collation) { m_thaiCollation = collation; }
    // The name of the Thai collation of this backend, as a collate clause
    // writes it, and the statement that tells whether the server holds it
    // (empty where the program registers it on the connection itself).
    virtual QString thaiCollationName() const = 0;
    virtual QString thaiCollationCheckStatement() const = 0;

    static std::unique_ptr<SqlDialect> create(Backend backend);

private:
    QString m_thaiCollation;
};
