#pragma once

// Registers the payroll's EmployeeDeletion hooks: the rows of its own
// tables that describe a deleted employee's future pay go with the employee.
namespace PayrollDeletionHooks {

void install();

}
