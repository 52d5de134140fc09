#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct pg_conn;

// The libpq connection under Qt's PostgreSQL driver, for the bulk writes that
// go through the server's COPY: one COPY ... FROM STDIN carries thousands of
// rows in a few messages where Qt's statements bind every value by name. Used
// only between Qt's statements (the connection idle or in a transaction, no
// result pending); elsewhere handle() is null and multi-row inserts are used.
namespace PostgresDirect {

// Whether this build writes through libpq at all.
bool built();
// The connection, or null when COPY cannot be used on it now.
pg_conn *handle(const Database &db);

// Rows for a table's columns, written by COPY ... FROM STDIN in text format
// inside the caller's transaction. Rows are gathered into blocks; the first
// full block starts the COPY and each further one is sent into it while the
// server takes in the last, so building rows and storing them overlap. The
// COPY holds the connection: any other statement on it (Sql, Transaction)
// first ends it, and a later block starts another. Values are written as Sql
// stores them: texts cut to their width, dates as yyyy-MM-dd, times as
// HH:mm:ss, numbers exactly (the shortest text that reads back as the same
// double); null QStrings, invalid dates and times as NULL. An error of the
// server surfaces when the COPY ends (finish(), or the next statement) as a
// DbError classified like a statement's, and leaves the transaction to be
// rolled back.
class CopyIn : public Database::ConnectionHolder
{
public:
    CopyIn(const Database &db, const QString &table, const QStringList &columns, QList<int> widths);
    ~CopyIn() override;
    CopyIn(const CopyIn &) = delete;
    CopyIn &operator=(const CopyIn &) = delete;

    // Each returns how many rows it handed to the server.
    int add(const QVariantList &row);
    // Sends what is left and ends the COPY: every row added is then stored.
    int finish();

    void release() override;

    // One value in COPY's text format, escaped, appended to `out`.
    static void appendValue(QByteArray &out, const QVariant &value, int width);

private:
    int send();
    void end();
    [[noreturn]] void fail(const QString &message, const QString &state) const;

    const Database &m_db;
    pg_conn *m_connection = nullptr; // while the COPY is open
    QByteArray m_statement;
    QList<int> m_widths;
    QByteArray m_buffer;
    int m_pending = 0;
};

}
