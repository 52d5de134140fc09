#pragma once

#include "data/BulkInsert.h"
#include "data/Database.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "payroll/FundSettingsService.h"

#include <QString>
#include <QStringList>

// The firm the pay-period benchmarks make a period of: `employees` people,
// each holding a position of their own (Thai names, salaries of forty steps,
// some allowances and a deduction on every fifth).
inline void fillPayPeriodFirm(const Database &db, int employees)
{
    Transaction tx(db);
    BulkInsert posi(db, QStringLiteral("posi"),
                    {"posi_no", "posi_name", "salary", "for_posi", "for_house", "for_transport", "min_etc1",
                     "posi_person", "posi_status"});
    BulkInsert person(db, QStringLiteral("person"),
                      {"per_no", "per_name", "posi_no", "posi_name", "salary", "round_no", "per_bank_no",
                       "per_bank_account", "posi_status"});
    for (int i = 0; i < employees; ++i) {
        const QString perNo = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        const QString posiNo = QStringLiteral("P") + perNo;
        const QString posiName = QStringLiteral("พนักงานขาย ระดับ %1").arg(i % 7);
        const double salary = 9000 + (i % 40) * 375.25;
        posi.add({posiNo, posiName, salary, 1000.0 * (i % 3), 500.0, 333.33, i % 5 == 0 ? 200.0 : 0.0, perNo,
                  QStringLiteral("1")});
        person.add({perNo, QStringLiteral("สมชาย ใจดี %1").arg(i), posiNo, posiName, salary, QStringLiteral("0"),
                    QStringLiteral("002"), QStringLiteral("12%1").arg(i, 8, 10, QLatin1Char('0')),
                    QStringLiteral("1")});
    }
    posi.finish();
    person.finish();
    tx.commit();
}

// The firm runs a provident fund and has joined the welfare fund of its own
// will, so both are deducted; every tenth employee is a member of the
// provident fund (5 % and the employer 7 %).
inline void addFunds(const Database &db, int employees)
{
    FundSettingsService(db).saveChoices({true, true});
    Transaction tx(db);
    BulkInsert members(db, QStringLiteral("provident_member"),
                       {"per_no", "joined_from", "employee_rate", "employer_rate"});
    for (int i = 0; i < employees; i += 10)
        members.add({QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')), QDate(2026, 1, 1), 5.0, 7.0});
    members.finish();
    tx.commit();
}

// The fund columns of a period, summed to the satang.
inline QString fundFingerprint(const Database &db, int workId)
{
    const bool postgres = db.backend() == SqlDialect::Backend::Postgres;
    const QString sum = postgres ? QStringLiteral("round(sum(%1)::numeric, 2)") : QStringLiteral("round(sum(%1), 2)");
    QString sql = QStringLiteral("select count(*)");
    for (const char *column : {"welfare_rate", "welfare_er_rate", "welfare_ceiling", "provident_rate",
                               "provident_er_rate", "min_welfare", "min_provident", "er_welfare", "er_provident"})
        sql += QLatin1Char(',') + sum.arg(QLatin1String(column));
    Sql q(db, sql + QStringLiteral(" from process where work_id = :w"));
    q.bind("w", workId).exec();
    q.next();
    QStringList parts;
    for (int c = 0; c < 10; ++c)
        parts << q.value(c).toString();
    return parts.join(QLatin1Char(' '));
}

// A fingerprint of a period's rows (count, sums to the satang, the texts in
// row order), to tell that the service and the baseline wrote the same.
inline QString payPeriodFingerprint(const Database &db, int workId)
{
    const bool postgres = db.backend() == SqlDialect::Backend::Postgres;
    const QString sum = postgres ? QStringLiteral("round(sum(%1)::numeric, 2)") : QStringLiteral("round(sum(%1), 2)");
    QString sql = QStringLiteral("select count(*)");
    for (const char *column : {"salary", "aft_public", "sum_plus", "sum_min", "grandtotal"})
        sql += QLatin1Char(',') + sum.arg(QLatin1String(column));
    const QString texts = QStringLiteral("per_no || per_name || posi_name || per_bank_account || salary_date_beg"
                                         " || salary_date_end || pay_type");
    sql += postgres ? QStringLiteral(", string_agg(%1, '|' order by process_id)").arg(texts)
                    : QStringLiteral(", group_concat(%1, '|')").arg(texts);
    Sql q(db, sql + QStringLiteral(" from process where work_id = :w"));
    q.bind("w", workId).exec();
    q.next();
    QStringList parts;
    for (int c = 0; c < 7; ++c)
        parts << q.value(c).toString();
    return parts.join(QLatin1Char(' '));
}

// Takes a period out again, leaving one row that keeps the numbering going,
// so every round writes into a table of the same size.
inline void takeOutPayPeriod(const Database &db, int workId)
{
    Sql(db, QStringLiteral("delete from process where work_id = :w")).bind("w", workId).exec();
    Sql(db, QStringLiteral("insert into process (work_id, per_no) values (:w, 'x')")).bind("w", workId).exec();
}
