#pragma once

#include <QDate>
#include <QString>

// The whole years and further whole months from one date to another, as
// "31 ป-2 ด" (10 May 1980 to 20 July 2011). Used for ages and years of service.
//
// A month is completed when the same day of the month is reached
// (10 May to 10 June is one month); where the later month is too short for
// that day, its last day completes it (31 January to 28 February is one
// month). A to-date before the from-date, or a missing (null) date on either
// side, gives "0 ป-0 ด".
QString YearMonthText(const QDate &from, const QDate &to);
