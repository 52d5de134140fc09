#pragma once

#include "data/DbError.h"
#include "data/Schema.h"

#include <QSqlError>
#include <QVariant>
#include <memory>

// What differs between the two database backends, behind one small interface:
// column types of the schema, how a writing transaction starts, how dates and
// times travel, and how the engine's errors are classified.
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

    static std::unique_ptr<SqlDialect> create(Backend backend);
};
