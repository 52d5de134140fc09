#pragma once

#include "data/Database.h"
#include "payroll/SlipReport.h"
#include "payroll/TransferList.h"

#include <QDate>

// The operations of Tgen_slip: the pay records of a period chosen by its
// last day and round, each with its bank, and the company data the payment
// voucher heads with.
class TransferListService
{
public:
    explicit TransferListService(const Database &db) : m_db(db) {}

    // The records whose salary_date_end is `lastDay` and salary_round
    // `round`, in per_no order.
    TransferList lines(const QDate &lastDay, const QString &round) const;
    SlipCompany company() const;

    // The bank name and branch of a code that the bank table does not know.
    static QString unknownBank();

private:
    const Database &m_db;
};
