#include "attendance/AttendanceReportFilter.h"

QStringList AttendanceReportFilter::sortChoices()
{
    return {QStringLiteral("รหัส"),       QStringLiteral("ชื่อ"),    QStringLiteral("วันที่/รหัส"),
            QStringLiteral("วันที่/ชื่อ"), QStringLiteral("เวลาเข้า"), QStringLiteral("เวลาออก")};
}

bool AttendanceReportFilter::sortsByEmployee(Sort sort)
{
    return sort == Sort::Code || sort == Sort::Name;
}

QString AttendanceReportFilter::orderBy(Sort sort)
{
    // SQLite sorts a missing time first and PostgreSQL last: the order says
    // where it goes.
    switch (sort) {
    case Sort::Code: return QStringLiteral("order by per_no, wk_day, work_id");
    case Sort::Name: return QStringLiteral("order by per_name, per_no, wk_day, work_id");
    case Sort::DayCode: return QStringLiteral("order by wk_day, per_no, work_id");
    case Sort::DayName: return QStringLiteral("order by wk_day, per_name, per_no, work_id");
    case Sort::TimeIn:
        return QStringLiteral("order by case when wk_in is null then 0 else 1 end, wk_in, wk_day, per_no, work_id");
    case Sort::TimeOut:
        return QStringLiteral("order by case when wk_out is null then 0 else 1 end, wk_out, wk_day, per_no, work_id");
    }
    return {};
}
