#pragma once

#include "attendance/WorkDayRow.h"

#include <QList>
#include <QString>
#include <QTime>

// Sums of the lateness and early-leave durations of attendance rows. A
// duration is stored as a time of day (00:15:00 is a quarter of an hour);
// sums are kept in seconds, so that a month of lateness is not wrapped at
// midnight into a time of the next day.
struct AttendanceReportTotals
{
    qint64 lateSeconds = 0;   // sum of count_late
    qint64 beforeSeconds = 0; // sum of count_before

    static AttendanceReportTotals of(const QList<WorkDayRow> &rows);

    // The seconds of a duration stored as a time of day; none counts as 0.
    static qint64 seconds(const QTime &duration);
    // A total as hours, minutes and seconds, "HH:mm:ss" like a time while
    // it stays under a day, and with as many hours as it takes beyond:
    // 00:45:00, 26:15:00, 125:00:30.
    static QString text(qint64 seconds);
};
