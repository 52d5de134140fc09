#include "payroll/Withholding.h"

#include "common/MoneyFormat.h"

#include <algorithm>

Withholding computeWithholding(const WithholdingInputs &in, const IncomeTaxRule &rule)
{
    Withholding w;
    w.inputs = in;
    w.paymentsLeft = std::max(1, in.paymentsLeft);
    w.yearIncome = in.earlierIncome + in.recordIncome * w.paymentsLeft;
    w.expenses = std::min(w.yearIncome * kExpenseRate, kExpenseCap);
    w.allowances = in.allowances;
    w.contributions = in.earlierContributions + in.recordContribution + in.laterContributions;
    w.netIncome = std::max(0.0, w.yearIncome - w.expenses - w.allowances - w.contributions);
    w.yearTax = rule.taxOn(w.netIncome);
    w.withheldBefore = in.earlierWithheld;
    if (w.paymentsLeft == 1) {
        w.share = w.yearTax - in.earlierWithheld;
        w.amount = MoneyFormat::roundedToSatang(w.share);
    } else {
        w.share = (w.yearTax - in.earlierShares) / w.paymentsLeft;
        w.amount = MoneyFormat::roundedToSatang(w.share);
    }
    if (w.amount < 0 || w.share < 0) {
        w.amount = 0;
        w.share = 0;
    }
    return w;
}

QStringList Withholding::explanation() const
{
    using MoneyFormat::money;
    QStringList lines;
    lines << QStringLiteral("เงินได้ที่จ่ายแล้วในปี : %1").arg(money(inputs.earlierIncome));
    lines << QStringLiteral("เงินได้งวดนี้ %1 x %2 งวดที่เหลือ = %3")
                 .arg(money(inputs.recordIncome))
                 .arg(paymentsLeft)
                 .arg(money(inputs.recordIncome * paymentsLeft));
    lines << QStringLiteral("เงินได้ทั้งปี (ประมาณ) : %1").arg(money(yearIncome));
    lines << QStringLiteral("หักค่าใช้จ่ายร้อยละ 50 ไม่เกิน 100,000 : %1").arg(money(expenses));
    lines << QStringLiteral("หักค่าลดหย่อนตาม ล.ย.01 : %1").arg(money(allowances));
    lines << QStringLiteral("หักเงินสมทบประกันสังคมทั้งปี : %1").arg(money(contributions));
    lines << QStringLiteral("เงินได้สุทธิ : %1").arg(money(netIncome));
    lines << QStringLiteral("ภาษีทั้งปี : %1").arg(money(yearTax));
    lines << QStringLiteral("ภาษีที่หักไว้แล้วในปี : %1").arg(money(withheldBefore));
    lines << (paymentsLeft == 1 ? QStringLiteral("งวดสุดท้ายของปี หักภาษีที่เหลือทั้งหมด : %1").arg(money(amount))
                                : QStringLiteral("ภาษีหัก ณ ที่จ่ายงวดนี้ : %1").arg(money(amount)));
    return lines;
}
