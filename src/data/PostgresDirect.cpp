/*
 * Turns rows of QVariants into COPY text and streams them over the connection that Qt's driver
 * already has open. add() formats into a buffer, send() opens the COPY when none is open and
 * passes the buffer on, and end() closes it and reads the server's verdict. While m_connection is
 * set, the COPY is open and the Database holds this object, so that other statements can have it
 * ended through release(). Rows still in the buffer belong to no COPY yet and are lost unless
 * finish() is called.
 */
#include "data/PostgresDirect.h"

#include "data/BoundNull.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Schema.h"
#include "data/SqliteDirect.h"

#include <QDate>
#include <QLibrary>
#include <QSqlDriver>
#include <QSqlError>
#include <QTime>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

#ifdef QS_PG_DIRECT
#include <libpq-fe.h>
#endif

namespace PostgresDirect {

namespace {

// COPY's text format gives a backslash, a tab, a line feed and a carriage
// return a meaning of their own; they are written as escapes.
void appendEscaped(QByteArray &out, const char *s, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        const char c = s[i];
        switch (c) {
        case '\\': out.append("\\\\", 2); break;
        case '\t': out.append("\\t", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        default: out.append(c);
        }
    }
}

// UTF-8 (the connection's encoding) straight into the block, escaped.
void appendText(QByteArray &out, const QString &text, int width)
{
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = SqliteDirect::fittingLength(text, width);
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = s[i];
        if (u < 0x80) {
            const char c = char(u);
            if (c == '\\' || c == '\t' || c == '\n' || c == '\r')
                appendEscaped(out, &c, 1);
            else
                out.append(c);
            continue;
        }
        char d[4];
        int k = 0;
        // A surrogate pair makes one four-byte character: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600, written F0 9F 98 80. The test i + 1 < n keeps the look ahead inside the
        // fitted length, and ++i consumes the second half.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (s[++i] - 0xDC00);
            d[k++] = char(0xF0 | (u >> 18));
            d[k++] = char(0x80 | ((u >> 12) & 0x3F));
            d[k++] = char(0x80 | ((u >> 6) & 0x3F));
        } else {
            if (u >= 0xD800 && u <= 0xDFFF)
                u = 0xFFFD; // a lone half of a pair
            // Two bytes below 0x800, three from there on: the Thai letter U+0E01 becomes E0 B8 81.
            // The last byte is the same for all lengths and is added after the branches.
            if (u < 0x800) {
                d[k++] = char(0xC0 | (u >> 6));
            } else {
                d[k++] = char(0xE0 | (u >> 12));
                d[k++] = char(0x80 | ((u >> 6) & 0x3F));
            }
        }
        d[k++] = char(0x80 | (u & 0x3F));
        out.append(d, k);
    }
}

