#pragma once

#include "data/Database.h"
#include "payroll/PayRecord.h"
#include "payroll/TaxAllowanceService.h"
#include "payroll/Withholding.h"

#include <QHash>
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
        PayRecord record;        // the record as it was read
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
    // Marks a record's figure as the one computed, inside the caller's
    // transaction, so that filling the period replaces it as its own.
    void markComputed(const Computed &computed) const;

    // The tax year of a record: the year of the period's last day (the
    // day the pay is paid).
    static int taxYear(const PayRecord &record) { return record.salaryDateEnd.year(); }
    // The income of a record as it was paid: its regular part (salary, the
    // counted allowances, piece pay) and its irregular part (overtime,
    // commission, bonus), less the lateness, leave and absence deductions.
    static double income(const PayRecord &record);
    static double regularIncome(const PayRecord &record);
    static double irregularIncome(const PayRecord &record);
    static double paidLess(const PayRecord &record); // min_late + min_leave + min_lost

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

private:
    // Every record of the employees of a period in the period's tax year,
    // per employee, read in one ordered pass.
    QHash<QString, QList<Entry>> yearsOfPeriod(int workId, int year) const;
    QList<Entry> yearOf(const QString &perNo, int year) const;
    // Walks one employee's year in the order it is paid; the records of
    // workId (or the one processId) are given back computed.
    // The year starts from what was brought forward into it.
    struct YearStart
    {
        TaxAllowanceService::Declaration allowances;
        double openingIncome = 0;
        double openingTax = 0;
        double openingContributions = 0;
    };
    struct YearRules;
    YearRules rulesOf(int year) const;
    QList<Computed> walkYear(QList<Entry> &year, int workId, int processId, const YearStart &start,
                             const YearRules &rules) const;
    QList<int> yearsOf(int workId) const; // refused when the period has none
    QList<Computed> computeAll(int workId) const;
    FillResult writeFill(int workId, const QList<Computed> &computed) const;
    static bool isHandTyped(const Entry &entry);
    class Writer;
    void storeMark(const PayRecord &record, double share, double offered, bool handTyped) const;

    const Database &m_db;
};
