#pragma once

#include "data/Database.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The columns of one row as a screen read them and showed them for an edit.
// A save hands it to checkUnchanged() inside its writing transaction before it
// writes, so that the later of two workstations' saves cannot silently put
// back what the other changed: it fails as "changed by another user" and the
// screen reads the row again. Only the columns the screen edits are listed;
// the others may change meanwhile without a conflict, as the save does not
// write them.
class RowAsRead
{
public:
    RowAsRead() = default;
    RowAsRead(const QString &table, const QString &keyColumn, const QVariant &key);

    RowAsRead &column(const QString &name, const QVariant &value);
    RowAsRead &columns(const QVariantMap &values);

    bool isEmpty() const { return m_table.isEmpty(); }
    QString table() const { return m_table; }
    QString keyColumn() const { return m_keyColumn; }
    QVariant key() const { return m_key; }
    const QVariantMap &values() const { return m_values; }

    // Inside a writing transaction: the stored row must still hold every
    // listed column as read. A row that is gone throws DbError (deleted by
    // another user); one that differs throws DbError (changed by another
    // user). On PostgreSQL the row then stays locked to this transaction, and
    // a table lock and a row lock held by another workstation are told apart
    // (table locked, record locked). An empty RowAsRead checks nothing.
    void checkUnchanged(const Database &db) const;

    // Two values of a column of this type compare as stored: texts without
    // regard to null versus empty, numbers as numbers, dates and times as such.
    static bool sameValue(ColumnType type, const QVariant &stored, const QVariant &asRead);

private:
    QString m_table;
    QString m_keyColumn;
    QVariant m_key;
    QVariantMap m_values;
};
