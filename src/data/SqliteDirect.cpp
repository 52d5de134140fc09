/*
 * Runs SQL statements straight on the SQLite engine, over the connection that Qt's driver has
 * already opened. handle() decides once for a Database whether its raw connection can be used, and
 * a null from it means there is no direct path. A Statement is prepared in its constructor, then
 * bound, stepped row by row and read by column; reset() makes it ready for another run. Bound
 * texts lie in one buffer per parameter, which SQLite reads in place. Errors are thrown as the
 * DbError that the connection's dialect makes of them. Without QS_SQLITE_DIRECT the same functions
 * exist as stubs.
 */
#include "data/SqliteDirect.h"

#include "data/BoundNull.h"
#include "data/Database.h"
#include "data/Sql.h"

#include "common/ThaiOrder.h"

#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>

#ifdef QS_SQLITE_DIRECT
#include <sqlite3.h>
#endif

namespace SqliteDirect {

// Counts UTF-16 units, not characters; a width of 0 or less means no limit.
qsizetype fittingLength(const QString &text, int width)
{
    if (width <= 0 || text.size() <= width)
        return text.size();
    qsizetype n = width;
    // A cut between the halves of a surrogate pair would leave a broken character, so the whole
    // pair goes. With width 3 and two letters followed by an emoji (4 units), the unit at index 2
    // is a high surrogate and the result is 2.
    if (text.at(n - 1).isHighSurrogate())
        --n;
    return n;
}

#ifdef QS_SQLITE_DIRECT

namespace {

// Gives the driver's raw connection, or null as soon as one condition for using it does not hold.
sqlite3 *checkedHandle(const Database &db)
{
    if (db.backend() != SqlDialect::Backend::Sqlite)
        return nullptr;
    // The variant's data is untyped memory, so the type name has to match before the cast below
    // may read a pointer from it.
    const QVariant handle = db.connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.constData());
    if (!raw)
        return nullptr;
    // The same build could still be a second copy of it inside the driver
    // (Qt's bundled SQLite), whose connections ours must not touch: the
    // library we link accounts for the memory of the driver's open connection
    // only when it is the very same library.
    QSqlQuery version(db.connection());
    if (!version.exec(QStringLiteral("select sqlite_source_id()")) || !version.next()
        || version.value(0).toString() != QLatin1String(sqlite3_sourceid()) || sqlite3_memory_used() <= 0)
        return nullptr;
    return raw;
}

// Writes from the last place backwards, padding with zeros: 7 in width 2 gives "07". Digits beyond
// the width are dropped and no terminating zero is written. Returns the place after the last
// digit, where the caller puts its separator.
char *digits(char *d, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        d[i] = char('0' + value % 10);
    return d + width;
}

// Digits of a text at [from, from + n), or -1.
int digitsAt(const unsigned char *s, int from, int n)
{
    // Digits alone can never give a negative number, so -1 is free to mean "not a number"; "07"
    // gives 7.
    int v = 0;
    for (int i = from; i < from + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

}

sqlite3 *handle(const Database &db)
{
    Database::DirectHandle &cached = db.directHandle();
    // A separate flag, because null is a valid outcome too: a connection that failed the check is
    // not queried again on every call.
    if (!cached.checked) {
        cached.handle = checkedHandle(db);
        cached.checked = true;
    }
    return cached.handle;
}

namespace {

// SQLite hands the texts over as UTF-16 in the machine's byte order, aligned,
// so they are compared where they lie.
int compareThai(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    // The lengths come in bytes and QStringView wants UTF-16 units: 6 bytes are 3 units.
    return ThaiOrder::compare(QStringView(static_cast<const char16_t *>(a), lengthA / 2),
                              QStringView(static_cast<const char16_t *>(b), lengthB / 2));
}

}

// False when there is no direct handle or SQLite refuses the registration. The comparison keeps no
// state, so neither a context nor a destructor is passed.
bool registerThaiCollation(const Database &db, const QString &name)
{
    sqlite3 *raw = handle(db);
    return raw
        && sqlite3_create_collation_v2(raw, name.toUtf8().constData(), SQLITE_UTF16_ALIGNED, nullptr, compareThai,
                                       nullptr)
        == SQLITE_OK;
}

Statement::Statement(const Database &db, sqlite3 *handle, const QString &text)
    : m_db(db), m_handle(handle), m_text(text)
{
    const QByteArray utf8 = text.toUtf8();
    // On an error SQLite leaves no statement behind, so throwing from the constructor, which skips
    // the destructor, leaks nothing.
    if (sqlite3_prepare_v2(m_handle, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK)
        fail();
    // Parameter positions start at 1, hence the extra element; index 0 stays unused.
    m_buffers.resize(size_t(sqlite3_bind_parameter_count(m_statement)) + 1);
}

Statement::~Statement()
{
    // Runs before the members are destroyed, so the statement is gone before the buffers it points
    // into.
    sqlite3_finalize(m_statement);
}

// Reads the connection's latest error, so it must be called before anything else uses the handle.
// The extended code is passed on and the dialect keeps its low byte: 2067 (a unique constraint) &
// 0xff is 19, a constraint error.
void Statement::fail() const
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
    throw m_db.dialect().classify(QSqlError(message, message, QSqlError::StatementError,
                                            QString::number(sqlite3_extended_errcode(m_handle))),
                                  m_text);
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(m_statement); }

int Statement::parameterIndex(const QString &name) const
{
    // The name must carry its prefix, as in ":pname"; 0 means the statement has no such parameter.
    return sqlite3_bind_parameter_index(m_statement, name.toUtf8().constData());
}

// The UTF-16 units of a text without making a copy: QString::utf16() copies
// a literal's static text to give it a terminating zero, which is not needed
// here.
static const ushort *unitsOf(const QString &text)
{
    return reinterpret_cast<const ushort *>(text.constData());
}

// SQLite stores UTF-8: converting here into a buffer that lives until the row
// is written costs no allocation once the buffer has grown.
int Statement::bindText(int position, const ushort *s, qsizetype n)
{
    std::vector<char> &buffer = m_buffers[size_t(position)];
    // Three bytes per unit is the worst case, since a surrogate pair takes four bytes for two
    // units. The extra byte keeps the pointer non-null for an empty text, which SQLite would
    // otherwise bind as null.
    if (buffer.size() < size_t(n) * 3 + 1)
        buffer.resize(size_t(n) * 3 + 1);
    char *d = buffer.data();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = s[i];
        if (u < 0x80) {
            *d++ = char(u);
            continue;
        }
        // Joins a pair into one code point and steps over its second half: D83D DE00 becomes
        // 1F600, written as four bytes.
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
        // Two bytes up to 7FF, else three; the last byte is the same for both. The Thai letter
        // 0E01 becomes E0 B8 81.
        if (u < 0x800) {
            *d++ = char(0xC0 | (u >> 6));
        } else {
            *d++ = char(0xE0 | (u >> 12));
            *d++ = char(0x80 | ((u >> 6) & 0x3F));
        }
        *d++ = char(0x80 | (u & 0x3F));
    }
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the buffer must stay
    // unchanged until the run is over or the parameter is bound again.
    return sqlite3_bind_text(m_statement, position, buffer.data(), int(d - buffer.data()), SQLITE_STATIC);
}

// The position must lie between 1 and parameterCount(), as it indexes m_buffers directly. The
// width cuts texts only. A statement still in the middle of its rows needs reset() first, because
// SQLite refuses to bind while it runs.
void Statement::bind(int position, const QVariant &v, int width)
{
    int rc = SQLITE_OK;
    std::vector<char> &buffer = m_buffers[size_t(position)];
    if (isBoundNull(v)) {
        rc = sqlite3_bind_null(m_statement, position);
    } else {
        switch (v.typeId()) {
        case QMetaType::QString: {
            const QString &text = *static_cast<const QString *>(v.constData());
            rc = bindText(position, unitsOf(text), fittingLength(text, width));
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float: rc = sqlite3_bind_double(m_statement, position, v.toDouble()); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Bool: rc = sqlite3_bind_int64(m_statement, position, v.toLongLong()); break;
        case QMetaType::QDate: {
            const QDate &date = *static_cast<const QDate *>(v.constData());
            // The fast form has exactly four places for the year: 12345 would come out as 2345.
            if (date.year() < 1 || date.year() > 9999) {
                const QString text = date.toString(Qt::ISODate);
                rc = bindText(position, unitsOf(text), text.size());
                break;
            }
            // Only ever grows the buffer, so room gained by a longer text is kept for later rows.
            buffer.resize(std::max<size_t>(buffer.size(), 10));
            char *d = digits(buffer.data(), date.year(), 4);
            *d++ = '-';
            d = digits(d, date.month(), 2);
            *d++ = '-';
            digits(d, date.day(), 2);
            rc = sqlite3_bind_text(m_statement, position, buffer.data(), 10, SQLITE_STATIC);
            break;
        }
        // Written as HH:mm:ss, the form the dialect uses too, so stored times compare correctly as
        // text; milliseconds are dropped.
        case QMetaType::QTime: {
            const QTime &time = *static_cast<const QTime *>(v.constData());
            buffer.resize(std::max<size_t>(buffer.size(), 8));
            char *d = digits(buffer.data(), time.hour(), 2);
            *d++ = ':';
            d = digits(d, time.minute(), 2);
            *d++ = ':';
            digits(d, time.second(), 2);
            rc = sqlite3_bind_text(m_statement, position, buffer.data(), 8, SQLITE_STATIC);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray &bytes = *static_cast<const QByteArray *>(v.constData());
            // SQLite takes its own copy here, since the bytes belong to the caller's variant and
            // may be gone before the step.
            rc = sqlite3_bind_blob(m_statement, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Other types travel as text in the dialect's form. The local string may go out of
            // scope, because bindText converts it into the parameter's buffer.
            const QString text = m_db.dialect().toDatabase(v).toString();
            rc = bindText(position, unitsOf(text), fittingLength(text, width));
        }
        }
    }
    if (rc != SQLITE_OK)
        fail();
}

bool Statement::step()
{
    // Stepping a finished statement again would start it afresh, and an insert would write its row
    // twice.
    if (m_done)
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    // Resetting at once, after the last row or a failure, ends the statement's hold on the
    // database and lets its parameters be bound again. The error stays readable on the connection
    // for fail() below.
    sqlite3_reset(m_statement);
    m_done = true;
    if (rc != SQLITE_DONE)
        fail();
    return false;
}

// Rewinds for another run; the parameters keep their values until they are bound again.
void Statement::reset()
{
    sqlite3_reset(m_statement);
    m_done = false;
}

// This count and the row id below belong to the connection, not the statement, so they must be
// read before another statement writes on it.
int Statement::changes() const { return sqlite3_changes(m_handle); }
qlonglong Statement::lastInsertId() const { return sqlite3_last_insert_rowid(m_handle); }
int Statement::columnCount() const { return sqlite3_column_count(m_statement); }
QString Statement::columnName(int column) const { return QString::fromUtf8(sqlite3_column_name(m_statement, column)); }
bool Statement::isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

// The values that Qt's driver gives for each kind of stored value.
QVariant Statement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(m_statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    // Only text gets here, and string() reads text itself, so the two functions calling each other
    // cannot loop.
    default: return string(column);
    }
}

QString Statement::string(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                                 sqlite3_column_bytes(m_statement, column));
    // A null reads as a null QString; numbers and blobs go through value().
    case SQLITE_NULL: return {};
    default: return value(column).toString();
    }
}

