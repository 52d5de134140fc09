#include "data/BulkInsert.h"

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/Sql.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QTime>
#include <algorithm>
#include <vector>

#ifdef QS_SQLITE_DIRECT
#include <sqlite3.h>
#endif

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

// The number of UTF-16 units of a text that fit its column, never splitting a
// surrogate pair.
qsizetype fittingLength(const QString &text, int width)
{
    if (width <= 0 || text.size() <= width)
        return text.size();
    qsizetype n = width;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return n;
}

bool isNullValue(const QVariant &v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString *>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray *>(v.constData())->isNull();
    case QMetaType::QDate: return !static_cast<const QDate *>(v.constData())->isValid();
    case QMetaType::QTime: return !static_cast<const QTime *>(v.constData())->isValid();
    default: return false;
    }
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
                const qsizetype n = fittingLength(text, m_plan[c].width);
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

#ifdef QS_SQLITE_DIRECT

// The SQLite connection under Qt's driver, when the driver uses the library
// we link (the same build, by its source id); otherwise null.
sqlite3 *directHandle(const Database &db)
{
    const QVariant handle = db.connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.constData());
    if (!raw)
        return nullptr;
    Sql version(db, QStringLiteral("select sqlite_source_id() as source_id"));
    version.exec();
    if (!version.next() || version.string(QStringLiteral("source_id")) != QLatin1String(sqlite3_sourceid()))
        return nullptr;
    return raw;
}

// One prepared statement on the driver's own connection, each value bound by
// position from the row as given: texts as UTF-8 from a buffer kept per column,
// dates and times written as ISO digits without going through a formatter.
class SqliteWriter : public BulkInsert::Writer
{
public:
    SqliteWriter(const Database &db, sqlite3 *handle, const QString &table, QList<ColumnPlan> plan)
        : m_db(db), m_handle(handle), m_plan(std::move(plan)), m_buffers(m_plan.size())
    {
        m_text = insertHead(table, m_plan);
        QStringList marks;
        for (int i = 0; i < m_plan.size(); ++i)
            marks << QStringLiteral("?");
        m_text += QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        const QByteArray utf8 = m_text.toUtf8();
        if (sqlite3_prepare_v3(m_handle, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &m_statement,
                               nullptr)
            != SQLITE_OK)
            throw failure();
    }

    ~SqliteWriter() override { sqlite3_finalize(m_statement); }

    int add(const QVariantList &row) override
    {
        for (int c = 0; c < m_plan.size(); ++c)
            if (bind(c, row[c]) != SQLITE_OK)
                throw failure();
        const int rc = sqlite3_step(m_statement);
        if (rc != SQLITE_DONE) {
            const DbError error = failure();
            sqlite3_reset(m_statement);
            throw error;
        }
        sqlite3_reset(m_statement);
        return 1;
    }

