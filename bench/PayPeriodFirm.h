#pragma once

#include "data/BulkInsert.h"
#include "data/Database.h"
#include "data/Transaction.h"

#include <QString>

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
