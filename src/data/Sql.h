#pragma once

#include "common/SearchBy.h"
#include "data/Database.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <memory>

namespace SqliteDirect {
class Statement;
}

// One SQL statement, written as lines with named parameters (":pposi_no") and
// run on a screen's connection. Values are always bound, never pasted into the
// text. Texts bound to a column of an insert or to the set part of an update
// are cut to the column's width; dates and times are converted for the
// backend. Every failure throws a classified DbError carrying the statement.
// On SQLite a select runs straight on the engine where that is available
// (SqliteDirect), so that a list reads only the columns asked for; the
// values read are the same either way. A Sql must not outlive its Database.
class Sql
{
public:
    explicit Sql(const Database &db);
    Sql(const Database &db, const QString &text);
    ~Sql();
    Sql(Sql &&other) noexcept;

    Sql &add(const QString &line);

    // One key of an order by: a column of the result (a table's prefix is
    // left out when the result is searched), ordered as Thai text when `thai`.
    struct OrderKey
    {
        QString column;
        bool thai = false;
    };
    static OrderKey thai(const QString &column) { return {column, true}; }
    static OrderKey plain(const QString &column) { return {column, false}; }
    // Adds the line " order by " with the keys. Thai keys take the
    // connection's Thai collation (SqlDialect); a connection without one
    // reads the whole result of the select and orders it here by the same
    // keys and ThaiOrder, so the rows come in the same order either way.
    Sql &orderBy(const QList<OrderKey> &keys);
    // The order of a list searched by number or by name: by the number, or
    // by the name in Thai order and equal names by the number.
    Sql &orderBy(SearchBy by, const QString &number, const QString &name);
    Sql &operator<<(const QString &line) { return add(line); }
    void clear();
    QString text() const { return m_lines.join(QLatin1Char('\n')); }

    // Binds a parameter by name, with or without the leading colon.
    Sql &bind(const QString &name, const QVariant &value);

    // Runs the statement; a select is then read with next() and the getters.
    Sql &exec();
    // Runs an update or delete that must find its row; none found means the
    // row was deleted by another user.
    void execOneRow();
    int rowsAffected() const { return m_query.numRowsAffected(); }
    QVariant lastInsertId() const { return m_query.lastInsertId(); }

    // Results are read forward only: first() moves to the first row only
    // before any row has been read.
    bool next();
    bool first();
    // Column values of the current row, by case-insensitive column name.
    QVariant value(const QString &column) const;
    // The value of the column at this place of the result (0 for the first).
    QVariant value(int column) const;
    QString string(const QString &column) const;
    double number(const QString &column) const;
    int integer(const QString &column) const;
    QDate date(const QString &column) const;
    QTime time(const QString &column) const;
    bool isNull(const QString &column) const;
    // The same by place in the result (0 for the first), for readers of
    // long lists that know their columns' order.
    QString string(int column) const;
    double number(int column) const;
    int integer(int column) const;
    QDate date(int column) const;
    QTime time(int column) const;
    bool isNull(int column) const;
    // The same by a name written in the program: a reader of many rows that
    // asks for the same names in the same order on every row finds each
    // without making a string of it.
    QVariant value(const char *column) const { return value(columnOf(column)); }
    QString string(const char *column) const { return string(columnOf(column)); }
    double number(const char *column) const { return number(columnOf(column)); }
    int integer(const char *column) const { return integer(columnOf(column)); }
    QDate date(const char *column) const { return date(columnOf(column)); }
    QTime time(const char *column) const { return time(columnOf(column)); }
    bool isNull(const char *column) const { return isNull(columnOf(column)); }

    // All rows of a select, each as column name (lower case) to value.
    QList<QVariantMap> rows();

    // Dates and times as the backends return them, read the same way.
    static QDate toDate(const QVariant &v);
    static QTime toTime(const QVariant &v);

private:
    void prepare();
    void execDirect();
    void orderInProgram();
    QStringList resultColumns() const;
    int indexOf(const QString &column) const;
    int lookUp(const QString &column) const;
    int columnOf(const QString &column) const; // indexOf, or a DbError
    int columnOf(const char *column) const;
    QHash<QString, int> parameterWidths() const;

    const Database &m_db;
    QStringList m_lines;
    QList<QPair<QString, QVariant>> m_bindings;
    QHash<QString, qsizetype> m_bindingIndex; // name -> place in m_bindings
    QSqlQuery m_query;
    QString m_preparedText;
    QHash<QString, int> m_widths;
    mutable QHash<QString, int> m_columns; // name as asked, and lower-case name -> index in the current result
    // The columns asked for in the current row, in order: a reader asks for
    // the same names in the same order on every row, so the name is compared
    // with the one asked at the same place of the row before.
    mutable QList<QPair<QString, int>> m_askOrder;
    mutable qsizetype m_askPos = 0;
    std::unique_ptr<SqliteDirect::Statement> m_direct;
    bool m_onDirect = false; // the current result is m_direct's
    bool m_readAny = false;
    // The keys that the program orders the result by, and the result so
    // ordered (the rows, each its values in the select's order).
    QList<OrderKey> m_programOrder;
    QStringList m_orderedNames; // lower case
    QList<QVariantList> m_ordered;
    qsizetype m_orderedRow = -1;
    bool m_onOrdered = false;
};
