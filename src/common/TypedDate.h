#pragma once

#include <QDate>
#include <optional>

// Dates as the operator types and reads them in the boxes: day/month/year of
// the Christian era ("5/3/2011", "05/03/2011"), and where a box allows it
// also ISO ("2011-03-05").
namespace TypedDate {

enum class Iso { Refused, Accepted };

// The latest year read as a year of the Christian era. A later one is a
// Buddhist-era year typed by habit ("01/01/2569"): 2400 BE is 1857 CE, earlier
// than any date a firm keeps, so nothing real lies beyond it, and storing it
// as typed would put the date 543 years ahead.
constexpr int kLatestYear = 2400;

// An empty box (or an empty date mask "  /  /    ") is no date (an invalid
// QDate); a text that is no such date, or whose year is above kLatestYear,
// gives nothing.
std::optional<QDate> read(const QString &text, Iso iso = Iso::Accepted);
// The message for a box whose text read() refused, or that was left empty
// where a date is needed; it begins with `boxName` (the caption, or the
// caller's wording of it): a Buddhist-era year is named as such, with its
// Christian-era year.
QString refusal(const QString &boxName, const QString &text, Iso iso = Iso::Accepted);
// "05/03/2011"; no date gives an empty text.
QString text(const QDate &date);

}
