#pragma once

#include "data/Database.h"
#include "payroll/DeductionOrder.h"
#include "payroll/DeductionPlan.h"
#include "payroll/PayRecord.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The deduction plans' part of making pay records, inside the transaction of
// pay-period generation, and of taking them again inside every transaction
// that changes a made record's pay (the pay table's save, attendance into
// pay, the withholding applied: retake, retaking): for each record, the
// active plans of its employee claim their instalment or share (and what
// earlier periods could not deduct), the law's order (DeductionOrder)
// decides what they take, the record's min_plan and totals follow, and the
// lines are written beside the records.
//
// What a plan has deducted is summed from its lines in the records of
// earlier periods that still exist, never kept in a counter: a record
// re-made replaces its lines, a period deleted takes its lines with it, and
// a plan that already has a line in a period with the same days (a period
// made twice) takes nothing more for those days.
class PlanDeductions
{
public:
    // A plan that could not take all it claimed in a record, for the
    // period's check list.
    struct Shortfall
    {
        QString perNo;
        QString perName;
        DeductionPlan plan;
        double wanted = 0;
        double taken = 0;
        DeductionOrder::Limit limit = DeductionOrder::Limit::None;
    };

    // The plans active in first..last: of every employee, or of `perNo`
    // only. The record `replacedProcessId` (being re-made) does not count
    // as having deducted anything.
    PlanDeductions(const Database &db, const QDate &first, const QDate &last, const QString &perNo = {},
                   int replacedProcessId = 0);
    // The same for several records being taken again at once: none of
    // `replacedProcessIds` counts as having deducted anything.
    PlanDeductions(const Database &db, const QDate &first, const QDate &last, const QString &perNo,
                   const QSet<int> &replacedProcessIds);

    // The plans of records already written (of one period) that are to
    // take their lines again: read once for all of them, so that a bulk
    // job re-takes a whole period in one pass. Apply each record whose
    // amounts changed, then replaceLines().
    static PlanDeductions retaking(const Database &db, const QList<PayRecord> &records);

    // Sets the record's min_plan and totals from its employee's plans.
    void apply(PayRecord &record);
    // After the period's records are written: the lines of every record
    // applied, tied to their process rows.
    void writeLines(int workId) const;
    // After records already written were applied again: each one's earlier
    // lines give way to the lines it takes now.
    void replaceLines() const;
    const QList<Shortfall> &shortfalls() const { return m_shortfalls; }

    // A record whose amounts changed after it was made (the pay table's
    // and the piece-rate screen's save): its plans take their lines again from the record as it now
    // stands, so overtime added widens a share and tax or absence typed in
    // leaves the net no lower than 0. Sets min_plan and the totals and
    // replaces the record's lines; the caller writes the record.
    static void retake(const Database &db, PayRecord &record);

    // Takes the lines of a record or of a period away with it.
    static void forgetRecord(const Database &db, int processId);
    static void forgetPeriod(const Database &db, int workId);

    // "รหัส 001 ชื่อ ... : อายัดเงินเดือน (ผบ.123/2567) ขอหัก 7,500.00 หักได้ 5,000.00 (...)" one a line.
    static QString shortfallLines(const QList<Shortfall> &shortfalls);

private:
    struct PlanState
    {
        DeductionPlan plan;
        double deducted = 0;     // by its lines in earlier periods
        double arrears = 0;      // what earlier periods owed and could not deduct
        bool takenThisPeriod = false;
    };
    struct Line
    {
        int planId;
        int processId; // 0 for a record not yet written: found by per_no in writeLines
        int workId;
        QString perNo;
        double due;
        double amount;
    };

    void readPlans(const QString &perNo);
    void readLines(const QString &perNo);
    // Lines of records not yet written take the process_id of their per_no
    // and `workId`.
    void insertLines(const QHash<QString, int> &processIds, int workId) const;
    DeductionOrder::Claim claimOf(const PlanState &state, double gross) const;

    const Database &m_db;
    QDate m_first;
    QDate m_last;
    double m_exempt = 0;
    QHash<QString, QList<PlanState>> m_plans; // by per_no, in plan_id order
    QSet<int> m_replaced;
    QList<Line> m_lines;
    QList<int> m_applied; // the process_id of each record written before and applied again
    QList<Shortfall> m_shortfalls;
};
