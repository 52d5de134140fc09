#pragma once

#include <QDate>
#include <QString>
#include <array>

// One pay record: the `process` row of one employee in one pay period, and
// the one rule for its totals. Every screen and file that writes or prints a
// record (pay-period generation, the pay table, piece-rate pay, slips, the
// payroll list, the social-security list, bank files, cheques) takes its
// figures from here, so they agree to the satang.
//
// Money is in baht. computeTotals() rounds every amount to the satang (half
// away from zero) before and after summing, so a stored record carries no
// binary noise and a record saved again unchanged keeps its net.
struct PayRecord
{
    // --- the period and the people, copied when the record is made ---
    int processId = 0;       // process_id: row key given by the database; single records are replaced and deleted by it
    int workId = 0;          // work_id: pay-period number shared by all rows of a period (largest + 1, or 1)
    QDate salaryDateBeg;     // salary_date_beg: first day of the period
    QDate salaryDateEnd;     // salary_date_end: last day; also picks the social-security wage base
    QString salaryDay = QStringLiteral("0");   // salary_day: day type, "0" weekday for generated periods
    QString salaryRound = QStringLiteral("0"); // salary_round: working-time round, "0" normal for generated periods
    QString payType = QStringLiteral("1");     // pay_type: "1" made by pay-period generation, "0" piece rate
    QString perNo;           // per_no, per_name: the employee, from person
    QString perName;
    QString posiNo;          // posi_no: the employee's position number, from person
    QString posiName;        // posi_name: the position's name
    QString perBankNo;       // per_bank_no, per_bank_account: where the net is paid, from person
    QString perBankAccount;

    // --- what the employee earns ---
    double salary = 0;       // salary: the monthly salary or wage, from person.salary
    double aftPublic = 0;    // aft_public: salary less the social-security contribution (SocialSecurityRule)
    double perPiece = 0;     // per_piece: piece price, a rate; kept as typed (it may hold fractions of a satang)
    double qtyPiece = 0;     // qty_piece: number of pieces, a quantity; kept as typed
    double sumPiece = 0;     // sum_piece: computed, per_piece x qty_piece
    double commission = 0;   // commission: commission amount
    double bonus = 0;        // bonus: one-off pay (โบนัส), an addition counted in sum_plus

    // Deduction amounts in baht: lateness, leave, absence, three further kinds.
    double minLate = 0, minLeave = 0, minLost = 0;            // min_late, min_leave, min_lost
    double minLEtc1 = 0, minLEtc2 = 0, minLEtc3 = 0;          // min_l_etc1, min_l_etc2, min_l_etc3
    std::array<double, 6> ot{};                               // ot_1 .. ot_6: overtime pay in baht of six kinds

    // Allowances: position, education, housing, transport, communication, two
    // further kinds. for_etc3 (a third further kind) is copied from the
    // position and kept in the row, but counts nowhere: no screen shows or
    // edits it, and a figure nobody can see must not change anybody's pay.
    double forPosi = 0, forEdu = 0, forHouse = 0, forTransport = 0, forCommunication = 0; // for_posi .. for_communication
    double forEtc1 = 0, forEtc2 = 0;                          // for_etc1, for_etc2
    double forEtc3 = 0;                                       // for_etc3: stored, never counted

    // Fixed deductions: social security, tax (ภงด.1), three further kinds.
    // They are amounts of the position or the employee and count like every
    // other deduction (apart from the contribution already in aft_public).
    double minSocial = 0, minTax91 = 0;                       // min_social, min_tax91
    double minEtc1 = 0, minEtc2 = 0, minEtc3 = 0;             // min_etc1, min_etc2, min_etc3

    // min_plan: the deduction plans' lines of this record together (advances,
    // loans, student-loan and garnishment orders; PlanDeductions writes them
    // with the record). Set when the record is made, never typed.
    double minPlan = 0;

