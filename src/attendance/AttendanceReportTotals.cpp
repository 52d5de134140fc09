#include "attendance/AttendanceReportTotals.h"

AttendanceReportTotals AttendanceReportTotals::of(const QList<WorkDayRow> &rows)
{
    AttendanceReportTotals totals;
    for (const WorkDayRow &r : rows) {
        totals.lateSeconds += seconds(r.countLate);
        totals.beforeSeconds += seconds(r.countBefore);
    }
    return totals;
}

qint64 AttendanceReportTotals::seconds(const QTime &duration)
{
    return duration.isValid() ? duration.msecsSinceStartOfDay() / 1000 : 0;
}

QString AttendanceReportTotals::text(qint64 seconds)
{
    const QLatin1Char zero('0');
    const qint64 hours = seconds / 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, zero)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}
