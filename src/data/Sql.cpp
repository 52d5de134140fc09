/*
 * Builds a statement, runs it and hands back its rows, whichever of three sources holds them.
 * exec() sends a select on SQLite to the engine's own statement and everything else to QSqlQuery;
 * where the connection cannot order Thai text, orderInProgram() then reads the result into memory
 * and sorts it. m_onOrdered and m_onDirect tell which source is live, and next(), first() and the
 * value readers branch on them. The order of calls is text and bindings, exec(), then next()
 * before a value is read.
 */
#include "data/Sql.h"

#include "data/SqliteDirect.h"

#include "common/ThaiOrder.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <algorithm>

namespace {

bool isSelect(const QString &statement)
{
    // The character after the word decides too: "select*" counts, "selected" does not. A statement
    // that opens with "with" is no select here, so exec() leaves it to QSqlQuery.
    qsizetype i = 0;
    while (i < statement.size() && statement.at(i).isSpace())
        ++i;
    return statement.mid(i, 6).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0
        && (i + 6 >= statement.size() || !statement.at(i + 6).isLetterOrNumber());
}

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// Values of one key as the databases order them: missing values first,
// numbers by value, everything else (texts, ISO dates and times) as text.
int compareValues(const QVariant &a, const QVariant &b, bool thai)
{
    // With only a missing this is 0 - 1 = -1, so a comes first; with both missing it is 0 and the
    // next key decides.
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    if (thai)
        return ThaiOrder::compare(a.toString(), b.toString());
    // By value 9 comes before 10; as text "10" would come first.
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // One side may be a date and the other a text; toDate() brings both to one form, and ISO dates
    // sort as text in the order of the calendar.
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return QString::compare(Sql::toDate(a).toString(Qt::ISODate), Sql::toDate(b).toString(Qt::ISODate));
    return QString::compare(a.toString(), b.toString());
}

QString resultName(const QString &column)
{
    // An order key may carry a table prefix that the result's column lacks: "e.Name" becomes
    // "name", the form resultColumns() gives.
    const qsizetype dot = column.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? column : column.mid(dot + 1)).trimmed().toLower();
}

}

// Every reader goes through its rows once: a forward-only result keeps only
// the current row, where a scrollable one would make the driver keep a copy
// of every value of every row read so far.
Sql::Sql(const Database &db) : m_db(db), m_query(db.connection())
{
    // Takes effect only if set before the query runs, hence here in the constructor.
    m_query.setForwardOnly(true);
}

Sql::Sql(const Database &db, const QString &text) : Sql(db)
{
    add(text);
}

Sql::~Sql() = default;
Sql::Sql(Sql &&other) noexcept = default;

Sql &Sql::add(const QString &line)
{
    m_lines.append(line);
    return *this;
}

void Sql::clear()
{
    // Leaves the object ready for another statement. m_widths may stay: with m_preparedText
    // emptied, prepare() works the widths out again for the next text.
    m_lines.clear();
    m_bindings.clear();
    m_bindingIndex.clear();
    m_query.finish();
    m_preparedText.clear();
    m_columns.clear();
    m_direct.reset();
    m_onDirect = false;
    m_programOrder.clear();
    m_orderedNames.clear();
    m_ordered.clear();
    m_onOrdered = false;
}

Sql &Sql::orderBy(const QList<OrderKey> &keys)
{
    const SqlDialect &dialect = m_db.dialect();
    QStringList terms;
    bool thai = false;
    for (const OrderKey &key : keys) {
        terms << (key.thai ? dialect.thaiOrder(key.column) : key.column);
        thai = thai || key.thai;
    }
    // The clause goes into the statement in either case; the kept keys make exec() sort the rows
    // again. The plain keys are kept along with the Thai ones, since they settle ties between
    // equal texts.
    if (thai && !dialect.ordersThai())
        m_programOrder = keys;
    return add(QStringLiteral(" order by ") + terms.join(QStringLiteral(", ")) + QLatin1Char(' '));
}

Sql &Sql::orderBy(SearchBy by, const QString &number, const QString &name)
{
    if (by == SearchBy::Number)
        return orderBy({plain(number)});
    // The number decides between people of the same name, so their order is the same at each run.
    return orderBy({thai(name), plain(number)});
}

Sql &Sql::bind(const QString &name, const QVariant &value)
{
    // "pversion" and ":pversion" are the same parameter.
    const QString key = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    // Binding a name again replaces its value in place, so a statement can be run repeatedly with
    // new values without the list growing.
    if (const auto found = m_bindingIndex.constFind(key); found != m_bindingIndex.constEnd()) {
        m_bindings[*found].second = value;
        return *this;
    }
    m_bindingIndex.insert(key, m_bindings.size());
    m_bindings.append({key, value});
    return *this;
}

