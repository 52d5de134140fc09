#pragma once

#include "data/Database.h"
#include "payroll/FinalPayRule.h"
#include "payroll/PayRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The final pay of a leaver (the retirement screen's final-pay page and
// `quorvistaff-admin final-pay`): reads the terms from the register (the date
// of first employment, the last salary or a piece or daily worker's wages of
// the last working days, the annual leave of the year and the leave carried
// from the year before), computes the figures by FinalPayRule and writes them
// as a pay record of its own kind (PayRecord::finalPay) in the period chosen
// or in a period of its own.
//
// The record pays severance, notice pay and leave pay, counted in sum_plus
// by the one totals rule, less its tax: by the difference it makes to the
// year's withholding (its taxable part is irregular income of the record, as
// WithholdingService counts it), or apart under s. 48(5). Computing and
// writing are the same steps in one transaction, which a dry run rolls back:
// the period's closing is checked and a second final pay of the same
// employment (a final-pay record whose last day is on or after the date of
// first employment) is refused inside it. A refusal throws InputError with
// the Thai message to show.
class FinalPayService
{
public:
    struct Request
    {
        QString perNo;
        LeavingReason reason = LeavingReason::Dismissal;
        QDate lastDay;
        QDate noticeDay;            // invalid: notice given on the last day
        std::optional<int> workId;  // the period to write into; none: a period of its own
        bool separate = false;      // taxed apart under s. 48(5)
    };
    struct Result
    {
        FinalPayTerms terms;
        FinalPay pay;
        PayRecord record; // as written (or as it would be)
        QStringList fromRegister; // how the terms were read from the register, a Thai line each
        // Every line of how the figures were reached: the register's, then the rule's.
        QStringList how() const { return fromRegister + pay.how; }
    };

    explicit FinalPayService(const Database &db) : m_db(db) {}

    // The figures as they would be written; nothing is written.
    Result preview(const Request &request) const;
    // Writes the record; the figures are those of preview() at that moment.
    Result write(const Request &request) const;

    // The terms of the employee as the register holds them, with how each
    // was read; the reason, days and tax choice come from the request.
    FinalPayTerms readTerms(const Request &request, QStringList &how) const;

    // The final-pay record of an employee's employment that began on
    // `personIn`, when one exists: its process_id and period.
    struct Existing
    {
        int processId = 0;
        int workId = 0;
    };
    std::optional<Existing> existing(const QString &perNo, const QDate &personIn) const;

    // How many working days' wages a piece or daily worker's daily wage is
    // averaged over.
    static constexpr int WorkingDaysAveraged = 30;

private:
    Result run(const Request &request, bool commit) const;
    QList<double> lastWorkingDaysWages(const QString &perNo, const QDate &lastDay, QStringList &how) const;

    const Database &m_db;
};
