#pragma once

#include "data/DbError.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <vector>

class Database;
struct sqlite3;
struct sqlite3_stmt;

// Statements run straight on the SQLite connection under Qt's driver, for the
// paths that many rows go through (bulk inserts, list reads), where Qt's
// statement would convert every column of every row into a QVariant. Only
// used where the driver runs on the very SQLite library we link (checked
// once per connection); elsewhere handle() is null and Qt's statements are
// used.
namespace SqliteDirect {

// The connection's handle, or null when the direct path is not available.
sqlite3 *handle(const Database &db);

// Registers the collation of that name on the connection, ordering texts as
// ThaiOrder does; false where the direct path is not available.
bool registerThaiCollation(const Database &db, const QString &name);

// The number of UTF-16 units of a text that fit a column of `width`
// characters (0: no limit), never splitting a surrogate pair.
qsizetype fittingLength(const QString &text, int width);

// One prepared statement on a direct handle. Values are bound as Sql stores
// them: texts as UTF-8 cut to their width, dates as yyyy-MM-dd, times as
// HH:mm:ss; null QStrings, invalid dates and times as NULL. Columns are read
// as Qt's driver returns them.
class Statement
{
public:
    Statement(const Database &db, sqlite3 *handle, const QString &text);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    int parameterCount() const;
    // 0 when the statement has no parameter of that name (with its colon).
    int parameterIndex(const QString &name) const;
    void bind(int position, const QVariant &value, int width = 0);
    // Runs the statement to its next row; false once it has none (then it is
    // reset, so that it holds no read lock).
    bool step();
    void reset();
    int changes() const;
    qlonglong lastInsertId() const;

    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    QVariant value(int column) const;
    QString string(int column) const;
    double number(int column) const;
    int integer(int column) const;
    QDate date(int column) const;
    QTime time(int column) const;

    const QString &text() const { return m_text; }

private:
    [[noreturn]] void fail() const;
    int bindText(int position, const ushort *s, qsizetype n);

    const Database &m_db;
    sqlite3 *m_handle;
    sqlite3_stmt *m_statement = nullptr;
    QString m_text;
    std::vector<std::vector<char>> m_buffers; // per parameter, alive until the statement runs
    bool m_done = false;
};

}
