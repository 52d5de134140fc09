/*
 * Collects the column values a screen has read and compares them with the row as stored now.
 * checkUnchanged() locks first, then selects the listed columns and passes each pair to
 * sameValue(), so nothing can change between the comparison and the caller's write where the
 * backend gives lock statements.
 */
#include "data/RowAsRead.h"

#include "data/DbError.h"
#include "data/Sql.h"

#include <QStringList>

RowAsRead::RowAsRead(const QString &table, const QString &keyColumn, const QVariant &key)
    : m_table(table), m_keyColumn(keyColumn), m_key(key)
{
}

RowAsRead &RowAsRead::column(const QString &name, const QVariant &value)
{
    // A name given twice keeps its last value.
    m_values.insert(name, value);
    return *this;
}

RowAsRead &RowAsRead::columns(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_values.insert(it.key(), it.value());
    return *this;
}

bool RowAsRead::sameValue(ColumnType type, const QVariant &stored, const QVariant &asRead)
{
    switch (type) {
    // Compared exactly, without a tolerance. A null reads as 0 here and in the integer case, so
    // null and 0 count as the same.
    case ColumnType::Float: return stored.toDouble() == asRead.toDouble();
    case ColumnType::Integer:
    case ColumnType::SmallInt:
    case ColumnType::AutoId: return stored.toLongLong() == asRead.toLongLong();
    case ColumnType::Date: return Sql::toDate(stored) == Sql::toDate(asRead);
    case ColumnType::Time: return Sql::toTime(stored) == Sql::toTime(asRead);
    case ColumnType::Picture: return stored.toByteArray() == asRead.toByteArray();
    case ColumnType::Text:
    case ColumnType::Memo: break;
    }
    return stored.toString() == asRead.toString();
}

// The table lock is asked for on its own first, so that a wait that runs out
// there is a table lock and one that runs out on the row's select is a row
// lock: the engine gives both the same error code.
void RowAsRead::checkUnchanged(const Database &db) const
{
    if (isEmpty())
        return;
    const Table *table = Schema::table(m_table);
    if (!table)
        throw DbError(DbError::Kind::Other, QStringLiteral("Unknown table: %1").arg(m_table));
    const SqlDialect &dialect = db.dialect();
    // An empty statement means that the backend needs no table lock.
    if (const QString lock = dialect.tableWriteLockStatement(m_table); !lock.isEmpty())
        Sql(db, lock).exec();

    QStringList names;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        names << Schema::quoted(it.key());
    // With no columns listed the key is selected instead, so the row is still checked to exist.
    if (names.isEmpty())
        names << Schema::quoted(m_keyColumn);
    Sql q(db);
    q << QStringLiteral(" select ") + names.join(QStringLiteral(", ")) << QStringLiteral(" from ") + m_table
      << QStringLiteral(" where %1 =:pkey ").arg(Schema::quoted(m_keyColumn)) << dialect.rowLockClause();
    q.bind("pkey", m_key).exec();
    if (!q.next())
        throw DbError::deletedByOther(q.text());
    // The select was built by walking the same sorted map, so position `at` in the result belongs
    // to the map's current entry.
    int at = 0;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it, ++at) {
        const Column *c = table->column(it.key());
        // A column that the schema does not list is compared as text.
        const ColumnType type = c ? c->type : ColumnType::Text;
        if (!sameValue(type, q.value(at), it.value()))
            throw DbError::changedByOther(q.text());
    }
}
