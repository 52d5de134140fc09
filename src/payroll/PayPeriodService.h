#pragma once

#include "common/SearchBy.h"
#include "data/Database.h"
#include "payroll/PayRecord.h"
#include "payroll/PlanDeductions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class FundRule;
class SocialSecurityRule;

// The operations of the pay-period screen (Tgen_pay) and of
// `quorvistaff-admin pay-period`: numbering and creating pay periods, adding,
// re-making and deleting single pay records, and the lists the screen shows.
//
// Every write is one transaction that takes the process table for itself
// first, so the new period number, the one-record-per-employee check and the
// rows written cannot be raced by another workstation; a failure (or a
// cancel) leaves nothing written. A refusal throws InputError with the Thai
// message to show; a database failure throws DbError.
class PayPeriodService
{
public:
    // Called after each employee of a bulk creation; returning false cancels
    // the creation, which then writes nothing.
    using Progress = std::function<bool(int done, int total)>;

    struct Period
    {
        int workId = 0;
        QDate first;
        QDate last;
        QString round;
        QString day;
    };
    // A position whose fixed social-security amount (min_social) a new
    // period did not copy, since the percentage of the settings already
    // deducts the contribution.
    struct FixedSocialPosition
    {
        QString posiNo;
        QString posiName;
        double minSocial = 0;
    };
    struct Created
    {
        int workId = 0;
        int records = 0;
        QList<FixedSocialPosition> fixedSocialLeftOut; // each position once, in posi_no order
        QList<PlanDeductions::Shortfall> planShortfalls; // plans that could not take all they claimed
    };
    // Whether a new period may share days with an existing period of its
    // round: refused unless the operator confirmed it.
    enum class Overlap { Refuse, Allow };
    struct Employee
    {
        QString perNo;
        QString perName;
    };

    explicit PayPeriodService(const Database &db) : m_db(db) {}

    // The number a new period would take now: the largest + 1, or 1. Shown
    // before a creation; the creation takes it again inside its transaction.
    int nextPeriodNumber() const;

    // The periods of the normal round whose days share at least one day with
    // first..last, in number order; a final pay's records are no period of
    // the round.
    QList<Period> overlapping(const QDate &first, const QDate &last) const;
    // "งวดเลขที่ 3 (01/12/2026 - 31/12/2026)" for each period, one a line.
    static QString periodLines(const QList<Period> &periods);
    // What the operator is told of the positions whose fixed social-security
    // amount a new period left out.
    static QString fixedSocialMessage(const QList<FixedSocialPosition> &positions);

    // A new period for every employee of the normal round ("0") who holds a
    // position (posi_person, posi_status "1"). None when cancelled. A period
    // whose days overlap another of the round is refused (InputError naming
    // it) unless `overlap` allows it; the check is made inside the writing
    // transaction.
    std::optional<Created> createForAll(const QDate &first, const QDate &last, const Progress &progress = {},
                                        Overlap overlap = Overlap::Refuse) const;

    // The first record of a new period made employee by employee; returns
    // the period's number. Overlapping days as for createForAll.
    int createWithEmployee(const QDate &first, const QDate &last, const QString &perNo,
                           Overlap overlap = Overlap::Refuse) const;
    // One employee's record in an existing period; refused when the employee
    // already has one there.
    void addEmployee(int workId, const QDate &first, const QDate &last, const QString &perNo) const;
    // Replaces the record with a freshly computed one for the same employee,
    // period and days; perNo must be the record's employee.
    void remakeRecord(int processId, const QString &perNo) const;

    void deleteRecord(int processId) const;
    // The number of records deleted.
    int deletePeriod(int workId) const;

    // The records of a period in per_no order; the periods in number order;
    // every employee in the order of the choice.
    QList<PayRecord> records(int workId) const;
    QList<Period> periods() const;
    QList<Employee> employees(SearchBy order) const;

    // What a record is made from: the employee's row of person and the row
    // of the position, each column read by its name.
    struct FixedDeductions
    {
        double minSocial = 0, minTax91 = 0, minEtc1 = 0, minEtc2 = 0, minEtc3 = 0;
    };
    struct Allowances
    {
        double forPosi = 0, forEdu = 0, forHouse = 0, forTransport = 0, forCommunication = 0;
        double forEtc1 = 0, forEtc2 = 0, forEtc3 = 0;
    };
    struct PersonRow
    {
        QString perNo, perName, posiNo, posiName, perBankNo, perBankAccount;
        std::optional<double> salary; // none when the employee has no salary
        FixedDeductions fixed;        // read for a single record only
    };
    struct PositionRow
    {
        QString posiNo, posiName, status;
        Allowances allowances;
        FixedDeductions fixed;
    };

    // The computation of one employee's record. The bulk creation takes the
    // position's five fixed deductions, a single record the employee's own.
    // Both leave the lateness, leave, absence and overtime amounts at 0
    // (attendance into pay fills them from the work days: a per-unit rate
    // copied in would charge a unit of every deduction nobody incurred),
    // and neither copies a fixed social-security amount while the rule's
    // percentage deducts the contribution from the salary, so it is
    // deducted once. Both take the fund rates of `funds` and the totals
    // (with the fund shares) of PayRecord::computeTotals().
    enum class Kind { Bulk, Single };
    static PayRecord computeRecord(Kind kind, const PersonRow &person, const PositionRow &position,
                                   const SocialSecurityRule &rule, const FundRule &funds, int workId,
                                   const QDate &first, const QDate &last);

private:
    SocialSecurityRule readRule() const;
    int takeNextNumber() const;
    void refuseOverlap(const QDate &first, const QDate &last, Overlap overlap) const;
    void insertSingle(int workId, const QDate &first, const QDate &last, const QString &perNo,
                      int replacedProcessId) const;

    const Database &m_db;
};
