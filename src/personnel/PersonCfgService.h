#pragma once

#include "data/Database.h"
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
    void save(int perId, const Amounts &amounts) const;

private:
    const Database &m_db;
};
