#include "personnel/PersonCfgService.h"

#include "data/Sql.h"
#include "data/Transaction.h"
#include "personnel/PersonService.h"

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
