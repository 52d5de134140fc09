#pragma once

#include <QString>

// The years a command accepts: of the Christian era, and within the span a
// firm's records can lie in. A year above TypedDate::kLatestYear is a
// Buddhist-era year typed by habit (2569 for 2026), which would otherwise
// make a day table or a pay period 543 years ahead.
namespace PlausibleYear {

inline constexpr int kFirst = 1900;
inline constexpr int kLast = 2200;

// The Thai refusal of `year`, naming it (with its Christian-era year when it
// is one of the Buddhist era); empty when the year is plausible.
QString refusal(int year);

}
