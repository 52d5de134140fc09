#pragma once

#include <QDate>
#include <functional>

class Database;

// Fills a new data folder with a believable small firm: company data, code
// tables, positions with allowances, employees with Thai names appointed to
// positions with their histories, and a month of work-day rows. Everything is
// written in one transaction, so a failure leaves the folder as it was.
namespace DemoData {

struct Options
{
    int employees = 40;
    QDate month = QDate(2026, 11, 1); // the month of work-day rows
    std::function<void(int done, int total)> progress;
};

void fill(const Database &db, const Options &options);

}