    int finish() override { return 0; }

private:
    int bind(int c, const QVariant &v)
    {
        const int at = c + 1;
        if (isNullValue(v))
            return sqlite3_bind_null(m_statement, at);
        switch (v.typeId()) {
        case QMetaType::QString: {
            const QString &text = *static_cast<const QString *>(v.constData());
            return bindUtf8(c, text.utf16(), fittingLength(text, m_plan[c].width));
        }
        case QMetaType::Double:
        case QMetaType::Float: return sqlite3_bind_double(m_statement, at, v.toDouble());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Bool: return sqlite3_bind_int64(m_statement, at, v.toLongLong());
        case QMetaType::QDate: return bindDate(c, *static_cast<const QDate *>(v.constData()));
        case QMetaType::QTime: return bindTime(c, *static_cast<const QTime *>(v.constData()));
        case QMetaType::QByteArray: {
            const QByteArray &bytes = *static_cast<const QByteArray *>(v.constData());
            return sqlite3_bind_blob(m_statement, at, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        }
        default: {
            const QString text = m_db.dialect().toDatabase(v).toString();
            return bindUtf8(c, text.utf16(), fittingLength(text, m_plan[c].width));
        }
        }
    }

    // SQLite stores UTF-8: converting here into a buffer that lives until the
    // row is written costs no allocation once the buffer has grown.
    int bindUtf8(int c, const ushort *s, qsizetype n)
    {
        std::vector<char> &buffer = m_buffers[c];
        if (buffer.size() < size_t(n) * 3 + 1)
            buffer.resize(size_t(n) * 3 + 1);
        char *d = buffer.data();
        for (qsizetype i = 0; i < n; ++i) {
            char32_t u = s[i];
            if (u < 0x80) {
                *d++ = char(u);
                continue;
            }
            if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (s[++i] - 0xDC00);
                *d++ = char(0xF0 | (u >> 18));
                *d++ = char(0x80 | ((u >> 12) & 0x3F));
                *d++ = char(0x80 | ((u >> 6) & 0x3F));
                *d++ = char(0x80 | (u & 0x3F));
                continue;
            }
            if (u >= 0xD800 && u <= 0xDFFF)
                u = 0xFFFD; // a lone half of a pair
            if (u < 0x800) {
                *d++ = char(0xC0 | (u >> 6));
            } else {
                *d++ = char(0xE0 | (u >> 12));
                *d++ = char(0x80 | ((u >> 6) & 0x3F));
            }
            *d++ = char(0x80 | (u & 0x3F));
        }
        return sqlite3_bind_text(m_statement, c + 1, buffer.data(), int(d - buffer.data()), SQLITE_STATIC);
    }

    static char *digits(char *d, int value, int width)
    {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            d[i] = char('0' + value % 10);
        return d + width;
    }

    // yyyy-MM-dd, as every other store writes a date on SQLite.
    int bindDate(int c, const QDate &date)
    {
        const int year = date.year();
        if (year < 1 || year > 9999) {
            const QString text = date.toString(Qt::ISODate);
            return bindUtf8(c, text.utf16(), text.size());
        }
        std::vector<char> &buffer = m_buffers[c];
        buffer.resize(std::max<size_t>(buffer.size(), 10));
        char *d = digits(buffer.data(), year, 4);
        *d++ = '-';
        d = digits(d, date.month(), 2);
        *d++ = '-';
        digits(d, date.day(), 2);
        return sqlite3_bind_text(m_statement, c + 1, buffer.data(), 10, SQLITE_STATIC);
    }

    // HH:mm:ss.
    int bindTime(int c, const QTime &time)
    {
        std::vector<char> &buffer = m_buffers[c];
        buffer.resize(std::max<size_t>(buffer.size(), 8));
        char *d = digits(buffer.data(), time.hour(), 2);
        *d++ = ':';
        d = digits(d, time.minute(), 2);
        *d++ = ':';
        digits(d, time.second(), 2);
        return sqlite3_bind_text(m_statement, c + 1, buffer.data(), 8, SQLITE_STATIC);
    }

    // The engine's error, classified as every other statement's is.
    DbError failure() const
    {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
        const QSqlError error(message, message, QSqlError::StatementError,
                              QString::number(sqlite3_extended_errcode(m_handle)));
        return m_db.dialect().classify(error, m_text);
    }

    const Database &m_db;
    sqlite3 *m_handle;
    QList<ColumnPlan> m_plan;
    std::vector<std::vector<char>> m_buffers;
    QString m_text;
    sqlite3_stmt *m_statement = nullptr;
};

#endif

std::unique_ptr<BulkInsert::Writer> makeWriter(const Database &db, const QString &table, QList<ColumnPlan> plan)
{
    if (db.backend() == SqlDialect::Backend::Sqlite) {
#ifdef QS_SQLITE_DIRECT
        if (sqlite3 *handle = directHandle(db))
            return std::make_unique<SqliteWriter>(db, handle, table, std::move(plan));
#endif
        // Older SQLite libraries allow 999 parameters in one statement.
        return std::make_unique<StatementWriter>(db, table, std::move(plan), 999);
    }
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
