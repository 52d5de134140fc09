#include "payroll/PeriodByLastDay.h"

#include "data/Sql.h"
#include "payroll/ProcessRow.h"

namespace PeriodByLastDay {

QList<PayRecord> records(const Database &db, const QDate &lastDay, const QString &round)
{
    Sql q(db);
    q << " Select * from process " << " where salary_date_end =:p_wk_day " << " and salary_round =:p_fg_round "
      << " order by per_no, process_id ";
    q.bind("p_wk_day", lastDay).bind("p_fg_round", round).exec();
    QList<PayRecord> rows;
    while (q.next())
        rows.append(ProcessRow::read(q));
    return rows;
}

}
