#pragma once

#include "common/SearchBy.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/RowAsRead.h"
#include "personnel/Appointment.h"
#include "personnel/Position.h"

#include <QList>
#include <QString>

// The statements of the position history and what an appointment does to
// the rest of the register. Saving a row is one transaction over `posi_his`,
// `posi` and `person`: the row is written, the employee's first-appointment
// columns follow the earliest row of the history, and when the saved row is
// the employee's current appointment (the latest by date from, ties going to
// the later row) the employee moves into its position: the position held
// until then (the employee row's, while the register has it held by the
// employee) is vacated and the new one marked held by the employee; so does
// an edit that dates the current row back, into the row that is current
// after it. A row dated before the current one, or an edit of an older row,
// changes the history and the first appointment only; it never frees the
// position the employee holds now nor takes one held by someone else.
class AppointmentService
{
public:
    // The position of the current appointment is held by another employee;
    // the save was rolled back and nothing was written.
    class PositionTaken : public InputError
    {
    public:
        PositionTaken(const QString &posiNo, const QString &holder);
    };

    explicit AppointmentService(const Database &db) : m_db(db) {}

    // The employee's rows, oldest first (by date from, then by row key): the
    // first row is the first appointment, the last the current one.
    QList<Appointment> history(const QString &perNo) const;
    // Number, name and affiliation of every vacant position.
    QList<Position> vacantPositions(SearchBy order) const;
    // The first position whose number (or name) begins with the text, exactly
    // as typed (case-sensitive); -1 when none does.
    static int findPrefix(const QList<Position> &rows, SearchBy by, const QString &text);

    // Saves a new row (row.id 0) or a changed one (found by row.id) for
    // row.person and brings `posi` and `person` in line, all in one
    // transaction; returns the row's id. Throws PositionTaken when the
    // current appointment's position is no longer vacant, DeletedByOther
    // when the edited row or the employee was deleted meanwhile, a lock
    // error when another workstation holds the tables; in each case nothing
    // is written.
    // An edited row no longer as asRead holds it (another workstation saved
    // it meanwhile) throws ChangedByOther, nothing written.
    int save(const Appointment &row, const RowAsRead &asRead = {}) const;
    // An edited row as the screen showed it.
    static RowAsRead asRead(const Appointment &shown);
    // Removes one row; the employee and the positions stay as they are.
    void remove(int posiId) const;

private:
    int insertRow(const Appointment &row) const;
    void updateRow(const Appointment &row) const;
    QString presentPosition(const QString &perNo) const;
    void placeEmployee(const Appointment &current, const QString &presentPosiNo) const;
    void vacate(const QString &posiNo, const QString &perNo) const;
    void occupy(const QString &posiNo, const QString &perNo) const;
    void writeCurrentPosition(const Appointment &current) const;
    void writeFirstAppointment(const Appointment &first) const;

    const Database &m_db;
};
