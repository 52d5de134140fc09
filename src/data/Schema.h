#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The one description of every table: columns in stored order with type and
// width. Creating a data folder, checking one and cutting texts to their
// column width on store are all derived from it.
enum class ColumnType { Text, Float, Integer, SmallInt, Date, Time, Picture, Memo, AutoId };

struct Column
{
    QString name;
    ColumnType type;
    int width = 0; // characters, for Text only

    bool isText() const { return type == ColumnType::Text; }
};

struct Table
{
    QString name;
    QList<Column> columns;
    QString rowKey;          // the column by which screens find a row
    bool keyIsPrimary = false; // enforced as a primary key (accounts only)

    const Column *column(const QString &name) const;
    QString autoIdColumn() const; // empty when the table has none
};

struct IndexDef
{
    QString name;
    QString table;
    QStringList columns;
};

namespace Schema {
const QList<Table> &tables();
const Table *table(const QString &name);
const QList<IndexDef> &indexes();
// Column names that are reserved words in SQL and must be quoted.
bool isReserved(const QString &column);
QString quoted(const QString &column);
}
