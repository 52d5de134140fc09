#pragma once

#include "data/Database.h"
#include "data/RowAsRead.h"

#include <QList>
#include <QString>

// One row of `good_t`: a good deed or award, or an offence or penalty.
struct ConductEntry
{
    int id = 0;     // good_id, assigned by the database
    QString person; // good_no: the employee's per_no
    QString name;   // good_name
    QString remark; // good_desp
    QString flag;   // good_fg: "1" good conduct, "2" misconduct
};

// The statements of the conduct history: an employee's entries of one kind,
// saving and deleting one entry. Every failure throws the classified DbError.
class ConductService
{
public:
    explicit ConductService(const Database &db) : m_db(db) {}

    // The employee's entries of the kind ("1" or "2"), in entry order.
    QList<ConductEntry> list(const QString &perNo, const QString &flag) const;
    // Saves a new entry (id 0) or a changed one (found by id) in one
    // transaction and returns its id; a changed entry that another user
    // deleted meanwhile throws DeletedByOther and nothing is written.
    // An edited entry no longer as asRead holds it (another workstation
    // saved it meanwhile) throws ChangedByOther, nothing written.
    int save(const ConductEntry &entry, const RowAsRead &asRead = {}) const;
    // An edited entry as the screen showed it.
    static RowAsRead asRead(const ConductEntry &shown);
    // Removes one entry; one already gone throws DeletedByOther.
    void remove(int goodId) const;

private:
    const Database &m_db;
};
