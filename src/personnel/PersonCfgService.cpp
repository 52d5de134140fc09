#include "personnel/PersonCfgService.h"

#include "common/MoneyFormat.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "personnel/PersonService.h"
#include "settings/SystemSettingsService.h"

void PersonCfgService::save(int perId, const Amounts &amounts) const
{
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" cfg_late=:pcfg_late, cfg_leave=:pcfg_leave, cfg_lost=:pcfg_lost,")
      << QStringLiteral(" cfg_etc1=:pcfg_etc1, cfg_etc2=:pcfg_etc2, cfg_etc3=:pcfg_etc3, ")
      << QStringLiteral(" cfg_ot1=:pcfg_ot1, cfg_ot2=:pcfg_ot2, cfg_ot3=:pcfg_ot3, ")
      << QStringLiteral(" cfg_ot4=:pcfg_ot4, cfg_ot5=:pcfg_ot5, cfg_ot6=:pcfg_ot6 ")
      << QStringLiteral(" where per_id =:pper_id ");
    const QStringList &columns = PersonService::cfgColumns();
    for (int i = 0; i < Person::cfgCount; ++i)
        q.bind(QStringLiteral("p") + columns[i], amounts[i]);
    q.bind("pper_id", perId);

    Transaction t(m_db);
    q.execOneRow();
    t.commit();
}

namespace {

double upToSatang(double amount)
{
    const double rounded = MoneyFormat::roundedToSatang(amount);
    return rounded < amount ? MoneyFormat::roundedToSatang(rounded + 0.01) : rounded;
}

}

PersonCfgService::OvertimeRates PersonCfgService::legalOvertimeRates(double salary, int minuteDay)
{
    const double hourly = salary / 30.0 / (minuteDay / 60.0);
    return {upToSatang(1.5 * hourly), upToSatang(3 * hourly)};
}

PersonCfgService::OvertimeRates PersonCfgService::legalOvertimeRates(int perId) const
{
    Sql q(m_db);
    q << " select per_no, per_name, salary from person " << " where per_id =:pper_id ";
    q.bind("pper_id", perId).exec();
    if (!q.next())
        throw DbError::deletedByOther(q.text());
    if (q.isNull("salary") || q.number("salary") <= 0)
        throw InputError(QStringLiteral("พนักงาน %1 ยังไม่มีเงินเดือน จึงคำนวณอัตรา OT ตามกฎหมายไม่ได้")
                             .arg(q.string("per_no")));
    const double salary = q.number("salary");
    const auto settings = SystemSettingsService(m_db).read();
    const std::optional<int> minuteDay = settings ? settings->minuteDay : std::nullopt;
    if (!minuteDay || *minuteDay <= 0)
        throw InputError(SystemSettingsService::badMinuteDayMessage());
    return legalOvertimeRates(salary, *minuteDay);
}
