#pragma once

#include "data/Database.h"
#include "data/DbError.h"
#include "personnel/CodeTableRow.h"
#include "personnel/Position.h"

#include <QList>
#include <QString>

// The employee who holds a position, as the retirement screen shows him.
struct PositionHolder
{
    QString perNo;
    QString perName;
    QString level;
    double salary = 0;
};

// The statements of the retirement screen. Ending an employment frees the
// position (`posi_person` empty, `posi_status` "0") and marks its holder no
// longer employed (`person.posi_status` "0" with the type and date of the
// ending); taking an ending back marks the position held by the employee
// again and the employee employed, with no ending type or date. The
// employee's own position columns are never changed: a taken-back employee
// returns to the position his row still records. Each is one transaction
// whose checks are part of it, so two workstations cannot both act on one
// position.
class RetirementService
{
public:
    // What was asked cannot be done; nothing was written. The message names
    // the position or the employee and what stands in the way.
    class Refused : public InputError
    {
    public:
        // The box the refusal is about.
        enum class Field { None, Position, Employee, EndDate, EndingType };
        Refused(Field field, const QString &message) : InputError(message), m_field(field) {}
        Field field() const { return m_field; }

    private:
        Field m_field;
    };

    struct Ending
    {
        QString posiNo;
        QString perNo;    // the holder shown with the position
        QString retireNo; // the chosen ending type
        QString endDate;  // as typed
    };

    explicit RetirementService(const Database &db) : m_db(db) {}

    // The caption of the end date box, by which a date that cannot be read
    // is named.
    static QString endDateCaption();

    // Every position in the order the rows were stored.
    QList<Position> positions() const;
    // The employee whose number the position records as its holder; empty
    // for a vacant position and when no employee has that number.
    PositionHolder holder(const Position &position) const;
    // The ending types (`retire`), in the table's order.
    QList<CodeTableRow> endingTypes() const;

    // Ends the employment of the position's holder. Refused when the date
    // cannot be read or no ending type is chosen, and when
    // the position is no longer held by that employee or the employee is
    // gone. A lock throws the DbError. Nothing is written in any of these.
    void end(const Ending &ending) const;
    // Takes an ending back. Refused unless the position exists and is
    // vacant, and the employee exists, is no longer employed and is still
    // recorded in that position.
    void takeBack(const QString &posiNo, const QString &perNo) const;

private:
    void vacate(const QString &posiNo, const QString &perNo) const;
    void markEnded(const Ending &ending, const QDate &endDate) const;
    void occupy(const QString &posiNo, const QString &perNo) const;
    void markEmployed(const QString &posiNo, const QString &perNo) const;
    [[noreturn]] void refuseTakeBackOfPosition(const QString &posiNo) const;
    [[noreturn]] void refuseTakeBackOfEmployee(const QString &posiNo, const QString &perNo) const;

    const Database &m_db;
};
