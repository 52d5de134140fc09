#include "data/BulkInsert.h"

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/Sql.h"

BulkInsert::BulkInsert(const Database &db, const QString &table, const QStringList &columns)
    : m_db(db), m_table(table), m_columns(columns)
{
    QStringList names, params;
    for (const QString &c : columns) {
        names << Schema::quoted(c);
        params << QLatin1String(":p_") + c;
    }
    m_statement = std::make_unique<Sql>(db);
    m_statement->add(QStringLiteral("insert into %1 (%2) values (%3)")
                         .arg(table, names.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
}

BulkInsert::~BulkInsert()
{
    try {
        finish();
    } catch (...) {
    }
}

void BulkInsert::add(const QVariantList &row)
{
    if (row.size() != m_columns.size())
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("%1: %2 values for %3 columns").arg(m_table).arg(row.size()).arg(m_columns.size()),
                      m_statement->text());
    for (int i = 0; i < row.size(); ++i)
        m_statement->bind(QLatin1String(":p_") + m_columns[i], row[i]);
    m_statement->exec();
    ++m_written;
}

void BulkInsert::finish() {}
