#include "payroll/PeriodByLastDay.h"

#include "common/TypedDate.h"
#include "data/Sql.h"
#include "payroll/ProcessRow.h"

namespace PeriodByLastDay {

QList<Period> periods(const Database &db, const QDate &lastDay, const QString &round)
{
    Sql q(db);
    q << " select work_id, min(salary_date_beg) as first_day, count(*) as record_count from process "
      << " where salary_date_end =:p_wk_day " << " and salary_round =:p_fg_round "
      << " group by work_id " << " order by work_id ";
    q.bind("p_wk_day", lastDay).bind("p_fg_round", round).exec();
    QList<Period> rows;
    while (q.next())
        rows.append({q.integer("work_id"), q.date("first_day"), lastDay, q.integer("record_count")});
    return rows;
}

QString periodText(const Period &period)
{
    return QStringLiteral("%1 : %2 - %3").arg(period.workId).arg(TypedDate::text(period.first), TypedDate::text(period.last));
}

QList<PayRecord> records(const Database &db, const QDate &lastDay, const QString &round, int workId)
{
    Sql q(db);
    q << " Select * from process " << " where salary_date_end =:p_wk_day " << " and salary_round =:p_fg_round "
      << " and work_id =:p_work_id " << " order by per_no, process_id ";
    q.bind("p_wk_day", lastDay).bind("p_fg_round", round).bind("p_work_id", workId).exec();
    QList<PayRecord> rows;
    while (q.next())
        rows.append(ProcessRow::read(q));
    return rows;
}

}
