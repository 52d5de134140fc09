#pragma once

#include "data/Database.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>
#include <QVariant>

// One SQL statement, written as lines with named parameters (":pposi_no") and
// run on a screen's connection. Values are always bound, never pasted into the
// text. Texts bound to a column of an insert or to the set part of an update
// are cut to the column's width; dates and times are converted for the
// backend. Every failure throws a classified DbError carrying the statement.
class Sql
{
public:
    explicit Sql(const Database &db);
    Sql(const Database &db, const QString &text);

    Sql &add(const QString &line);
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

    bool next() { return m_query.next(); }
    bool first() { return m_query.first(); }
    // Column values of the current row, by case-insensitive column name.
    QVariant value(const QString &column) const;
    QString string(const QString &column) const { return value(column).toString(); }
    double number(const QString &column) const { return value(column).toDouble(); }
    int integer(const QString &column) const { return value(column).toInt(); }
    QDate date(const QString &column) const;
    QTime time(const QString &column) const;
    bool isNull(const QString &column) const { return value(column).isNull(); }

    // All rows of a select, each as column name (lower case) to value.
    QList<QVariantMap> rows();

    QSqlQuery &query() { return m_query; }

    // Dates and times as the backends return them, read the same way.
    static QDate toDate(const QVariant &v);
    static QTime toTime(const QVariant &v);

private:
    void prepare();
    int indexOf(const QString &column) const;
    QHash<QString, int> parameterWidths() const;

    const Database &m_db;
    QStringList m_lines;
    QList<QPair<QString, QVariant>> m_bindings;
    QHash<QString, qsizetype> m_bindingIndex; // name -> place in m_bindings
    QSqlQuery m_query;
    QString m_preparedText;
    QHash<QString, int> m_widths;
    mutable QHash<QString, int> m_columns; // lower-case name -> index in the current result
};
