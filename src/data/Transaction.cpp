#include "data/Transaction.h"

#include "data/Schema.h"

#include <QSqlQuery>

namespace {

void run(const Database &db, const QString &statement)
{
    QSqlQuery q(db.connection());
    if (!q.exec(statement))
        throw db.dialect().classify(q.lastError(), statement);
}

}

Transaction::Transaction(const Database &db) : m_db(db)
{
    run(m_db, m_db.dialect().beginStatement());
    m_open = true;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    QSqlQuery q(m_db.connection());
    q.exec(QStringLiteral("ROLLBACK"));
}

void Transaction::lockTable(const QString &table)
{
    // The name goes into the statement's text: only the schema's own tables.
    const Table *known = Schema::table(table);
    if (!known)
        throw DbError(DbError::Kind::Other, QStringLiteral("unknown table: ") + table);
    const QString statement = m_db.dialect().tableWriteLockStatement(known->name);
    if (!statement.isEmpty())
        run(m_db, statement);
}

void Transaction::commit()
{
    run(m_db, QStringLiteral("COMMIT"));
    m_open = false;
}
