#pragma once

#include "payroll/AttendanceToPayCount.h"
#include "payroll/PayRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// One amount per attendance item, in the order of AttendanceUnits::Item:
// min_late, min_leave, min_lost, ot_1, ot_2 (or the employee's cfg_late,
// cfg_leave, cfg_lost, cfg_ot1, cfg_ot2 rates for them).
using AttendanceAmounts = std::array<double, AttendanceUnits::ItemCount>;

// What attendance makes of one pay record of a period: the units counted
// from the employee's work_day rows in the record's days, the amounts they
// give at the employee's rates (units x rate, to the satang) beside the
// amounts the record holds now, and the record as it would be written, its
// totals recomputed by PayRecord::computeTotals().
struct AttendanceToPayLine
{
    enum class State {
        Applies,      // the record takes the counted amounts
        NoAttendance, // the employee has no work_day row in the record's days: left as it is
        NoEmployee,   // no employee of this number in the register, so no rates: left as it is
    };

    State state = State::Applies;
    AttendanceUnits units;
    AttendanceAmounts rates{};
    AttendanceAmounts stored{};  // the record's amounts now
    AttendanceAmounts counted{}; // the amounts attendance gives (stored again when the line does not apply)
    PayRecord before;            // the record as stored
    PayRecord after;             // as it is written (before itself when the line does not apply)
    // Some amount the record holds now is neither 0 (a record of a period
    // made for everybody), nor one unit at the employee's rate (a record made
    // employee by employee), nor what attendance gives now (an earlier
    // transfer): an operator typed it, and the transfer writes over it.
    bool changedByHand = false;

    bool applies() const { return state == State::Applies; }
    // Whether writing the line changes anything stored.
    bool changesRecord() const;

    // The line of a record, from the employee's rates (none: not in the
    // register) and the units counted (none: no rows in the record's days).
    static AttendanceToPayLine make(const PayRecord &record, const std::optional<AttendanceAmounts> &rates,
                                    const std::optional<AttendanceUnits> &units);
    // The five amounts of a record, and the record with them put in.
    static AttendanceAmounts amountsOf(const PayRecord &record);
    static void putAmounts(PayRecord &record, const AttendanceAmounts &amounts);
};

// The lines of every record of one pay period, in per_no order.
struct AttendanceToPayPlan
{
    int workId = 0;
    QList<AttendanceToPayLine> lines;

    int applying() const;      // lines that take the counted amounts
    int changing() const;      // of those, the ones whose record changes
    int changedByHand() const; // of those, the ones an operator changed by hand
    // The same records, amounts and counts, so that what was shown is what
    // gets written.
    bool sameAs(const AttendanceToPayPlan &other) const;

    // The table of the preview and of `quorvistaff-admin attendance-to-pay`:
    // the captions and the texts of one line, in the same columns.
    static QStringList captions();
    static QStringList cells(const AttendanceToPayLine &line);
    // The columns: number and name, then per item its units, the amount it
    // gives and the amount stored, then the net after and before, and the
    // mark of a line (changed by hand, left as it is).
    static constexpr int FirstItemColumn = 2;
    static constexpr int ColumnsPerItem = 3;
    static int unitsColumn(AttendanceUnits::Item item) { return FirstItemColumn + ColumnsPerItem * int(item); }
    static int storedColumn(AttendanceUnits::Item item) { return unitsColumn(item) + 2; }
    static int markColumn() { return unitsColumn(AttendanceUnits::ItemCount) + 2; }
};
