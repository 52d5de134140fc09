#pragma once

#include "payroll/IncomeTaxRule.h"

#include <QStringList>

// The withholding of one pay record by the year-to-date method (section
// 50(1) of the Revenue Code): the year's income is what earlier records of
// the year paid plus this record's amount for each payment left in the year
// (this one included); from it come the expense deduction (half, at most
// 100,000), the declared allowances within their caps and the year's
// social-security contributions (paid and still to come), and the tax of
// the rest by the brackets in force. This record withholds an even share of
// the tax not yet withheld, rounded to the satang; the last payment of the
// year withholds all that is left, so the rounding of the shares is settled
// there. Never below zero.
struct WithholdingInputs
{
    // Earlier records of the same employee in the same tax year.
    double earlierIncome = 0;        // salary + additions + piece amount + commission
    double earlierContributions = 0; // social security deducted
    double earlierWithheld = 0;      // tax withheld, as paid (sum_tax)
    // The tax withheld as the even shares were computed, before rounding:
    // the base of the next share, so that rounding does not pile up from
    // month to month. Equal to earlierWithheld where a figure was typed.
    double earlierShares = 0;

    double recordIncome = 0;
    double recordContribution = 0;
    double laterContributions = 0;   // projected for the payments after this one
    int paymentsLeft = 1;            // this one included
    double allowances = 0;           // declared allowances as counted (within caps)
};

struct Withholding
{
    double amount = 0;      // this record's withholding, to the satang
    double share = 0;       // the share before rounding (the remainder on the last payment)
    double yearIncome = 0;
    double expenses = 0;
    double allowances = 0;
    double contributions = 0;
    double netIncome = 0;
    double yearTax = 0;
    double withheldBefore = 0;
    int paymentsLeft = 1;
    WithholdingInputs inputs;

    // How the figure was arrived at, a line per step, for the operator.
    QStringList explanation() const;
};

Withholding computeWithholding(const WithholdingInputs &in, const IncomeTaxRule &rule);

// The expense deduction of section 40(1) income: half, at most 100,000.
constexpr double kExpenseRate = 0.5;
constexpr double kExpenseCap = 100000;
