/*
 * Reads employees from the person table, either the first match or the whole list, through one
 * shared row reader. Both queries sort by the same rule, so a search hits the match that comes
 * first in the list.
 */
#include "personnel/EmployeeSelectorService.h"

#include "data/Sql.h"

namespace {

EmployeeSelectorService::Employee readEmployee(const Sql &q)
{
    return {q.string(QStringLiteral("per_no")), q.string(QStringLiteral("per_name"))};
}

}

std::optional<EmployeeSelectorService::Employee> EmployeeSelectorService::find(SearchBy by, const QString &text) const
{
    Sql q(m_db);
    q << QStringLiteral(" select per_no , per_name from person ");
    if (by == SearchBy::Number)
        q << QStringLiteral(" where per_no =:q_per_x ");
    else
        // A blank before the parameter: PostgreSQL reads "like$1" as one word.
        q << QStringLiteral(" where per_name like :q_per_x ");
    // The first as the list page shows them.
    q.orderBy(by == SearchBy::Number ? ::SearchBy::Number : ::SearchBy::Name, QStringLiteral("per_no"),
              QStringLiteral("per_name"));
    // A number must match in full, while a name gets a trailing wildcard: "Som" is bound as
    // "Som%". An empty name text becomes "%" alone and finds the first named employee.
    q.bind(QStringLiteral("q_per_x"), by == SearchBy::Number ? text : text + QLatin1Char('%')).exec();
    if (!q.next())
        return std::nullopt;
    return readEmployee(q);
}

QList<EmployeeSelectorService::Employee> EmployeeSelectorService::list(SearchBy order) const
{
    Sql q(m_db);
    q << QStringLiteral(" select per_no , per_name from person ");
    // The class's own SearchBy hides the global one that orderBy() takes, hence the translation
    // with "::".
    q.orderBy(order == SearchBy::Number ? ::SearchBy::Number : ::SearchBy::Name, QStringLiteral("per_no"),
              QStringLiteral("per_name"));
    q.exec();
    QList<Employee> rows;
    while (q.next())
        rows.append(readEmployee(q));
    return rows;
}
