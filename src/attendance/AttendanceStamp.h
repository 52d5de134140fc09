#pragma once

#include "attendance/WorkDayRow.h"

#include <QString>
#include <QTime>

// How an arrival, a departure or an absence changes a work_day row: the one
// rule of the clock-in station and of the attendance entry. Times are times
// of day to the second; a duration is the difference of two of them stored
// as a time of day (15 minutes late is 00:15:00). A null scheduled time
// counts as midnight.
namespace AttendanceStamp {

// Arrival status for an arrival at `arrival` against the scheduled start:
// "1" (on time) up to and including the start, "2" (late) after it. There
// is no grace period.
QString arrivalCode(const QTime &start, const QTime &arrival);
// Departure status for a departure at `departure` against the scheduled
// end: "0" (left early) before the end, "1" (left normally) at or after it.
QString departureCode(const QTime &end, const QTime &departure);
// |to - from| as a time of day.
QTime duration(const QTime &from, const QTime &to);

// wk_in, fg_arrive, count_early and count_late from the arrival against
// wk_start; the departure columns stay as they are.
void arrive(WorkDayRow &row, const QTime &arrival);
// wk_out, fg_out, count_before and count_after from the departure against
// wk_end; the arrival columns stay as they are.
void leave(WorkDayRow &row, const QTime &departure);
// Whether a time column holds a stamped time: midnight is what a day of
// absence leaves, and a row never stamped has none.
bool isStamped(const QTime &t);
// The statuses and durations of a row from the times it holds, as stamping
// them would give against its scheduled start and end: a row with an
// arrival time is on time or late, never absent; without one it keeps a
// leave kind and is otherwise absent; without a departure time it has left
// early with no durations.
void restamp(WorkDayRow &row);

// A day of absence or leave of kind `code`: fg_arrive the code, fg_out "0",
// wk_in and wk_out midnight, the four durations zero, whatever was stamped
// before.
void absent(WorkDayRow &row, const QString &code);

}
