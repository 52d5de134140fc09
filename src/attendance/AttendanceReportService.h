#pragma once

#include "attendance/AttendanceReportFilter.h"
#include "attendance/AttendanceReportSummary.h"
#include "attendance/WorkDayRow.h"
#include "data/Database.h"

#include <QList>
#include <QStringList>

// The reads of the attendance report screens; nothing here writes. Rows
// come back with the columns the lists and reports show (work_id, wk_day,
// per_no, per_name, fg_day, fg_round, fg_arrive, fg_out, wk_in, wk_out,
// count_late, count_before); the other members of WorkDayRow keep their
// defaults. A database failure throws DbError.
//
//     AttendanceReportService service(db, AttendanceReportService::Rows::ByKind);
//     const QList<WorkDayRow> rows = service.rows(filter, 2);
class Sql;

class AttendanceReportService
{
public:
    // How a report kind selects its rows.
    enum class Rows {
        // Trep_working: kinds 0 to 9 the rows of that arrival status, 10
        // and 11 of departure status "0" and "1", any other kind all rows.
        ByKind,
        // Trep_out: only employees who came (fg_arrive "1" or "2"), of
        // departure status "0" (kind 10) or "1" (kind 11).
        CameByDeparture,
    };

    explicit AttendanceReportService(const Database &db, Rows rule = Rows::ByKind);

    // The rows of the range, day type and work-time type that the employee
    // filter and the kind select, in the filter's order.
    QList<WorkDayRow> rows(const AttendanceReportFilter &filter, int kind) const;

    // One line per employee of `listed` (the rows that rows() gave for the
    // same filter and kind), in the order in which the list shows them,
    // counting all of the employee's rows of the range, day type, work-time
    // type and kind, whatever their name: from `listed` itself when the
    // filter takes every employee, else from one grouped query.
    QList<AttendanceReportSummary::Line> summary(const AttendanceReportFilter &filter, int kind,
                                                 const QList<WorkDayRow> &listed) const;

    // The names of the employees who have rows of the range and day type,
    // each name once, in name order (the drop-down of one employee's history).
    QStringList employeeNames(const QDate &from, const QDate &to, const QString &fgDay) const;
    // The rows of the range and day type of every employee of that name, of
    // any work-time type and status, by employee and day.
    QList<WorkDayRow> personRows(const QDate &from, const QDate &to, const QString &fgDay,
                                 const QString &perName) const;

private:
    QString kindCondition(int kind) const;
    void bindKind(Sql &q, int kind) const;

    const Database &m_db;
    Rows m_rule;
};
