#pragma once

#include "data/Database.h"

#include <QDateTime>
#include <QList>
#include <QString>

// When the slips and the bank files of a pay period were made (pay_output):
// the slip and bank-file services write a row each time they print, save or
// export one, inside the transaction that makes it, so that a withholding
// applied afterwards can warn that what went out holds the figures from
// before it.
namespace PeriodOutputs {

enum class Kind { Slips, BankFile };

struct Made
{
    Kind kind = Kind::Slips;
    QDateTime at;
    QString by;
};

// Notes that `kind` was made for each of `workIds` now, by the program's
// user; inside the caller's writing transaction.
void record(const Database &db, const QList<int> &workIds, Kind kind);
// The same in a transaction of its own (a print that has no other writes).
void recordNow(const Database &db, const QList<int> &workIds, Kind kind);

// The last time each kind was made for the period, slips first; none when
// nothing was made.
QList<Made> lastMade(const Database &db, int workId);

// "สลิปเงินเดือนของงวดเลขที่ N พิมพ์ไปแล้วเมื่อ ... ..." naming each kind made
// and when; empty when nothing was made.
QString madeBeforeWarning(int workId, const QList<Made> &made);

// The period's rows go with the period (its number may be taken again).
void forgetPeriod(const Database &db, int workId);

}
