#pragma once

#include "payroll/IncomeTaxRule.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Why an employment ended, as the final pay depends on it.
enum class LeavingReason {
    Dismissal,    // by the employer, the employee without fault
    DismissalS119, // for a fault of s. 119: no severance, notice or leave pay of the year
    Resignation,  // the employee's own: no severance
    Retirement,   // counts as a dismissal (s. 118/1), its severance taxed whole
    FixedTerm,    // the end of a fixed-term project contract (s. 118 paragraph 4): no severance
};

namespace LeavingReasons {
// dismissal, s119, resignation, retirement, fixed-term
std::optional<LeavingReason> fromName(const QString &name);
// The name fromName() reads back.
QString name(LeavingReason reason);
QString thaiName(LeavingReason reason);
}

// What the final pay is computed from.
struct FinalPayTerms
{
    LeavingReason reason = LeavingReason::Dismissal;
    QDate firstDay; // the date of first employment (person_in)
    QDate lastDay;
    QDate noticeDay; // invalid: no notice was given, as on the last day
    double monthlySalary = 0; // 0 for a piece or daily worker
    QList<double> lastWorkingDaysWages; // a piece or daily worker's wages of the last working days
    double annualLeaveDays = 0; // the year's paid annual leave (s. 30), 0 without a year of service
    double annualLeaveTaken = 0; // of it taken this year
    double carriedLeaveDays = 0; // carried from earlier years and not taken
    bool separate = false; // taxed apart under s. 48(5), chosen by the clerk
};

// The figures of a leaver's final pay, each with how it was reached.
struct FinalPay
{
    int serviceDays = 0;
    int serviceYears = 0; // whole years of service
    double dailyWage = 0;
    int severanceDaysOfWages = 0;
    double severance = 0;
    double noticePay = 0;
    double leavePay = 0;
    double severanceExempt = 0;
    double severanceTaxable = 0;
    double tax = 0;
    double net = 0;
    QStringList how; // one Thai line per figure, in order

    // The command's lines: name and amount, in order.
    QList<QPair<QString, double>> figures() const;
};

// The Labour Protection Act's final pay of a leaver: severance by length of
// service (s. 118), wages in place of notice (s. 17, 17/1), pay for annual
// leave not taken (s. 67), the exempt part of severance (Ministerial
// Regulation No. 394: the lesser of 400 days' wages and 600,000 baht, none on
// retirement) and the tax, apart under s. 48(5) or by the difference that the
// payment makes to the year's withholding.
class FinalPayRule
{
public:
    // The tax that the taxable part adds to the year's withholding.
    using DifferenceTax = std::function<double(double taxable)>;

    explicit FinalPayRule(IncomeTaxRule brackets);

    // Refuses (InputError, in Thai) terms that cannot be computed.
    FinalPay compute(const FinalPayTerms &terms, const DifferenceTax &differenceTax = {}) const;

    // Days of wages of severance for a service from `first` to `last`, both counted.
    static int severanceDays(const QDate &first, const QDate &last);
    // Whole years from `first` to `last` (both counted).
    static int wholeYears(const QDate &first, const QDate &last);
    // The day notice given on `notice` takes effect, pay days being month ends:
    // the pay day after the first one on or after the notice.
    static QDate noticeTakesEffect(const QDate &notice);

private:
    double noticePay(const FinalPayTerms &terms, double dailyWage) const;
    double separateTax(double taxable, const FinalPayTerms &terms) const;

    IncomeTaxRule m_brackets;
};
