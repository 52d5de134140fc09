#pragma once

#include "data/Database.h"
#include "payroll/PayRecord.h"
#include "payroll/SlipReport.h"
#include "payroll/TransferList.h"

#include <QList>

// The operations of Tgen_slip: the pay records of the chosen period, each
// with its bank, and the company data the payment voucher heads with.
class TransferListService
{
public:
    explicit TransferListService(const Database &db) : m_db(db) {}

    // The records as list lines, in their order, each with the name and
    // branch of its bank (per_bank_no).
    TransferList lines(const QList<PayRecord> &records) const;
    SlipCompany company() const;

    // The bank name and branch of a code that the bank table does not know.
    static QString unknownBank();
    // The account number in the mask "###-#-#####-#" ("_" for a missing
    // digit); an account longer than the mask's ten places is shown as
    // stored, so no digit is ever hidden.
    static QString maskedAccount(const QString &account);

private:
    const Database &m_db;
};
