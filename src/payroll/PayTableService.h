#pragma once

#include "data/Database.h"
#include "data/RowAsRead.h"
#include "payroll/PayFields.h"
#include "payroll/PayRecord.h"

#include <QHash>
#include <QList>
#include <QString>

// The operations of the two pay screens, the pay table (TRef_Pay_Easy) and
// piece-rate pay (TRef_Pay_Piece_Easy): the period numbers, the records of
// one period, the settings they print with, and the save of one record.
//
// A save is one transaction: it reads the stored row again, puts the typed
// amounts of its screen into it, computes the totals by the one rule of
// PayRecord and writes the row back; a row deleted meanwhile by another
// workstation throws DbError (deleted by another user), nothing is written.
class PayTableService
{
public:
    struct Settings
    {
        double printTop = 0;   // prn_top, prn_left: slip margins in mm
        double printLeft = 0;
        int printCopies = 0;   // prn_copy: copies of the large slip
        double minusTax = 0;   // minus_tax: above 0 shows the tax box
        QString slipType;      // slip_type: the slip layout
    };

    explicit PayTableService(const Database &db) : m_db(db) {}

    // Every period number, lowest first.
    QList<int> periodNumbers() const;
    // The records of a period in per_no order. A number below 1 is no
    // period: InputError with the message to show.
    QList<PayRecord> period(int workId) const;
    Settings settings() const;
    // of_name of the office row.
    QString companyName() const;

    // The stored record with the typed amounts of `edit` put in (amounts of
    // other columns are ignored) and its totals computed.
    static PayRecord withTyped(PayEdit edit, PayRecord record, const QHash<QString, double> &typed);
    // Saves the typed amounts of `edit` into the record `processId`; returns
    // the record as stored. When the screen's amounts of the stored row no
    // longer hold what asRead says (another workstation saved the record
    // meanwhile) it throws DbError (changed by another user), nothing written.
    PayRecord save(PayEdit edit, int processId, const QHash<QString, double> &typed,
                   const RowAsRead &asRead = {}) const;
    // The amounts of `edit` of a record as the screen showed it.
    static RowAsRead asRead(PayEdit edit, const PayRecord &shown);

    // The message of a period number below 1.
    static QString noPeriodMessage();

private:
    const Database &m_db;
};
