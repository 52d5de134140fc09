#pragma once

#include "data/Database.h"
#include "payroll/PayRecord.h"
#include "payroll/Withholding.h"

#include <QList>
#include <QString>
#include <optional>

// The income-tax withholding of the pay records (the tax box "หัก (ภงด.1) "
// of the pay table and `quorvistaff-admin withholding`).
//
// process_tax keeps, per record, the figure last offered and its share before
// rounding, and whether the stored sum_tax was typed by hand. A figure that
// differs from the one offered (or one typed where nothing was offered) is
// taken as typed by hand: filling a period keeps it and marks it, and counts
// it as withheld. Filling a period is one transaction that takes the process
// table for itself, so two workstations cannot interleave their figures; the
// figures are computed before it, so that it holds the table only to write.
// A refusal throws InputError with the Thai message to show.
class WithholdingService
{
public:
    struct Computed
    {
        int processId = 0;
        QString perNo;
        QString perName;
        double stored = 0;       // sum_tax as it stands
        bool handTyped = false;  // stored was typed by hand and is kept
        Withholding withholding; // what the record should withhold
    };
    struct FillResult
    {
        int filled = 0;
        int kept = 0; // hand-typed figures left as they were
    };

    explicit WithholdingService(const Database &db) : m_db(db) {}

    // One record's withholding with how it was computed; nothing is written.
    Computed compute(int processId) const;
    // Every record of a period, in per_no order; nothing is written.
    QList<Computed> computePeriod(int workId) const;
    // Writes the computed withholding into every record of the period whose
    // figure was not typed by hand, recomputing its totals by PayRecord.
    FillResult fillPeriod(int workId) const;

    // The pay table's save of a typed tax figure: marks it typed by hand
    // when it differs from the offered one, so that filling keeps it.
    void recordTyped(int processId, double typedTax) const;
    // Gives a record back to the computation: the next fill replaces it.
    void releaseTyped(int processId) const;

    // The tax year of a record: the year of the period's last day (the
    // day the pay is paid).
    static int taxYear(const PayRecord &record) { return record.salaryDateEnd.year(); }
    // The income the withholding counts: salary, additions, piece amount and
    // commission.
    static double income(const PayRecord &record);

private:
    struct Mark
    {
        bool present = false;
        double share = 0;
        double offered = 0;
        bool handTyped = false;
    };
    struct Entry
    {
        PayRecord record;
        Mark mark;
    };

    // A record to fill, computed ahead when it can be.
    struct PlannedFill
    {
        int processId = 0;
        std::optional<Computed> computed;
    };

    QList<int> recordsOf(int workId) const; // refused when the period has none
    QList<PlannedFill> planFill(int workId) const;
    FillResult writeFill(const QList<PlannedFill> &plan, bool planStands) const;
    QList<Entry> yearOf(const QString &perNo, int year) const;
    Computed computeEntry(const Entry &entry, const QList<Entry> &year) const;
    static bool isHandTyped(const Entry &entry);
    void storeMark(int processId, double share, double offered, bool handTyped) const;
    void storeTax(PayRecord record, double tax) const;

    const Database &m_db;
};