void appendNumber(QByteArray &out, double value)
{
    if (std::isnan(value)) {
        out.append("NaN");
        return;
    }
    if (std::isinf(value)) {
        out.append(value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    // Without a precision to_chars writes the shortest text that reads back as the same double,
    // 0.1 as "0.1", and does not depend on the locale. That takes at most 24 characters, so the
    // result needs no error check.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void appendInteger(QByteArray &out, qlonglong value)
{
    // The longest value, -9223372036854775808, has 20 characters.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// A block of this size is handed to libpq at a time.
constexpr qsizetype kBlockBytes = 512 * 1024;

}

void CopyIn::appendValue(QByteArray &out, const QVariant &v, int width)
{
    // Tested before the type, as a null QVariant can still carry one. The bare \N is COPY's null
    // mark; a text that happens to read \N leaves appendText() with its backslash doubled and so
    // stays a text.
    if (isBoundNull(v)) {
        out.append("\\N", 2);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QString: appendText(out, *static_cast<const QString *>(v.constData()), width); break;
    case QMetaType::Double:
    case QMetaType::Float: appendNumber(out, v.toDouble()); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    // A bool goes out as 1 or 0, not as a word.
    case QMetaType::Bool: appendInteger(out, v.toLongLong()); break;
    case QMetaType::QDate: {
        const QDate &date = *static_cast<const QDate *>(v.constData());
        out.append(date.toString(Qt::ISODate).toLatin1());
        break;
    }
    // Whole seconds only: milliseconds are dropped, not rounded.
    case QMetaType::QTime: {
        const QTime &time = *static_cast<const QTime *>(v.constData());
        out.append(time.toString(QStringLiteral("HH:mm:ss")).toLatin1());
        break;
    }
    case QMetaType::QByteArray: {
        // bytea in hex, its backslash escaped for COPY.
        out.append("\\\\x", 3);
        out.append(static_cast<const QByteArray *>(v.constData())->toHex());
        break;
    }
    default: appendText(out, v.toString(), width);
    }
}

#ifdef QS_PG_DIRECT

namespace {

// libpq's functions, taken from the copy that Qt's PostgreSQL driver has
// loaded, so that the program does not load libpq (and the libraries it
// needs) at start-up where no server is used, and never a second copy.
struct Libpq
{
    decltype(&::PQclear) clear = nullptr;
    decltype(&::PQerrorMessage) errorMessage = nullptr;
    decltype(&::PQexec) exec = nullptr;
    decltype(&::PQgetResult) getResult = nullptr;
    decltype(&::PQisBusy) isBusy = nullptr;
    decltype(&::PQputCopyData) putCopyData = nullptr;
    decltype(&::PQputCopyEnd) putCopyEnd = nullptr;
    decltype(&::PQresultErrorField) resultErrorField = nullptr;
    decltype(&::PQresultErrorMessage) resultErrorMessage = nullptr;
    decltype(&::PQresultStatus) resultStatus = nullptr;
    decltype(&::PQstatus) status = nullptr;
    decltype(&::PQtransactionStatus) transactionStatus = nullptr;
    // True only when every function above was found; handle() tests it before it calls any of
    // them.
    bool loaded = false;
};

const Libpq &libpq()
{
    // Runs once, at the first call, and its outcome is kept: a library that could not be loaded
    // then is not tried again while the program runs.
    static const Libpq functions = [] {
        Libpq p;
#ifdef Q_OS_WIN
        QLibrary library(QStringLiteral("libpq"));
#else
        QLibrary library(QStringLiteral("pq"), 5);
#endif
        // The QLibrary object ends with this lambda, but its destructor does not unload the
        // library, so the function pointers stay valid.
        if (!library.load())
            return p;
        bool all = true;
        auto resolve = [&library, &all](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        resolve(p.clear, "PQclear");
        resolve(p.errorMessage, "PQerrorMessage");
        resolve(p.exec, "PQexec");
        resolve(p.getResult, "PQgetResult");
        resolve(p.isBusy, "PQisBusy");
        resolve(p.putCopyData, "PQputCopyData");
        resolve(p.putCopyEnd, "PQputCopyEnd");
        resolve(p.resultErrorField, "PQresultErrorField");
        resolve(p.resultErrorMessage, "PQresultErrorMessage");
        resolve(p.resultStatus, "PQresultStatus");
        resolve(p.status, "PQstatus");
        resolve(p.transactionStatus, "PQtransactionStatus");
        p.loaded = all;
        return p;
    }();
    return functions;
}

}

bool built() { return true; }

pg_conn *handle(const Database &db)
{
    // The backend is tested first, so that libpq() is never reached, and no library loaded, for
    // another backend.
    if (db.backend() != SqlDialect::Backend::Postgres || !libpq().loaded)
        return nullptr;
    const QVariant handle = db.connection().driver()->handle();
    // Qt names the type by the struct behind libpq's typedef.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    // The variant holds the pointer itself, so constData() is the address of a PGconn pointer. The
    // type name checked above is what makes this cast valid.
    PGconn *connection = *static_cast<PGconn *const *>(handle.constData());
    if (!connection || libpq().status(connection) != CONNECTION_OK || libpq().isBusy(connection))
        return nullptr;
    // A statement of Qt's still running (its rows not all read) owns the
    // connection until it is done.
    const PGTransactionStatusType state = libpq().transactionStatus(connection);
    // This also turns away a transaction that has already failed, in which the server would refuse
    // the COPY.
    if (state != PQTRANS_IDLE && state != PQTRANS_INTRANS)
        return nullptr;
    return connection;
}

CopyIn::CopyIn(const Database &db, const QString &table, const QStringList &columns, QList<int> widths)
    : m_db(db), m_widths(std::move(widths))
{
    QStringList names;
    // Column names such as like and group are reserved words and need quotes; the table name goes
    // in as given.
    for (const QString &c : columns)
        names << Schema::quoted(c);
    m_statement = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, names.join(QStringLiteral(", "))).toUtf8();
    // add() compares the size only after a whole row is in, so a block overshoots by part of its
    // last row. The extra room takes that without growing the buffer.
    m_buffer.reserve(kBlockBytes + 64 * 1024);
}

CopyIn::~CopyIn()
{
    // Nothing is open if no block was sent, or if end() has already run, even when it threw.
    if (!m_connection)
        return;
    // Given up half way: the COPY is cancelled, which fails the transaction,
    // so nothing of it is kept.
    m_db.forget(this);
    libpq().putCopyEnd(m_connection, "abandoned");
    // libpq takes no new command until getResult() has returned null. The results are dropped
    // unread, as a destructor must not throw.
    while (PGresult *result = libpq().getResult(m_connection))
        libpq().clear(result);
}

void CopyIn::fail(const QString &message, const QString &state) const
{
    throw m_db.dialect().classify(QSqlError(message, message, QSqlError::StatementError, state),
                                  QString::fromUtf8(m_statement));
}

int CopyIn::add(const QVariantList &row)
{
    for (qsizetype c = 0; c < row.size(); ++c) {
        if (c > 0)
            m_buffer.append('\t');
        // A column beyond the end of the widths list gets width 0.
        appendValue(m_buffer, row[c], c < m_widths.size() ? m_widths[c] : 0);
    }
    m_buffer.append('\n');
    ++m_pending;
    // Most calls return 0 and the one that fills the block returns the count of all its rows, so a
    // caller must add up these returns and that of finish().
    return m_buffer.size() >= kBlockBytes ? send() : 0;
}

int CopyIn::finish()
{
    const int rows = m_pending > 0 ? send() : 0;
    if (m_connection) {
        // Before end(), which can throw: the Database must not be left holding an object that has
        // no COPY open.
        m_db.forget(this);
        end();
    }
    return rows;
}

// Leaves m_buffer and m_pending alone, so rows gathered but not yet sent go into the next COPY.
void CopyIn::release()
{
    end();
}

int CopyIn::send()
{
    if (!m_connection) {
        // This must come before handle(): an open COPY makes the connection active, and handle()
        // would return null for it.
        m_db.releaseConnection(); // another bulk write's COPY ends first
        PGconn *connection = handle(m_db);
        if (!connection)
            fail(QStringLiteral("the connection is busy with another statement"), {});
        PGresult *result = libpq().exec(connection, m_statement.constData());
        const bool started = libpq().resultStatus(result) == PGRES_COPY_IN;
        QString message, state;
        if (!started) {
            // Both texts are copied here because they belong to the result and go with clear().
            message = QString::fromUtf8(libpq().resultErrorMessage(result)).trimmed();
            state = QString::fromLatin1(libpq().resultErrorField(result, PG_DIAG_SQLSTATE));
        }
        libpq().clear(result);
        if (!started)
            fail(message, state);
        // Set only once the server has accepted the COPY, so after a refusal the destructor has
        // nothing to cancel.
        m_connection = connection;
        m_db.hold(this);
    }
    const int rows = m_pending;
    if (libpq().putCopyData(m_connection, m_buffer.constData(), int(m_buffer.size())) != 1) {
        // Read before end(), whose own calls can replace the connection's message. If end() finds
        // an error it throws, and the fail() after it is reached only when it finds none.
        const QString message = QString::fromUtf8(libpq().errorMessage(m_connection)).trimmed();
        m_db.forget(this);
        end(); // with the server's own error, where it sent one
        fail(message, {});
    }
    // resize(0) keeps the reserved memory for the next block, where clear() would free it.
    m_buffer.resize(0);
    m_pending = 0;
    return rows;
}

// Ends the open COPY and reads its outcome, then nothing more: the connection
// is left as Qt's driver expects it, with no result waiting.
void CopyIn::end()
{
    // Cleared first, so that a throw below leaves no COPY marked open and a second call returns at
    // once.
    PGconn *connection = std::exchange(m_connection, nullptr);
    if (!connection)
        return;
    // A null message ends the COPY normally; a text, as in the destructor, makes the server fail
    // it.
    const bool sent = libpq().putCopyEnd(connection, nullptr) == 1;
    bool ok = sent;
    QString message = sent ? QString() : QString::fromUtf8(libpq().errorMessage(connection)).trimmed();
    QString state;
    while (PGresult *result = libpq().getResult(connection)) {
        if (libpq().resultStatus(result) != PGRES_COMMAND_OK) {
            ok = false;
            message = QString::fromUtf8(libpq().resultErrorMessage(result)).trimmed();
            state = QString::fromLatin1(libpq().resultErrorField(result, PG_DIAG_SQLSTATE));
        }
        libpq().clear(result);
    }
    // Thrown only after the loop has read every result, or the next statement on the connection
    // would meet the leftovers.
    if (!ok)
        fail(message, state);
}

#else

bool built() { return false; }
pg_conn *handle(const Database &) { return nullptr; }

// Without libpq no CopyIn is ever made.
CopyIn::CopyIn(const Database &db, const QString &, const QStringList &, QList<int> widths)
    : m_db(db), m_widths(std::move(widths))
{
    // The constructor always throws, so the members below are never called on an object and only
    // satisfy the class declaration.
    fail(QStringLiteral("no direct PostgreSQL path"), {});
}
CopyIn::~CopyIn() = default;
void CopyIn::fail(const QString &message, const QString &state) const
{
    throw m_db.dialect().classify(QSqlError(message, message, QSqlError::StatementError, state), {});
}
int CopyIn::add(const QVariantList &) { return 0; }
int CopyIn::finish() { return 0; }
void CopyIn::release() {}
int CopyIn::send() { return 0; }
void CopyIn::end() {}

#endif

}
