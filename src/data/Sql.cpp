#include "data/Sql.h"

#include <QRegularExpression>
#include <QSqlRecord>

Sql::Sql(const Database &db) : m_db(db), m_query(db.connection())
{
    m_query.setForwardOnly(false);
}

Sql::Sql(const Database &db, const QString &text) : Sql(db)
{
    add(text);
}

Sql &Sql::add(const QString &line)
{
    m_lines.append(line);
    return *this;
}

void Sql::clear()
{
    m_lines.clear();
    m_bindings.clear();
    m_bindingIndex.clear();
    m_query.finish();
    m_preparedText.clear();
    m_columns.clear();
}

Sql &Sql::bind(const QString &name, const QVariant &value)
{
    const QString key = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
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
    const QString sql = text().simplified();
    static const QRegularExpression insertRe(
        QStringLiteral(R"(^insert\s+into\s+(\w+)\s*\(([^)]*)\)\s*values\s*\(([^)]*)\))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression updateRe(QStringLiteral(R"(^update\s+(\w+)\s+set\s+(.*?)(\s+where\s+.*)?$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pairRe(QStringLiteral(R"re("?(\w+)"?\s*=\s*(:\w+))re"));
    auto note = [&widths](const Table *table, QString column, const QString &param) {
        column.remove(QLatin1Char('"'));
        if (const Column *c = table ? table->column(column.trimmed()) : nullptr; c && c->isText())
            widths.insert(param.trimmed(), c->width);
    };
    if (const auto m = insertRe.match(sql); m.hasMatch()) {
        const Table *table = Schema::table(m.captured(1));
        const QStringList cols = m.captured(2).split(QLatin1Char(','));
        const QStringList vals = m.captured(3).split(QLatin1Char(','));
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
        m_preparedText = statement;
        m_widths = parameterWidths();
    }
    const QHash<QString, int> &widths = m_widths;
    for (const auto &[name, raw] : m_bindings) {
        QVariant value = m_db.dialect().toDatabase(raw);
        if (const auto w = widths.constFind(name); w != widths.constEnd() && value.typeId() == QMetaType::QString)
            value = value.toString().left(*w);
        m_query.bindValue(name, value);
    }
}

Sql &Sql::exec()
{
    m_columns.clear();
    // A statement without parameters runs unprepared: PostgreSQL cannot
    // prepare DDL or transaction control.
    if (m_bindings.isEmpty()) {
        if (!m_query.exec(text()))
            throw m_db.dialect().classify(m_query.lastError(), text());
        return *this;
    }
    prepare();
    if (!m_query.exec())
        throw m_db.dialect().classify(m_query.lastError(), text());
    return *this;
}

void Sql::execOneRow()
{
    exec();
    if (m_query.numRowsAffected() == 0)
        throw DbError::deletedByOther(text());
}

// The columns of a result are looked up by name once, not for every value
// of every row.
int Sql::indexOf(const QString &column) const
{
    if (m_columns.isEmpty()) {
        const QSqlRecord rec = m_query.record();
        for (int i = 0; i < rec.count(); ++i)
            m_columns.insert(rec.fieldName(i).toLower(), i);
    }
    return m_columns.value(column.toLower(), -1);
}

QVariant Sql::value(const QString &column) const
{
    const int i = indexOf(column);
    if (i < 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Column not found: %1").arg(column), text());
    return m_query.value(i);
}

QDate Sql::date(const QString &column) const { return toDate(value(column)); }
QTime Sql::time(const QString &column) const { return toTime(value(column)); }

QDate Sql::toDate(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QTime Sql::toTime(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    const QString s = v.toString();
    QTime t = QTime::fromString(s.left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t : QTime::fromString(s, Qt::ISODate);
}

QList<QVariantMap> Sql::rows()
{
    QList<QVariantMap> out;
    const QSqlRecord rec = m_query.record();
    while (m_query.next()) {
        QVariantMap row;
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i).toLower(), m_query.value(i));
        out.append(row);
    }
    return out;
}