double Statement::number(int column) const
{
    const int type = sqlite3_column_type(m_statement, column);
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
        return sqlite3_column_double(m_statement, column);
    // A number stored as text, such as "12.5", is converted by QVariant.
    return value(column).toDouble();
}

int Statement::integer(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
        return int(sqlite3_column_int64(m_statement, column));
    return value(column).toInt();
}

// yyyy-MM-dd (what every store writes) is read digit by digit; anything else
// as Sql reads it.
QDate Statement::date(int column) const
{
    // Ten bytes or more, so every place read below exists and a text with a time after the date
    // still gives its date.
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT && sqlite3_column_bytes(m_statement, column) >= 10) {
        const unsigned char *s = sqlite3_column_text(m_statement, column);
        const int y = digitsAt(s, 0, 4), m = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
        // Only the shape is checked: 2024-02-30 passes and gives an invalid QDate.
        if (s[4] == '-' && s[7] == '-' && y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return Sql::toDate(value(column));
}

QTime Statement::time(int column) const
{
    // Exactly eight bytes: a time without seconds or with a fraction is left to Sql::toTime.
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT && sqlite3_column_bytes(m_statement, column) == 8) {
        const unsigned char *s = sqlite3_column_text(m_statement, column);
        const int h = digitsAt(s, 0, 2), m = digitsAt(s, 3, 2), sec = digitsAt(s, 6, 2);
        if (s[2] == ':' && s[5] == ':' && h >= 0 && m >= 0 && sec >= 0)
            return QTime(h, m, sec);
    }
    return Sql::toTime(value(column));
}

