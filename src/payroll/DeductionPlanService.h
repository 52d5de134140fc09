#pragma once

#include "data/Database.h"
#include "payroll/DeductionPlan.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The operations of the deduction-plan screen (TRef_Deduction_Plan) and of
// `quorvistaff-admin deductions`, `deduction-add` and `deduction-list`:
// adding, ending and removing an employee's plans, each plan with what it
// has deducted and what is left, and the remittance lists of a period.
//
// A plan's figures are summed from its lines in the pay records that exist
// (PlanDeductions writes them when a period is made); nothing is counted
// beside them. A refusal throws InputError with the Thai message to show.
class DeductionPlanService
{
public:
    struct Balance
    {
        DeductionPlan plan;
        QString perName;
        double deducted = 0; // by its lines in every pay record
        double owed = 0;     // what the periods owed: their instalments or shares
        // What is left: the total less what was deducted, or for an
        // open-ended order what the periods owed and could not deduct.
        double balance() const;
        bool ended() const;  // a total fully recovered
    };
    // One line of a remittance list.
    struct Remittance
    {
        QString perNo;
        QString perName;
        QString reference;
        double amount = 0;
    };

    explicit DeductionPlanService(const Database &db) : m_db(db) {}

    // Checks the plan and adds it; returns its plan_id. Refused: an unknown
    // employee, no amount or share, a share above 100 %, an advance or a
    // loan without a total, an order without its number, a last day before
    // the first, and a staff loan, damages or a deposit without the date of
    // the employee's written consent.
    int add(DeductionPlan plan) const;
    // Ends a plan with the period that holds `lastDay`: it deducts nothing
    // in periods that start after it.
    void end(int planId, const QDate &lastDay) const;
    // Removes a plan that has not deducted in any record; one that has is
    // history and is ended instead.
    void remove(int planId) const;
    // The plan screen's edit in place of a plan (`edited.planId`): its
    // amount or share, last day, consent date and reference; its employee,
    // kind, first day and total stay. Checked as add() checks a plan, and
    // refused where a closed period already deducted for it and the change
    // would say otherwise of what was paid there: a last day before that
    // period, a consent given after it, another reference than its slips
    // and remittance list name. Periods already made keep their lines until
    // a record is taken again (saved, re-made, attendance or withholding
    // applied); periods made from now on deduct by the plan as changed.
    void change(const DeductionPlan &edited) const;
    // The plan as stored; none when it no longer exists.
    std::optional<DeductionPlan> plan(int planId) const;

    // The employee-deletion hook: the employee's plans go, except those that
    // deducted in a pay record, which the record's slip and its period's
    // remittance lists still name.
    static void removeEmployee(const Database &db, const QString &perNo);

    // The plans of one employee (or of all, perNo empty) with their figures,
    // by per_no and plan_id.
    QList<Balance> balances(const QString &perNo = {}) const;

    // The period's check list of the plans: each plan whose lines up to and
    // including this period could not deduct all the periods owed, with
    // what this period took and what is carried to the next.
    struct Carried
    {
        QString perNo;
        QString perName;
        DeductionPlan plan;
        double taken = 0;
        double carried = 0;
        // What the period was due to deduct: its own instalment or share and
        // what earlier periods could not deduct.
        double due() const { return taken + carried; }
    };
    QList<Carried> carried(int workId) const;
    // "รหัส 001 ชื่อ ... : อายัดเงินเดือน (...) หักงวดนี้ 5,000.00 ค้างหักยกไปงวดต่อไป 2,500.00 บาท" one a line.
    static QString carriedLines(const QList<Carried> &rows);

    // A pay record's plan lines, in the law's order.
    struct RecordLine
    {
        int processId = 0;
        DeductionPlan plan;
        double amount = 0;
        // "อายัดเงินเดือน ผบ.123/2567": the short name and the reference.
        QString caption() const;
    };
    // The lines of the records of a period that took something, by process_id.
    QHash<int, QList<RecordLine>> recordLines(int workId) const;

    // What a period deducted for the plans of one kind, by reference and
    // per_no; the lines that took nothing are left out.
    QList<Remittance> remittance(int workId, PlanKind kind) const;
    // The remittance list as CSV (a header line, then per_no, name,
    // reference, amount), written whole.
    void writeRemittanceCsv(int workId, PlanKind kind, const QString &fileName) const;

    // "2,500.00" for an amount, "30%" for a share.
    static QString amountText(const DeductionPlan &plan);
    // The tab-separated listing line of quorvistaff-admin deductions.
    static QString listingLine(const Balance &b);

private:
    void refuseInvalid(const DeductionPlan &plan) const;
    void refuseChangingClosed(const DeductionPlan &stored, const DeductionPlan &changed) const;

    const Database &m_db;
};
