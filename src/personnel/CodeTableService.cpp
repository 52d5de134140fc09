/*
 * Runs the list, insert, update and delete statements that a table's configuration holds as lines,
 * binding row values under the configured parameter names. Each method joins its lines into a
 * fresh Sql on the shared database, so the service keeps nothing between calls but two references,
 * and both the database and the configuration must outlive it. An edit takes two steps: asRead
 * captures the row as shown, and update compares that with the table before it writes.
 */
#include "personnel/CodeTableService.h"

#include "data/Schema.h"
#include "data/Sql.h"
#include "data/Transaction.h"

namespace {

Sql statement(const Database &db, const QStringList &lines)
{
    Sql sql(db);
    for (const QString &line : lines)
        sql << line;
    return sql;
}

}

CodeTableService::CodeTableService(const Database &db, const CodeTableConfig &config) : m_db(db), m_config(config)
{
}

QList<CodeTableRow> CodeTableService::list() const
{
    // When the schema has no such table or gives no id column, idColumn stays empty and the rows
    // keep a null id.
    const Table *table = Schema::table(m_config.table);
    const QString idColumn = table ? table->autoIdColumn() : QString();
    Sql sql = statement(m_db, m_config.listLines);
    sql.exec();
    QList<CodeTableRow> rows;
    while (sql.next()) {
        CodeTableRow row;
        row.code = sql.string(m_config.code.column);
        row.name = sql.string(m_config.name.column);
        if (m_config.third)
            row.third = sql.string(m_config.third->column);
        if (!idColumn.isEmpty())
            row.id = sql.value(idColumn);
        rows.append(row);
    }
    return rows;
}

bool CodeTableService::hasCodeStartingWith(const QString &prefix) const
{
    Sql sql = statement(m_db, m_config.listLines);
    sql.exec();
    // Comparing here rather than in SQL keeps % and _ in the typed text ordinary characters. "A"
    // matches "AB1" but not "ab1"; an empty prefix matches the first row.
    while (sql.next())
        if (sql.string(m_config.code.column).startsWith(prefix, Qt::CaseSensitive))
            return true;
    return false;
}

void CodeTableService::bindRow(Sql &sql, const CodeTableRow &row) const
{
    sql.bind(m_config.code.parameter, row.code);
    sql.bind(m_config.name.parameter, row.name);
    if (m_config.third)
        sql.bind(m_config.third->parameter, row.third);
}

void CodeTableService::insert(const CodeTableRow &row) const
{
    Sql sql = statement(m_db, m_config.insertLines);
    bindRow(sql, row);
    sql.exec();
}

RowAsRead CodeTableService::asRead(const CodeTableRow &shown) const
{
    RowAsRead row(m_config.table, m_config.code.column, shown.code);
    row.column(m_config.code.column, shown.code).column(m_config.name.column, shown.name);
    if (m_config.third)
        row.column(m_config.third->column, shown.third);
    return row;
}

void CodeTableService::update(const CodeTableRow &row, const QString &oldCode, const RowAsRead &asRead) const
{
    Transaction tx(m_db);
    // The check must precede the write: afterwards the row would hold the new values and no longer
    // match what was read.
    asRead.checkUnchanged(m_db);
    Sql sql = statement(m_db, m_config.updateLines);
    bindRow(sql, row);
    if (!m_config.oldCodeParameter.isEmpty())
        sql.bind(m_config.oldCodeParameter, oldCode);
    sql.execOneRow();
    // Renaming 01 to 02 binds 02 as the code and 01 as the old code in each follow-up statement;
    // an edit that keeps 01 skips them. If one throws, commit is not reached.
    if (!m_config.oldCodeParameter.isEmpty() && row.code != oldCode)
        for (const QStringList &lines : m_config.renameLines) {
            Sql follow = statement(m_db, lines);
            follow.bind(m_config.code.parameter, row.code).bind(m_config.oldCodeParameter, oldCode).exec();
        }
    tx.commit();
}

void CodeTableService::remove(const QString &code) const
{
    Sql sql = statement(m_db, m_config.deleteLines);
    sql.bind(m_config.code.parameter, code);
    sql.exec();
}
