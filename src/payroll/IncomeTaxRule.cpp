#include "payroll/IncomeTaxRule.h"

#include <algorithm>

IncomeTaxRule::IncomeTaxRule(QList<IncomeTaxTables::Bracket> brackets) : m_brackets(std::move(brackets))
{
    std::sort(m_brackets.begin(), m_brackets.end(),
              [](const auto &a, const auto &b) { return a.lowerBound < b.lowerBound; });
}

double IncomeTaxRule::taxOn(double netIncome) const
{
    double tax = 0;
    for (qsizetype i = 0; i < m_brackets.size(); ++i) {
        const double low = m_brackets[i].lowerBound;
        if (netIncome <= low)
            break;
        const double high = i + 1 < m_brackets.size() ? std::min(netIncome, m_brackets[i + 1].lowerBound) : netIncome;
        tax += (high - low) * m_brackets[i].rate / 100.0;
    }
    return tax;
}
