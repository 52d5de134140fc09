#pragma once

#include "data/Database.h"
#include "payroll/PayRecord.h"

#include <QDate>
#include <QList>
#include <QString>

// The pay periods chosen by their last day and their round, as the summary,
// slip and bank-list screens choose them. Two periods may end on the same
// day in the same round (a period made again, or made on purpose over the
// same days): each is listed as a period of its own and only the one chosen
// is read, so its totals are never those of both.
namespace PeriodByLastDay {

struct Period
{
    int workId = 0;
    QDate first;
    QDate last;
    int records = 0;
};

// The periods whose salary_date_end is the day and whose salary_round is the
// round code, one per work_id, in number order.
QList<Period> periods(const Database &db, const QDate &lastDay, const QString &round);
// "3 : 01/12/2026 - 31/12/2026", beside the caption "งวดเลขที่".
QString periodText(const Period &period);

// The rows of one of those periods in per_no order.
QList<PayRecord> records(const Database &db, const QDate &lastDay, const QString &round, int workId);

}
