#pragma once

#include <QList>
#include <QString>

// One line of the older slip screen's period list: the employee, the bank
// and account the net goes to, and the net (grandtotal).
struct TransferLine
{
    int processId = 0;
    QString perNo, perName;
    QString posiNo, posiName;
    QString bankName, bankBranch; // "-----" when the bank code is unknown
    QString account;              // per_bank_account as stored
    double amount = 0;            // grandtotal
};

using TransferList = QList<TransferLine>;