// Finds which parameters are stored into text columns: "insert into t (a, b)
// values (:pa, :pb)" pairs the lists; "update t set a = :pa, ... where ..."
// takes the pairs before the where.
QHash<QString, int> Sql::parameterWidths() const
{
    QHash<QString, int> widths;
    // The patterns expect one line: simplified() turns line breaks into spaces, which the dot in
    // the update pattern would not match.
    const QString sql = text().simplified();
    static const QRegularExpression insertRe(
        QStringLiteral(R"(^insert\s+into\s+(\w+)\s*\(([^)]*)\)\s*values\s*\(([^)]*)\))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression updateRe(QStringLiteral(R"(^update\s+(\w+)\s+set\s+(.*?)(\s+where\s+.*)?$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pairRe(QStringLiteral(R"re("?(\w+)"?\s*=\s*(:\w+))re"));
    // An unknown table or column, or one that holds no text, notes nothing, and its parameter is
    // later bound at full length.
    auto note = [&widths](const Table *table, QString column, const QString &param) {
        column.remove(QLatin1Char('"'));
        if (const Column *c = table ? table->column(column.trimmed()) : nullptr; c && c->isText())
            widths.insert(param.trimmed(), c->width);
    };
    if (const auto m = insertRe.match(sql); m.hasMatch()) {
        const Table *table = Schema::table(m.captured(1));
        const QStringList cols = m.captured(2).split(QLatin1Char(','));
        const QStringList vals = m.captured(3).split(QLatin1Char(','));
        // Columns and values pair by position, and a literal keeps its place: in "(a, b) values
        // (1, :pb)" the parameter :pb still belongs to b.
        for (int i = 0; i < cols.size() && i < vals.size(); ++i)
            if (vals[i].trimmed().startsWith(QLatin1Char(':')))
                note(table, cols[i], vals[i]);
    } else if (const auto u = updateRe.match(sql); u.hasMatch()) {
        const Table *table = Schema::table(u.captured(1));
        auto it = pairRe.globalMatch(u.captured(2));
        while (it.hasNext()) {
            const auto p = it.next();
            note(table, p.captured(1), p.captured(2));
        }
    }
    return widths;
}

// A statement run again with new values (the bulk generators) is prepared
// only once.
void Sql::prepare()
{
    const QString statement = text();
    if (statement != m_preparedText) {
        if (!m_query.prepare(statement))
            throw m_db.dialect().classify(m_query.lastError(), statement);
        // Recorded only after prepare() succeeded, so a statement that failed is prepared anew on
        // the next try.
        m_preparedText = statement;
        m_widths = parameterWidths();
    }
    const QHash<QString, int> &widths = m_widths;
    for (const auto &[name, raw] : m_bindings) {
        QVariant value = m_db.dialect().toDatabase(raw);
        // Texts are cut to the width of their column: 12 characters for a column of 10 are stored
        // as the first 10, without an error. Other types pass unchanged.
        if (const auto w = widths.constFind(name); w != widths.constEnd() && value.typeId() == QMetaType::QString)
            value = value.toString().left(*w);
        m_query.bindValue(name, value);
    }
}

// A select on SQLite runs on the engine itself: only the columns that are
// read are converted, where Qt's statement converts every column of every row.
void Sql::execDirect()
{
    const QString statement = text();
    // The same text run again keeps its compiled statement and is only reset, which must happen
    // before new values are bound.
    if (!m_direct || m_direct->text() != statement)
        m_direct = std::make_unique<SqliteDirect::Statement>(m_db, SqliteDirect::handle(m_db), statement);
    else
        m_direct->reset();
    int bound = 0;
    // A binding that the statement does not name is skipped, so the count covers only parameters
    // that got a value. SQLite would take an unbound parameter as null and quietly return wrong
    // rows; the comparison below turns that into an error.
    for (const auto &[name, value] : m_bindings)
        if (const int at = m_direct->parameterIndex(name); at > 0) {
            m_direct->bind(at, value);
            ++bound;
        }
    if (bound != m_direct->parameterCount())
        throw DbError(DbError::Kind::Other, QStringLiteral("Parameter count mismatch"), statement);
    m_onDirect = true;
}

Sql &Sql::exec()
{
    // Column positions and remembered names belong to the previous result and would point at wrong
    // columns in the new one.
    m_columns.clear();
    m_askOrder.clear();
    m_askPos = 0;
    m_readAny = false;
    m_onDirect = false;
    // Must be off before orderInProgram() runs: resultColumns() looks at the ordered rows first
    // and would return the names of the last run.
    m_onOrdered = false;
    m_ordered.clear();
    m_db.releaseConnection();
    const bool select = isSelect(text());
    if (select && SqliteDirect::handle(m_db)) {
        execDirect();
        if (!m_programOrder.isEmpty())
            orderInProgram();
        return *this;
    }
    // A statement without parameters runs unprepared: PostgreSQL cannot
    // prepare DDL or transaction control.
    if (m_bindings.isEmpty()) {
        if (!m_query.exec(text()))
            throw m_db.dialect().classify(m_query.lastError(), text());
    } else {
        prepare();
        if (!m_query.exec())
            throw m_db.dialect().classify(m_query.lastError(), text());
    }
    if (select && !m_programOrder.isEmpty())
        orderInProgram();
    return *this;
}

QStringList Sql::resultColumns() const
{
    QStringList names;
    // Names are in lower case from each source, which lookUp() and orderInProgram() rely on.
    if (m_onOrdered) {
        names = m_orderedNames;
    } else if (m_onDirect) {
        for (int i = 0; i < m_direct->columnCount(); ++i)
            names << m_direct->columnName(i).toLower();
    } else {
        const QSqlRecord rec = m_query.record();
        for (int i = 0; i < rec.count(); ++i)
            names << rec.fieldName(i).toLower();
    }
    return names;
}

// Reads the whole result and orders it by the order by's keys, the Thai ones
// by ThaiOrder, for a connection that cannot order Thai text itself. The
// rows are held at once, as the lists that read them hold them anyway.
void Sql::orderInProgram()
{
    const QStringList names = resultColumns();
    QList<QPair<int, bool>> keys;
    for (const OrderKey &key : std::as_const(m_programOrder)) {
        // The sort sees only what the select returned, so each order key must also be among the
        // selected columns; otherwise this throws.
        const int at = int(names.indexOf(resultName(key.column)));
        if (at < 0)
            throw DbError(DbError::Kind::Other, QStringLiteral("Column not found: %1").arg(key.column), text());
        keys.append({at, key.thai});
    }
    QList<QVariantList> rows;
    while (m_onDirect ? m_direct->step() : m_query.next()) {
        QVariantList row;
        row.reserve(names.size());
        for (int i = 0; i < names.size(); ++i)
            row.append(m_onDirect ? m_direct->value(i) : m_query.value(i));
        rows.append(std::move(row));
    }
    // The first key that differs decides. Rows equal in all keys keep the order in which the
    // database gave them.
    std::stable_sort(rows.begin(), rows.end(), [&keys](const QVariantList &a, const QVariantList &b) {
        for (const auto &[at, thai] : keys)
            if (const int c = compareValues(a[at], b[at], thai); c != 0)
                return c < 0;
        return false;
    });
    m_orderedNames = names;
    m_ordered = std::move(rows);
    // One before the first row, so that the first next() lands on row 0.
    m_orderedRow = -1;
    m_onOrdered = true;
    m_onDirect = false;
    m_columns.clear();
}

void Sql::execOneRow()
{
    exec();
    // The count comes from m_query, so this serves updates and deletes, not a select run on the
    // engine itself. No row touched means that the row is gone; more than one passes.
    if (m_query.numRowsAffected() == 0)
        throw DbError::deletedByOther(text());
}

bool Sql::next()
{
    // Each row starts again at the first remembered name, as indexOf() expects.
    m_readAny = true;
    m_askPos = 0;
    // Once this returns false the index stands past the last row, and no value may be read.
    if (m_onOrdered)
        return ++m_orderedRow < m_ordered.size();
    return m_onDirect ? m_direct->step() : m_query.next();
}

bool Sql::first()
{
    // Rows held in memory can be gone through again from the start; the other two sources cannot
    // return to a row already passed.
    if (m_onOrdered) {
        m_askPos = 0;
        m_orderedRow = 0;
        return !m_ordered.isEmpty();
    }
    if (!m_onDirect)
        return m_query.first();
    // Matches Qt, which refuses first() on a forward-only query once a row has been reached.
    if (m_readAny)
        return false; // forward only
    return next();
}

// The columns of a result are looked up by name once, not for every value
// of every row; a name is remembered as asked, so that asking again needs no
// conversion to lower case.
int Sql::indexOf(const QString &column) const
{
    // A loop that reads code, name and wage fills the list in that order on the first row; from
    // the second row on, each name costs one comparison. A name asked out of turn is looked up and
    // takes over that position.
    if (m_askPos < m_askOrder.size() && m_askOrder[m_askPos].first == column)
        return m_askOrder[m_askPos++].second;
    const int i = lookUp(column);
    if (m_askPos < m_askOrder.size())
        m_askOrder[m_askPos] = {column, i};
    else
        m_askOrder.append({column, i});
    ++m_askPos;
    return i;
}

int Sql::lookUp(const QString &column) const
{
    // Filled at the first question after exec(). Of two result columns with the same name, the
    // later one is found.
    if (m_columns.isEmpty()) {
        const QStringList names = resultColumns();
        for (int i = 0; i < names.size(); ++i)
            m_columns.insert(names[i], i);
    }
    if (const auto found = m_columns.constFind(column); found != m_columns.constEnd())
        return *found;
    // The spelling asked for is stored as a further key, so "Wage" is converted to lower case once
    // and then found directly.
    const int i = m_columns.value(column.toLower(), -1);
    if (i >= 0)
        m_columns.insert(column, i);
    return i;
}

int Sql::columnOf(const QString &column) const
{
    const int i = indexOf(column);
    if (i < 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Column not found: %1").arg(column), text());
    return i;
}

int Sql::columnOf(const char *column) const
{
    // Compares the literal in place, so a repeated question builds no QString.
    if (m_askPos < m_askOrder.size() && m_askOrder[m_askPos].first == QLatin1String(column))
        return m_askOrder[m_askPos++].second;
    return columnOf(QString::fromLatin1(column));
}

QVariant Sql::value(int column) const
{
    if (m_onOrdered)
        return m_ordered[m_orderedRow][column];
    return m_onDirect ? m_direct->value(column) : m_query.value(column);
}

QVariant Sql::value(const QString &column) const { return value(columnOf(column)); }

QString Sql::string(int column) const
{
    if (m_onOrdered)
        return value(column).toString();
    return m_onDirect ? m_direct->string(column) : m_query.value(column).toString();
}

double Sql::number(int column) const
{
    // Through QVariant a missing value, or text that is no number, reads as 0; isNull() tells a
    // missing value from a real zero.
    if (m_onOrdered)
        return value(column).toDouble();
    return m_onDirect ? m_direct->number(column) : m_query.value(column).toDouble();
}

int Sql::integer(int column) const
{
    if (m_onOrdered)
        return value(column).toInt();
    return m_onDirect ? m_direct->integer(column) : m_query.value(column).toInt();
}

bool Sql::isNull(int column) const
{
    if (m_onOrdered)
        return value(column).isNull();
    return m_onDirect ? m_direct->isNull(column) : m_query.value(column).isNull();
}

QDate Sql::date(int column) const
{
    if (m_onOrdered)
        return toDate(value(column));
    return m_onDirect ? m_direct->date(column) : toDate(m_query.value(column));
}

QTime Sql::time(int column) const
{
    if (m_onOrdered)
        return toTime(value(column));
    return m_onDirect ? m_direct->time(column) : toTime(m_query.value(column));
}

QString Sql::string(const QString &column) const { return string(columnOf(column)); }
double Sql::number(const QString &column) const { return number(columnOf(column)); }
int Sql::integer(const QString &column) const { return integer(columnOf(column)); }
bool Sql::isNull(const QString &column) const { return isNull(columnOf(column)); }
QDate Sql::date(const QString &column) const { return date(columnOf(column)); }
QTime Sql::time(const QString &column) const { return time(columnOf(column)); }

QDate Sql::toDate(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Only the date part is parsed: "2026-01-01T08:30:00" gives 2026-01-01. Text that is no ISO
    // date gives an invalid QDate, not an error.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QTime Sql::toTime(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    const QString s = v.toString();
    // "08:30:00.000" is read from its first eight characters. "08:30" does not fit that pattern
    // and is left to the ISO reading below.
    QTime t = QTime::fromString(s.left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t : QTime::fromString(s, Qt::ISODate);
}

QList<QVariantMap> Sql::rows()
{
    QList<QVariantMap> out;
    const QStringList names = resultColumns();
    // Starts after the current row, so rows already passed by next() are missing from the list,
    // and nothing is left to read afterwards. The keys of each map are the lower-case column
    // names.
    while (next()) {
        QVariantMap row;
        for (int i = 0; i < names.size(); ++i)
            row.insert(names[i], value(i));
        out.append(row);
    }
    return out;
}
