#pragma once

#include "data/Database.h"
#include "payroll/PayRecord.h"

#include <QDate>
#include <QList>
#include <QString>

// The pay records of a period chosen by its last day and its round, as the
// summary, slip and bank-list screens choose it: every row whose
// salary_date_end is the day and whose salary_round is the round code, so
// two periods with the same last day and round are listed together.
namespace PeriodByLastDay {

// The rows in per_no order.
QList<PayRecord> records(const Database &db, const QDate &lastDay, const QString &round);

}
