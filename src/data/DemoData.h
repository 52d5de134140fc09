#pragma once

#include <QDate>
#include <functional>

class Database;

// Fills a new data folder with a firm a Thai clerk would believe: company
// data, code tables, banks with their branches, departments with one head
// each, a few supervisors and many staff in positions with allowances,
// employees with Thai names that suit their sex, appointed through a history
// of pay steps and promotions (the first-appointment columns taken from it),
// their education, training, conduct and hobbies, a few former employees
// whose employment has ended, and one working week of the daily work table
// with late arrivals, early leaves, leave and absence. Everything is written
// in one transaction, so a failure leaves the database as it was. The same
// options give the same firm.
namespace DemoData {

struct Options
{
    int employees = 40; // everyone on the register, former employees included
    // A day of the week whose Monday to Friday get work-day rows; empty: the
    // last full working week before today.
    QDate week;
    std::function<void(int done, int total)> progress;
};

void fill(const Database &db, const Options &options);

// The Monday of the attendance week that fill() uses for these options.
QDate attendanceMonday(const Options &options);

}
