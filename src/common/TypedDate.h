#pragma once

#include <QDate>
#include <optional>

// Dates as the operator types and reads them in the boxes: day/month/year of
// the Christian era ("5/3/2011", "05/03/2011"), and where a box allows it
// also ISO ("2011-03-05").
namespace TypedDate {

enum class Iso { Refused, Accepted };

// An empty box (or an empty date mask "  /  /    ") is no date (an invalid
// QDate); a text that is no such date gives nothing.
std::optional<QDate> read(const QString &text, Iso iso = Iso::Accepted);
// "05/03/2011"; no date gives an empty text.
QString text(const QDate &date);

}
