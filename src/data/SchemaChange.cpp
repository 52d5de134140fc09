/*
 * Turns names from the schema description into DDL and runs it only where the database differs.
 * Creating a table and adding a column look at what the connection reports first and return false
 * when there is nothing to do. An index is compared by table and column list, so one that differs
 * is dropped and built again. A name missing from the description throws DbError once the
 * description has to be read.
 */
#include "data/SchemaChange.h"

#include "data/Schema.h"
#include "data/Sql.h"

#include <QSqlRecord>

namespace {

const Table &describedTable(const QString &name)
{
    const Table *t = Schema::table(name);
    if (!t)
        throw DbError(DbError::Kind::Other, QStringLiteral("schema step names an undescribed table %1").arg(name));
    return *t;
}

const IndexDef &describedIndex(const QString &name)
{
    for (const IndexDef &i : Schema::indexes())
        if (i.name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(DbError::Kind::Other, QStringLiteral("schema step names an undescribed index %1").arg(name));
}

bool hasTable(const Database &db, const QString &name)
{
    return db.connection().tables().contains(name, Qt::CaseInsensitive);
}

// Lets two column lists be compared with ==, which minds case; the order is kept because it
// matters in an index.
QStringList lower(const QStringList &names)
{
    QStringList l;
    for (const QString &n : names)
        l << n.toLower();
    return l;
}

}

QString SchemaChange::createTableStatement(const SqlDialect &dialect, const QString &name)
{
    const Table &table = describedTable(name);
    QStringList defs;
    for (const Column &c : table.columns)
        defs << Schema::quoted(c.name) + QLatin1Char(' ') + dialect.columnDefinition(c);
    // For other tables rowKey stays a plain column, and the database does not enforce it as a
    // primary key.
    if (table.keyIsPrimary)
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(table.rowKey);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, defs.join(QStringLiteral(", ")));
}

bool SchemaChange::createTable(const QString &table) const
{
    // Tested before the description is read, so a table already there returns false even if Schema
    // does not describe it.
    if (hasTable(m_db, table))
        return false;
    Sql(m_db, createTableStatement(m_db.dialect(), table)).exec();
    return true;
}

bool SchemaChange::addColumn(const QString &table, const QString &column) const
{
    const Column *c = describedTable(table).column(column);
    if (!c)
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("schema step names an undescribed column %1.%2").arg(table, column));
    // QSqlRecord::indexOf ignores case and gives -1 for a column the table lacks.
    if (m_db.connection().record(table).indexOf(column) >= 0)
        return false;
    Sql(m_db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                  .arg(table, Schema::quoted(c->name), m_db.dialect().columnDefinition(*c)))
        .exec();
    return true;
}

bool SchemaChange::buildIndex(const QString &name) const
{
    if (indexMatches(m_db, name))
        return false;
    const IndexDef &index = describedIndex(name);
    // Reached only when the index is absent or differs; an old one must go first, as its name
    // would clash with the CREATE INDEX below.
    if (!presentIndex(m_db, name).columns.isEmpty())
        Sql(m_db, QStringLiteral("DROP INDEX %1").arg(index.name)).exec();
    QStringList cols;
    for (const QString &c : index.columns)
        cols << Schema::quoted(c);
    Sql(m_db, QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(index.name, index.table, cols.join(QStringLiteral(", "))))
        .exec();
    return true;
}

void SchemaChange::buildIndexes(const QStringList &names) const
{
    for (const QString &name : names)
        buildIndex(name);
}

SchemaChange::PresentIndex SchemaChange::presentIndex(const Database &db, const QString &name)
{
    PresentIndex present;
    Sql q(db, db.dialect().indexColumnsStatement());
    q.bind("pname", name).exec();
    while (q.next()) {
        present.table = q.string(QStringLiteral("tbl"));
        present.columns << q.string(QStringLiteral("col"));
    }
    return present;
}

bool SchemaChange::indexMatches(const Database &db, const QString &name)
{
    const IndexDef &index = describedIndex(name);
    // An absent index comes back with an empty table name and so fails the comparison. Columns (a,
    // b) do not match (b, a).
    const PresentIndex present = presentIndex(db, name);
    return present.table.compare(index.table, Qt::CaseInsensitive) == 0
        && lower(present.columns) == lower(index.columns);
}
