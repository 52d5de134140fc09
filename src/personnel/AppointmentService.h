#pragma once

#include "common/SearchBy.h"
#include "data/Database.h"
#include "personnel/Appointment.h"
#include "personnel/Position.h"

#include <QList>
#include <QString>

// The statements of the position history and what an appointment does to
// the rest of the register. Saving a row is one transaction over `posi_his`,
// `posi` (the position to vacate and the one now held) and `person` (the
// employee's current position). Two further transactions then bring the
// employee's first-appointment and current-position columns in line with
// the earliest and the latest row of the history.
class AppointmentService
{
public:

    explicit AppointmentService(const Database &db) : m_db(db) {}

    // The employee's rows, oldest first: the first row is the first
    // appointment, the last the current one.
    QList<Appointment> history(const QString &perNo) const;
    // Number, name and affiliation of every vacant position.
    QList<Position> vacantPositions(SearchBy order) const;
    // The first position whose number (or name) begins with the text, exactly
    // as typed (case-sensitive); -1 when none does.
    static int findPrefix(const QList<Position> &rows, SearchBy by, const QString &text);

    // A new row: inserts it, vacates `vacatePosiNo` (the position of the
    // employee's last row before the add; empty for a first appointment),
    // then marks the row's position held by the employee and copies it into
    // the employee. The position is vacated before it is held, so a pay step
    // in the same position leaves it held.
    void add(const Appointment &row, const QString &vacatePosiNo) const;
    // A changed row (found by row.id): the row's position is held again by the
    // employee and copied into the employee; nothing is vacated. A row deleted
    // by another user meanwhile fails as such and nothing is written.
    void edit(const Appointment &row) const;
    // Each in a transaction of its own; an employee without rows is left alone.
    void recomputeFirstAppointment(const QString &perNo) const;
    void recomputeCurrentPosition(const QString &perNo) const;
    // Removes one row; the employee and the positions stay as they are.
    void remove(int posiId) const;

private:
    void occupy(const Appointment &row) const;
    void setPositionHolder(const QString &posiNo, const QString &person, const QString &status) const;

    const Database &m_db;
};
