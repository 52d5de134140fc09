#pragma once

#include "data/Database.h"

#include <QList>
#include <QString>
#include <optional>

// The statements behind the employee selection of the history screens:
// finding one employee by number or by the beginning of the name, and the
// list of all employees in number or name order.
class EmployeeSelectorService
{
public:
    enum class SearchBy { Number, Name };

    struct Employee
    {
        QString perNo;
        QString perName;
    };

    explicit EmployeeSelectorService(const Database &db) : m_db(db) {}

    // The first employee whose number is the text, or whose name begins with
    // it; none when nobody matches.
    std::optional<Employee> find(SearchBy by, const QString &text) const;
    QList<Employee> list(SearchBy order) const;

private:
    const Database &m_db;
};
