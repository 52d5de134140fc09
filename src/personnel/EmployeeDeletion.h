#pragma once

#include "data/Database.h"

#include <QString>
#include <functional>

// What else goes when an employee is deleted. A subsystem that keeps rows
// describing an employee's future pay (allowances declared, balances,
// policies, memberships, plans) registers a hook that removes its own rows;
// the employee register runs every hook inside its delete's transaction and
// names none of those tables. Pay records, the audit log and certificate
// numbers are history and have no hook.
namespace EmployeeDeletion {

using Hook = std::function<void(const Database &db, const QString &perNo)>;

// Registers (or replaces) the hook of that name.
void registerHook(const QString &name, Hook hook);

// Runs every registered hook for the employee, in the order registered,
// inside the caller's transaction.
void runHooks(const Database &db, const QString &perNo);

}
