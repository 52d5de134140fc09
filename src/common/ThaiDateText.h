#pragma once

#include <QDate>
#include <QString>

// A date as day/month/Buddhist-era year, as printed on the program's sheets:
// 5 March 2011 -> "05/03/2554". A null or invalid date is "no date" and gives
// the blank form "  /  /    ", so that a printed column keeps its width.
QString ThaiDateText(const QDate &date);
