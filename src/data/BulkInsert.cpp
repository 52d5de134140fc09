#include "data/BulkInsert.h"

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/Sql.h"

#include "data/PostgresDirect.h"
#include "data/SqliteDirect.h"

#include <algorithm>

namespace {

// How one column's values are stored: texts are cut to the width (0: no limit).
struct ColumnPlan
{
    QString name;
    int width = 0;
};

QList<ColumnPlan> planColumns(const QString &tableName, const QStringList &columns)
{
    const Table *table = Schema::table(tableName);
    if (!table)
        throw DbError(DbError::Kind::Other, QStringLiteral("Unknown table: %1").arg(tableName));
    QList<ColumnPlan> plan;
    for (const QString &name : columns) {
        const Column *c = table->column(name);
        if (!c)
            throw DbError(DbError::Kind::Other, QStringLiteral("Unknown column: %1.%2").arg(tableName, name));
        plan.append({c->name, c->isText() ? c->width : 0});
    }
    return plan;
}

QString insertHead(const QString &table, const QList<ColumnPlan> &plan)
{
    QStringList names;
    for (const ColumnPlan &c : plan)
        names << Schema::quoted(c.name);
    return QStringLiteral("insert into %1 (%2) values ").arg(table, names.join(QStringLiteral(", ")));
}

}

class BulkInsert::Writer
{
public:
    virtual ~Writer() = default;
    // Each returns how many rows it handed to the database.
    virtual int add(const QVariantList &row) = 0;
    virtual int finish() = 0;
};

namespace {

// Multi-row inserts through Sql: a statement of many rows is prepared once and
// run for every full group; the last, shorter group gets a statement of its own.
class StatementWriter : public BulkInsert::Writer
{
public:
    StatementWriter(const Database &db, const QString &table, QList<ColumnPlan> plan, int maxParameters)
        : m_db(db), m_head(insertHead(table, plan)), m_plan(std::move(plan))
    {
        const int columns = std::max<int>(1, int(m_plan.size()));
        m_rowsPerStatement = std::clamp(maxParameters / columns, 1, 100);
        for (int r = 0; r < m_rowsPerStatement; ++r)
            for (int c = 0; c < columns; ++c)
                m_names << QStringLiteral(":r%1c%2").arg(r).arg(c);
    }

    int add(const QVariantList &row) override
    {
        QVariantList stored = row;
        for (int c = 0; c < stored.size(); ++c)
            if (stored[c].typeId() == QMetaType::QString) {
                const QString &text = *static_cast<const QString *>(stored[c].constData());
                const qsizetype n = SqliteDirect::fittingLength(text, m_plan[c].width);
                if (n < text.size())
                    stored[c] = text.left(n);
            }
        m_pending.append(std::move(stored));
        if (m_pending.size() < m_rowsPerStatement)
            return 0;
        if (!m_full)
            m_full = statement(m_rowsPerStatement);
        return write(*m_full);
    }

    int finish() override
    {
        if (m_pending.isEmpty())
            return 0;
        const std::unique_ptr<Sql> rest = statement(int(m_pending.size()));
        return write(*rest);
    }

private:
    std::unique_ptr<Sql> statement(int rows) const
    {
        const int columns = int(m_plan.size());
        QStringList tuples;
        for (int r = 0; r < rows; ++r)
            tuples << QLatin1Char('(') + m_names.mid(r * columns, columns).join(QStringLiteral(", "))
                    + QLatin1Char(')');
        auto sql = std::make_unique<Sql>(m_db);
        sql->add(m_head + tuples.join(QStringLiteral(", ")));
        return sql;
    }

    int write(Sql &sql)
    {
        const int columns = int(m_plan.size());
        for (int r = 0; r < m_pending.size(); ++r)
            for (int c = 0; c < columns; ++c)
                sql.bind(m_names[r * columns + c], m_pending[r][c]);
        const int rows = int(m_pending.size());
        m_pending.clear();
        sql.exec();
        return rows;
    }

    const Database &m_db;
    QString m_head;
    QList<ColumnPlan> m_plan;
    int m_rowsPerStatement = 1;
    QStringList m_names; // :r<row>c<column>, row by row
    QList<QVariantList> m_pending;
    std::unique_ptr<Sql> m_full;
};

// One prepared statement on the driver's own connection, each value bound by
// position from the row as given.
class SqliteWriter : public BulkInsert::Writer
{
public:
    SqliteWriter(const Database &db, sqlite3 *handle, const QString &table, QList<ColumnPlan> plan)
        : m_plan(std::move(plan)), m_statement(db, handle, insertHead(table, m_plan) + marks(int(m_plan.size())))
    {
    }

    int add(const QVariantList &row) override
    {
        for (int c = 0; c < m_plan.size(); ++c)
            m_statement.bind(c + 1, row[c], m_plan[c].width);
        m_statement.step();
        m_statement.reset();
        return 1;
    }

    int finish() override { return 0; }

private:
    static QString marks(int n)
    {
        QStringList m;
        for (int i = 0; i < n; ++i)
            m << QStringLiteral("?");
        return QLatin1Char('(') + m.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    QList<ColumnPlan> m_plan;
    SqliteDirect::Statement m_statement;
};

// PostgreSQL's COPY on the driver's own connection: a block of rows in one
// message, each value as text, where Qt would bind every value by name.
class CopyWriter : public BulkInsert::Writer
{
public:
    CopyWriter(const Database &db, const QString &table, const QList<ColumnPlan> &plan)
        : m_copy(db, table, names(plan), widths(plan))
    {
    }

    int add(const QVariantList &row) override { return m_copy.add(row); }
    int finish() override { return m_copy.finish(); }

private:
    static QStringList names(const QList<ColumnPlan> &plan)
    {
        QStringList n;
        for (const ColumnPlan &c : plan)
            n << c.name;
        return n;
    }
    static QList<int> widths(const QList<ColumnPlan> &plan)
    {
        QList<int> w;
        for (const ColumnPlan &c : plan)
            w << c.width;
        return w;
    }

    PostgresDirect::CopyIn m_copy;
};

std::unique_ptr<BulkInsert::Writer> makeWriter(const Database &db, const QString &table, QList<ColumnPlan> plan)
{
    if (db.backend() == SqlDialect::Backend::Sqlite) {
        if (sqlite3 *handle = SqliteDirect::handle(db))
            return std::make_unique<SqliteWriter>(db, handle, table, std::move(plan));
        // Older SQLite libraries allow 999 parameters in one statement.
        return std::make_unique<StatementWriter>(db, table, std::move(plan), 999);
    }
    if (PostgresDirect::handle(db))
        return std::make_unique<CopyWriter>(db, table, plan);
    return std::make_unique<StatementWriter>(db, table, std::move(plan), 4000);
}

}

BulkInsert::BulkInsert(const Database &db, const QString &table, const QStringList &columns)
    : m_table(table), m_columnCount(int(columns.size()))
{
    m_writer = makeWriter(db, table, planColumns(table, columns));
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
    if (row.size() != m_columnCount)
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("%1: %2 values for %3 columns").arg(m_table).arg(row.size()).arg(m_columnCount));
    m_written += m_writer->add(row);
}

void BulkInsert::finish()
{
    m_written += m_writer->finish();
}
