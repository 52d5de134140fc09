#include "payroll/SocialSecurityRule.h"

#include "common/MoneyFormat.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kSettingsRow = QStringLiteral("1");

}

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

double SocialSecurityRule::countedWage(double salary, const QDate &periodEnd) const
{
    const SocialSecurityBase::Band *band = bandOn(periodEnd);
    if (salary <= 0 || !band)
        return 0;
    return std::clamp(salary, band->floor, std::max(band->floor, band->ceiling));
}

double SocialSecurityRule::contribution(double salary, const QDate &periodEnd) const
{
    if (m_percentage <= 0)
        return 0;
    return MoneyFormat::roundedToBaht(m_percentage * countedWage(salary, periodEnd) / 100.0);
}

double SocialSecurityRule::afterContribution(double salary, const QDate &periodEnd) const
{
    return MoneyFormat::roundedToSatang(salary - contribution(salary, periodEnd));
}

SocialSecurityRule SocialSecurityRule::fromSettings(const Database &db)
{
    Sql q(db, QStringLiteral(" select minus_public from person_sys where of_id =:pof_id "));
    q.bind("pof_id", kSettingsRow).exec();
    const QVariant stored = q.next() ? q.value("minus_public") : QVariant();
    bool ok = false;
    const double percentage = stored.isNull() ? 0 : stored.toDouble(&ok);
    if (!ok || !std::isfinite(percentage))
        throw InputError(QStringLiteral("อ่านค่าร้อยละการหักประกันสังคมของระบบการทำงานไม่ได้ (%1) "
                                        "กรุณาแก้ไขที่ \"ระบบการทำงาน - การตั้งค่าการพิมพ์\" ก่อน")
                             .arg(stored.isNull() ? QStringLiteral("ไม่มีค่า") : stored.toString()));
    SocialSecurityRule rule(percentage, SocialSecurityBase::bands(db));
    if (rule.lacksBands())
        throw InputError(QStringLiteral("ไม่พบฐานค่าจ้างขั้นต่ำ - ขั้นสูงสำหรับคำนวณเงินสมทบประกันสังคม "
                                        "(ตาราง social_base) กรุณาให้ผู้ดูแลระบบเพิ่มข้อมูลก่อน"));
    return rule;
}
