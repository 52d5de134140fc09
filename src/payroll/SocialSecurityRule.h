#pragma once

#include "data/SocialSecurityBase.h"

#include <QDate>
#include <QList>

// The employee's social-security contribution: the configured percentage
// (minus_public of the settings) of the wage held between the floor and the
// ceiling of the band in force on the period's last day, rounded to the whole
// baht (half a baht and more up). No wage (0, as a piece worker's) or a
// percentage of 0 or less gives no contribution. A last day before the first
// band takes the first band.
class Database;

class SocialSecurityRule
{
public:
    SocialSecurityRule(double percentage, QList<SocialSecurityBase::Band> bands);
    // The rule of a data folder: the percentage of the settings row and the
    // bands of social_base. Refused (InputError, with the Thai message to
    // show) when the percentage cannot be read or the bands are missing.
    static SocialSecurityRule fromSettings(const Database &db);

    double percentage() const { return m_percentage; }
    // True when the rule needs a band and there is none (an emptied table).
    bool lacksBands() const { return m_percentage > 0 && m_bands.isEmpty(); }

    double contribution(double salary, const QDate &periodEnd) const;
    // The wage the contribution is counted on: the salary held between the
    // floor and the ceiling of the band in force on periodEnd; 0 without a
    // wage or a band.
    double countedWage(double salary, const QDate &periodEnd) const;
    double afterContribution(double salary, const QDate &periodEnd) const;

private:
    const SocialSecurityBase::Band *bandOn(const QDate &day) const;

    double m_percentage;
    QList<SocialSecurityBase::Band> m_bands; // earliest first
};
