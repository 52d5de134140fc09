#include "payroll/SocialSecurityRule.h"

#include "common/MoneyFormat.h"

#include <algorithm>

SocialSecurityRule::SocialSecurityRule(double percentage, QList<SocialSecurityBase::Band> bands)
    : m_percentage(percentage), m_bands(std::move(bands))
{
    std::sort(m_bands.begin(), m_bands.end(),
              [](const SocialSecurityBase::Band &a, const SocialSecurityBase::Band &b) { return a.from < b.from; });
}

const SocialSecurityBase::Band *SocialSecurityRule::bandOn(const QDate &day) const
{
    if (m_bands.isEmpty())
        return nullptr;
    const SocialSecurityBase::Band *found = &m_bands.first();
    for (const SocialSecurityBase::Band &band : m_bands)
        if (band.from <= day)
            found = &band;
    return found;
}

double SocialSecurityRule::contribution(double salary, const QDate &periodEnd) const
{
    const SocialSecurityBase::Band *band = bandOn(periodEnd);
    if (m_percentage <= 0 || salary <= 0 || !band)
        return 0;
    const double wage = std::clamp(salary, band->floor, std::max(band->floor, band->ceiling));
    return MoneyFormat::roundedToBaht(m_percentage * wage / 100.0);
}

double SocialSecurityRule::afterContribution(double salary, const QDate &periodEnd) const
{
    return MoneyFormat::roundedToSatang(salary - contribution(salary, periodEnd));
}
