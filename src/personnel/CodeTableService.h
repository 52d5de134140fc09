#pragma once

#include "data/Database.h"
#include "data/RowAsRead.h"
#include "personnel/CodeTableConfig.h"
#include "personnel/CodeTableRow.h"

#include <QList>

class Sql;

// The statements of one reference code table: the list, the duplicate check,
// insert, update and delete, exactly as the table's configuration writes
// them. Every failure throws the classified DbError.
class CodeTableService
{
public:
    CodeTableService(const Database &db, const CodeTableConfig &config);

    // The rows in the order the list query returns them.
    QList<CodeTableRow> list() const;
    // Whether some stored code begins with the text (case-sensitive): the
    // check that warns about a duplicate code while typing.
    bool hasCodeStartingWith(const QString &prefix) const;

    void insert(const CodeTableRow &row) const;
    // Updates the row found by its code; tables whose code may change find it
    // by `oldCode`, and a changed code moves the rows of other tables that
    // store it, in the same transaction. A row that no longer exists throws
    // DeletedByOther and nothing is written.
    // A row no longer as asRead says (another workstation saved it since the
    // screen read it) fails as changed by another user, nothing written.
    void update(const CodeTableRow &row, const QString &oldCode, const RowAsRead &asRead = {}) const;
    // The row's columns as the screen showed them when the edit began.
    RowAsRead asRead(const CodeTableRow &shown) const;
    // Deletes the rows with the code; none is not an error.
    void remove(const QString &code) const;

private:
    void bindRow(Sql &sql, const CodeTableRow &row) const;

    const Database &m_db;
    const CodeTableConfig &m_config;
};