#else

// Null is the same answer as for a connection that fails the check, so callers need no case of
// their own for this build.
sqlite3 *handle(const Database &) { return nullptr; }
bool registerThaiCollation(const Database &, const QString &) { return false; }

// Without the direct path no Statement is ever made.
Statement::Statement(const Database &db, sqlite3 *handle, const QString &text) : m_db(db), m_handle(handle), m_text(text) {}
Statement::~Statement() = default;
void Statement::fail() const { throw DbError(DbError::Kind::Other, QStringLiteral("no direct SQLite path"), m_text); }
int Statement::parameterCount() const { return 0; }
int Statement::parameterIndex(const QString &) const { return 0; }
// fail() always throws, so the stubs that call it never reach a missing return.
int Statement::bindText(int, const ushort *, qsizetype) { fail(); }
void Statement::bind(int, const QVariant &, int) { fail(); }
bool Statement::step() { fail(); }
void Statement::reset() {}
int Statement::changes() const { return 0; }
qlonglong Statement::lastInsertId() const { return 0; }
int Statement::columnCount() const { return 0; }
QString Statement::columnName(int) const { return {}; }
bool Statement::isNull(int) const { return true; }
QVariant Statement::value(int) const { return {}; }
QString Statement::string(int) const { return {}; }
double Statement::number(int) const { return 0; }
int Statement::integer(int) const { return 0; }
QDate Statement::date(int) const { return {}; }
QTime Statement::time(int) const { return {}; }

#endif

}
