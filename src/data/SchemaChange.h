#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>

// The operations that a numbered schema step is made of. Each takes its
// table, column or index from the schema description (Schema) and does
// nothing when the database has it already, so that a folder made by any
// earlier version, which may hold some of a step's work, comes through the
// same steps as an empty one. They run inside the upgrade's transaction.
class SchemaChange
{
public:
    explicit SchemaChange(const Database &db) : m_db(db) {}

    const Database &db() const { return m_db; }

    // Creates the described table when the database lacks it. True when it
    // was made now: the step then fills its first rows.
    bool createTable(const QString &table) const;
    // Adds the described column to an existing table when it lacks it (at the
    // end of the table, so the column must be the table's last in Schema, or
    // follow only columns added by later steps).
    bool addColumn(const QString &table, const QString &column) const;
    // Builds the described index, or builds it again when an index of that
    // name covers other columns (or another table).
    bool buildIndex(const QString &name) const;
    void buildIndexes(const QStringList &names) const;

    // The CREATE TABLE statement of a described table on this backend.
    static QString createTableStatement(const SqlDialect &dialect, const QString &table);

    struct PresentIndex
    {
        QString table;
        QStringList columns; // empty when the database has no index of that name
    };
    static PresentIndex presentIndex(const Database &db, const QString &name);
    // Whether the database's index of that name is the described one.
    static bool indexMatches(const Database &db, const QString &name);

private:
    const Database &m_db;
};
