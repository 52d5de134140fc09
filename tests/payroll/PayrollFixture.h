/*
 * Supplies the rows that payroll tests start from. The free functions in PayrollRows take the
 * database as an argument and build on one generic insert, so they also serve tests with another
 * base class; PayrollFixture wraps them for tests that have db(). An employee and a position point
 * at each other by number, through posi_no and posi_person, and addHolder() creates such a pair in
 * one call.
 */
#pragma once

#include "BackendTest.h"

#include "data/Sql.h"

#include <QVariant>
#include <optional>

// A small firm for the payroll tests: employees with a salary (or none), a
// round and a position, and positions with a holder, a status and amounts.
namespace PayrollRows {

// Builds the statement from the map's keys and binds the values, so {work_id: 3, per_no: "3"}
// becomes (per_no, work_id) values (:p_per_no, :p_work_id). Table and column names go into the SQL
// as given, and the map must not be empty.
inline void insert(const Database &db, const QString &table, const QVariantMap &values)
{
    QStringList names, params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << it.key();
        params << ":p_" + it.key();
    }
    Sql q(db, QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(", "), params.join(", ")));
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind("p_" + it.key(), it.value());
    q.exec();
}

// A position; `amounts` sets further money columns (for_posi = 1000 ...).
inline void addPosition(const Database &db, const QString &posiNo, const QString &holder, const QString &status,
                        const QVariantMap &amounts = {})
{
    // The arguments are inserted after the copy, so they win over equal keys in amounts.
    QVariantMap values = amounts;
    values.insert("posi_no", posiNo);
    values.insert("posi_name", QStringLiteral("ตำแหน่ง ") + posiNo);
    values.insert("posi_person", holder);
    values.insert("posi_status", status);
    insert(db, "posi", values);
}

inline void addEmployee(const Database &db, const QString &perNo, std::optional<double> salary,
                        const QString &posiNo, const QString &round = QStringLiteral("0"),
                        const QVariantMap &more = {})
{
    QVariantMap values = more;
    values.insert("per_no", perNo);
    // The name is the one column here that a caller can override through more; the others set
    // below replace what more holds.
    if (!values.contains("per_name"))
        values.insert("per_name", QStringLiteral("พนักงาน ") + perNo);
    values.insert("posi_no", posiNo);
    values.insert("posi_name", QStringLiteral("ตำแหน่ง ") + posiNo);
    // No salary is stored as a null of type double, not as 0, so tests can tell a missing salary
    // from a salary of zero.
    values.insert("salary", salary ? QVariant(*salary) : QVariant(QMetaType(QMetaType::Double)));
    values.insert("round_no", round);
    values.insert("per_bank_no", "002");
    values.insert("per_bank_account", "123456" + perNo);
    insert(db, "person", values);
}

// An employee of the normal round holding a position of their own.
inline void addHolder(const Database &db, const QString &perNo, double salary, const QVariantMap &positionAmounts = {},
                      const QVariantMap &more = {})
{
    // The position is named after its holder, "P001" for "001", and the same number goes into both
    // rows; a mismatch would leave the employee without the position's amounts.
    addPosition(db, "P" + perNo, perNo, "1", positionAmounts);
    addEmployee(db, perNo, salary, "P" + perNo, "0", more);
}

}

// Base for payroll tests that run on a database; its helpers forward to PayrollRows with db()
// filled in. Further employee columns for a holder need PayrollRows::addHolder(), as the member
// has no parameter for them.
class PayrollFixture : public BackendTest
{
protected:
    void addPosition(const QString &posiNo, const QString &holder, const QString &status,
                     const QVariantMap &amounts = {})
    {
        PayrollRows::addPosition(db(), posiNo, holder, status, amounts);
    }
    void addEmployee(const QString &perNo, std::optional<double> salary, const QString &posiNo,
                     const QString &round = QStringLiteral("0"), const QVariantMap &more = {})
    {
        PayrollRows::addEmployee(db(), perNo, salary, posiNo, round, more);
    }
    void addHolder(const QString &perNo, double salary, const QVariantMap &positionAmounts = {})
    {
        PayrollRows::addHolder(db(), perNo, salary, positionAmounts);
    }
    void insert(const QString &table, const QVariantMap &values) { PayrollRows::insert(db(), table, values); }

    // Changes the existing settings row, so it must come before the period whose contributions
    // should use it. Being a QVariant, the percentage can also be null.
    void setPercentage(const QVariant &percentage)
    {
        Sql q(db(), QStringLiteral("update person_sys set minus_public = :pp where of_id = '1'"));
        q.bind("pp", percentage).exec();
    }

    // Counts the records of every period together, not those of one.
    int processRows() { return scalar(db(), "select count(*) from process").toInt(); }
};