    // --- the Employee Welfare Fund and the provident fund ---
    // The rates the record was made with (FundRule), in percent of the wage;
    // the welfare fund's wage is held at welfare_ceiling when that is above 0.
    double welfareRate = 0, welfareErRate = 0, welfareCeiling = 0; // welfare_rate, welfare_er_rate, welfare_ceiling
    double providentRate = 0, providentErRate = 0;                 // provident_rate, provident_er_rate
    // Computed by computeTotals() from the rates and the salary: the
    // employee's savings, deducted and counted in sum_min (fundDeductions()),
    // and the employer's contributions, paid on top and no deduction.
    double minWelfare = 0, minProvident = 0; // min_welfare, min_provident
    double erWelfare = 0, erProvident = 0;   // er_welfare, er_provident

    // --- a leaver's final pay (FinalPayService), 0 in every other record ---
    // finalPay: the record's kind, empty for an ordinary record, "1" a final
    // pay taxed with the year's withholding, "2" one taxed apart (s. 48(5)).
    QString finalPay;        // final_pay
    double severance = 0;    // severance: ค่าชดเชย (s. 118), counted in sum_plus
    double noticePay = 0;    // notice_pay: wages in place of notice (s. 17/1), counted in sum_plus
    double leavePay = 0;     // leave_pay: pay for annual leave not taken (s. 67), counted in sum_plus
    double severanceExempt = 0; // severance_exempt: the part of severance exempt from income tax
    QDate finalLastDay;      // final_last_day: the last day of the employment ended
    QString finalReason;     // final_reason: LeavingReasons' name of why it ended
    bool isFinalPay() const { return !finalPay.isEmpty(); }
    bool isTaxedApart() const { return finalPay == QLatin1String("2"); }
    double finalPayAmount() const { return severance + noticePay + leavePay; }
    // The taxable part of the final pay, however it is taxed: the income the
    // return and the certificate show for it.
    double finalPayIncome() const { return severance - severanceExempt + noticePay + leavePay; }
    // What the final pay adds to the year's taxable income: all of it but
    // the exempt part of severance, nothing when it is taxed apart.
    double finalPayTaxable() const
    {
        return finalPay == QLatin1String("1") ? severance - severanceExempt + noticePay + leavePay : 0;
    }

    // --- totals, computed by computeTotals() ---
    double sumPlus = 0;      // sum_plus: allowances() + overtime() + bonus + finalPayAmount()
    double sumMin = 0;       // sum_min: all eleven deductions, the plans' lines and the fund savings, deductions()
    double taxMin = 0;       // tax_min, tax_plus: always 0; kept for the stored layout
    double taxPlus = 0;
    double total = 0;        // total: aft_public + sum_piece + commission + sum_plus - sum_min (net before tax)
    double sumTax = 0;       // sum_tax: tax withheld in the period, typed on the pay table
    double grandTotal = 0;   // grandtotal: total - sum_tax, the net paid to the bank or by cheque

    // The one rule: rounds the amounts to the satang, then computes the fund
    // shares, sum_piece, sum_plus, sum_min, total and grandtotal from them.
    void computeTotals();
    void computeFundShares();

    // Figures of the lists and slips, from the stored amounts.
    double socialSecurity() const { return salary - aftPublic; } // the contribution (mpublic)
    double overtime() const;        // ot_1 + .. + ot_6 (msum_ot)
    double allowances() const;      // the seven counted allowances, for_etc3 left out (mother_add)
    double leaveDeductions() const; // min_late + min_leave + min_lost + min_l_etc1..3
    double otherDeductions() const; // min_l_etc1..3 + min_etc1..3 (mother_min)
    double fixedDeductions() const; // min_social + min_tax91 + min_etc1..3
    double fundDeductions() const { return minWelfare + minProvident; } // the employee's fund savings
    double employerFunds() const { return erWelfare + erProvident; }    // the employer's contributions
    double deductions() const { return leaveDeductions() + fixedDeductions() + fundDeductions() + minPlan; }
    // The wage the fund shares are taken on: the salary, for the welfare
    // fund held at its ceiling.
    double providentWage() const { return salary; }
    double welfareWage() const;
    // What a slip shows as additions: overtime, piece amount, commission and
    // allowances.
    double slipAdditions() const
    {
        return overtime() + sumPiece + commission + allowances() + bonus + finalPayAmount();
    }
};
