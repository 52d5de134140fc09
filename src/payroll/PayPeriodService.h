#pragma once

#include "common/SearchBy.h"
#include "data/Database.h"
#include "payroll/PayRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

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
    struct Created
    {
        int workId = 0;
        int records = 0;
    };
    struct Employee
    {
        QString perNo;
        QString perName;
    };

    explicit PayPeriodService(const Database &db) : m_db(db) {}

    // The number a new period would take now: the largest + 1, or 1. Shown
    // before a creation; the creation takes it again inside its transaction.
    int nextPeriodNumber() const;

    // A new period for every employee of the normal round ("0") who holds a
    // position (posi_person, posi_status "1"). None when cancelled.
    std::optional<Created> createForAll(const QDate &first, const QDate &last, const Progress &progress = {}) const;

    // The first record of a new period made employee by employee; returns
    // the period's number.
    int createWithEmployee(const QDate &first, const QDate &last, const QString &perNo) const;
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
    // of the position.
    struct PersonRow
    {
        QString perNo, perName, posiNo, posiName, perBankNo, perBankAccount;
        std::optional<double> salary;   // none when the employee has no salary
        std::array<double, 6> rates{};  // cfg_late, cfg_leave, cfg_lost, cfg_etc1..3
        std::array<double, 6> otRates{}; // cfg_ot1..6
        std::array<double, 5> fixed{};  // min_social, min_tax91, min_etc1..3
    };
    struct PositionRow
    {
        QString posiNo, posiName, status;
        std::array<double, 8> allowances{}; // for_posi .. for_etc3
        std::array<double, 5> fixed{};      // min_social, min_tax91, min_etc1..3
    };

    // The computation of one employee's record. The bulk creation takes the
    // position's five fixed deductions and leaves the attendance amounts at
    // 0; a single record takes the employee's own five fixed deductions and
    // the employee's per-unit rates as its deduction and overtime amounts.
    // Both take the contribution of the same rule and the totals of
    // PayRecord::computeTotals().
    enum class Kind { Bulk, Single };
    static PayRecord computeRecord(Kind kind, const PersonRow &person, const PositionRow &position,
                                   const SocialSecurityRule &rule, int workId, const QDate &first,
                                   const QDate &last);

private:
    SocialSecurityRule readRule() const;
    int takeNextNumber() const;
    void insertSingle(int workId, const QDate &first, const QDate &last, const QString &perNo,
                      int replacedProcessId) const;

    const Database &m_db;
};
