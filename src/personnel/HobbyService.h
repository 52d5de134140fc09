#pragma once

#include "data/Database.h"
#include "data/DbError.h"
#include "data/RowAsRead.h"

#include <QString>
#include <optional>

// The `hobby` row of one employee: likes and collections, special skills.
struct Hobby
{
    QString perNo;
    QString like;
    QString expert;
};

// The statements of the hobbies screen; an employee has at most one row.
// Every failure throws the classified DbError.
class HobbyService
{
public:
    // Another workstation saved a row for the employee first; nothing was
    // written.
    class AlreadyThere : public InputError
    {
    public:
        explicit AlreadyThere(const QString &perNo);
    };

    explicit HobbyService(const Database &db) : m_db(db) {}

    std::optional<Hobby> find(const QString &perNo) const;
    // Adds the employee's row in one transaction; one that exists already
    // throws AlreadyThere.
    void add(const Hobby &hobby) const;
    // Changes the employee's row, found by per_no; one that another user
    // deleted meanwhile throws DeletedByOther.
    // A row no longer as asRead holds it (another workstation saved it
    // meanwhile) throws ChangedByOther, nothing written.
    void update(const Hobby &hobby, const RowAsRead &asRead = {}) const;
    // The employee's row as the screen showed it.
    static RowAsRead asRead(const Hobby &shown);
    // Removes the employee's row; one already gone throws DeletedByOther.
    void remove(const QString &perNo) const;

private:
    const Database &m_db;
};
