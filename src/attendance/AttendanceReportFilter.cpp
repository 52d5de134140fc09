#include "attendance/AttendanceReportFilter.h"

#include "data/Sql.h"

QStringList AttendanceReportFilter::sortChoices()
{
    return {QStringLiteral("รหัส"),       QStringLiteral("ชื่อ"),    QStringLiteral("วันที่/รหัส"),
            QStringLiteral("วันที่/ชื่อ"), QStringLiteral("เวลาเข้า"), QStringLiteral("เวลาออก")};
}

bool AttendanceReportFilter::sortsByEmployee(Sort sort)
{
    return sort == Sort::Code || sort == Sort::Name;
}

void AttendanceReportFilter::orderBy(Sql &q, Sort sort)
{
    const Sql::OrderKey perNo = Sql::plain(QStringLiteral("per_no")), perName = Sql::thai(QStringLiteral("per_name")),
                        day = Sql::plain(QStringLiteral("wk_day")), id = Sql::plain(QStringLiteral("work_id"));
    // SQLite sorts a missing time first and PostgreSQL last: the order says
    // where it goes.
    switch (sort) {
    case Sort::Code: q.orderBy({perNo, day, id}); return;
    case Sort::Name: q.orderBy({perName, perNo, day, id}); return;
    case Sort::DayCode: q.orderBy({day, perNo, id}); return;
    case Sort::DayName: q.orderBy({day, perName, perNo, id}); return;
    case Sort::TimeIn:
        q << QStringLiteral("order by case when wk_in is null then 0 else 1 end, wk_in, wk_day, per_no, work_id");
        return;
    case Sort::TimeOut:
        q << QStringLiteral("order by case when wk_out is null then 0 else 1 end, wk_out, wk_day, per_no, work_id");
        return;
    }
}
