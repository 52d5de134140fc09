#pragma once

#include <QString>
#include <QTime>
#include <optional>

// Times of day as operators type them into the arrival and departure boxes,
// and the time text the program shows.
namespace TypedTime {

// Every "." is read as ":" and the text as hours[:minutes[:seconds]], each
// part one or two digits, blanks around the text ignored: "8.31" -> 08:31,
// "9" -> 09:00, "17:30" -> 17:30, "08:00:00" -> 08:00:00. The minutes are
// the number typed, as on a clock: "8.5" is 08:05, not half past eight.
// Hours above 23, minutes or seconds above 59 and anything else give no time.
std::optional<QTime> read(const QString &text);

// The text of the box after it was left: the same text with every "."
// replaced by ":" ("8.31" -> "8:31").
QString boxText(const QString &text);

// "HH:mm:ss", e.g. "08:31:00"; an invalid (null) time gives an empty text.
QString timeText(const QTime &time);

} // namespace TypedTime
