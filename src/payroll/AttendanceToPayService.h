#pragma once

#include "data/Database.h"
#include "payroll/AttendanceToPayPlan.h"
#include "payroll/PlanDeductions.h"

#include <QDate>
#include <functional>
#include <optional>

// Attendance into pay: for every pay record of a period, counts the
// employee's work_day rows of the record's days (AttendanceToPayCount),
// prices them at the employee's per-unit rates (cfg_late, cfg_leave,
// cfg_lost per minute and per day, cfg_ot1 and cfg_ot2 per hour) and writes
// min_late, min_leave, min_lost, ot_1 and ot_2 with the totals recomputed by
// PayRecord::computeTotals(); a record that changes takes its deduction
// plans again (PlanDeductions) from what it then holds. A day of leave is deducted only where the law
// does not make the employer pay it (LeaveLedger: beyond the paid days of its
// kind, or of a kind without pay; half of a day paid at half pay), and the
// line tells why for each deducted day. Only what was counted is written: an amount of
// which nothing was counted (or whose rate is 0) stays as it is, and an
// amount typed by hand (neither 0 nor what attendance last wrote into it, as
// AttendancePayLog keeps it) is kept unless the operator chose to write over
// typed amounts. A record whose employee has no row in its days (or is not
// in the register) is left as it is.
//
// preview() only reads. apply() counts again inside one transaction that
// keeps other writers of the pay records out, refuses when that differs
// from the preview the operator confirmed (another workstation changed the
// records or the attendance meanwhile), and writes every changed record; a
// failure part-way (or a cancel) leaves every record as it was.
class AttendanceToPayService
{
public:
    // Called after each record written; returning false cancels the
    // transfer, which then writes nothing.
    using Progress = std::function<bool(int done, int total)>;

    // `today`: absences are counted on the days before it.
    explicit AttendanceToPayService(const Database &db, const QDate &today = QDate::currentDate())
        : m_db(db), m_today(today)
    {
    }

    AttendanceToPayPlan preview(int workId, TypedAmounts typed = TypedAmounts::Keep) const;

    // Writes the plan counted now, and what it wrote into AttendancePayLog;
    // with `shown`, only when it is the plan shown. Returns the plan
    // written; none when cancelled. A changed plan throws InputError with the
    // message to show; a database failure DbError.
    std::optional<AttendanceToPayPlan> apply(int workId, TypedAmounts typed,
                                             const AttendanceToPayPlan *shown = nullptr,
                                             const Progress &progress = {}) const;

private:
    // The plan counted now; `plans` keeps the deduction plans the changing
    // records took again, for apply() to write their lines.
    AttendanceToPayPlan count(int workId, TypedAmounts typed, std::optional<PlanDeductions> &plans) const;
    void retakePlans(AttendanceToPayPlan &plan, std::optional<PlanDeductions> &plans) const;

    const Database &m_db;
    QDate m_today;
};
