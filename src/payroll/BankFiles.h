#pragma once

#include "payroll/PayRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The texts of the bank transfer files, built whole in memory: CP874, every
// line ended by CR LF, amounts as the stored net in its shortest plain
// decimal form (19250, 16123.45). A name or account that CP874 cannot hold
// throws InputError naming the employee and the character, so a bank never
// receives a "?" for a letter.
namespace BankFiles {

struct Bank
{
    QString code, name, branch;
};

// A record with its bank looked up; "-----" as name and branch when the
// bank code is not in the bank table.
struct TransferRow
{
    PayRecord record;
    QString bankName, bankBranch;
};

inline const QString kUnknownBank = QStringLiteral("-----");

// A net of 0 or less is no transfer: a bank would refuse the whole file, or
// take it as a debit. Such records are left out of every file (and listed
// for the operator); their slips show them as they are.
bool isTransferable(const PayRecord &record);
QList<PayRecord> notTransferable(const QList<PayRecord> &records);
// "รายการต่อไปนี้มียอดสุทธิ 0 หรือติดลบ ..." with a line per record (number,
// name, net); empty when every record is transferable.
QString notTransferableMessage(const QList<PayRecord> &records);

// Each file leaves out the records that are not transferable.
// Report_Bank.csv of the pay table: the account first. Line 2 names the
// bank whose employees are exported; without one (all banks) the names
// are empty.
QByteArray payTableCsv(const QList<PayRecord> &records, const Bank &bank);
// Report_Bank.csv of TToBank: the name first.
QByteArray toBankCsv(const QList<PayRecord> &records);
// Pay_Bank.txt of Tgen_bank.
QByteArray payBankText(const QList<TransferRow> &rows);

// A 10-character account grouped 3-1-5-1 with the given separator
// ("123-4-56789-0", or " - " for TToBank); any other length gives the
// separator form empty and the masked form the account unchanged.
QString groupedAccount(const QString &account, const QString &separator);
QString maskedAccount(const QString &account);

}
