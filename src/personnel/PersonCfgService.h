#pragma once

#include "data/Database.h"
#include "data/RowAsRead.h"
#include "personnel/Person.h"

#include <array>

// The save of the shift and pay configuration screen: the twelve per-unit
// amounts of one employee (cfg_late .. cfg_ot6), which the next pay period
// copies into the employee's new pay record. Nothing else of the employee
// row is written.
class PersonCfgService
{
public:
    using Amounts = std::array<double, Person::cfgCount>;

    explicit PersonCfgService(const Database &db) : m_db(db) {}

    // Writes the twelve amounts, in the order of PersonService::cfgColumns(),
    // into the row with this per_id, in one transaction. A row that is gone
    // fails.
    // Amounts no longer as asRead holds them (another workstation saved
    // them meanwhile) fail as changed by another user, nothing written.
    void save(int perId, const Amounts &amounts, const RowAsRead &asRead = {}) const;
    // The twelve amounts of an employee as the screen showed them.
    static RowAsRead asRead(const Person &shown);

    // The legal minimum overtime rates per hour for a monthly salary: the
    // hourly wage is salary / 30 / (minuteDay / 60); overtime on an ordinary
    // day (cfg_ot1) is 1.5 times it, on a holiday (cfg_ot2) 3 times. Rounded
    // up to the satang, so a rate is a money figure and never below the
    // minimum.
    struct OvertimeRates
    {
        double ordinary = 0;
        double holiday = 0;
    };
    static OvertimeRates legalOvertimeRates(double salary, int minuteDay);
    // The same for the employee with this per_id, with MINUTE_DAY of the
    // working-system settings. An employee without a salary, or settings
    // without a positive MINUTE_DAY, throw InputError with the message.
    OvertimeRates legalOvertimeRates(int perId) const;

private:
    const Database &m_db;
};
