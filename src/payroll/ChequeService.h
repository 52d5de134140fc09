#pragma once

#include "common/SearchBy.h"
#include "data/Database.h"

#include <QList>
#include <QString>

// The statements of the cheque screen: the cheque offsets of the settings
// row, and the employees it offers as payees.
class ChequeService
{
public:
    struct Offsets
    {
        double top = 0;
        double left = 0;
    };
    struct Payee
    {
        QString perNo;
        QString perName;
        QString bankNo;
        QString bankAccount;
    };

    explicit ChequeService(const Database &db) : m_db(db) {}

    // cheque_top and cheque_left of the settings row "1", read afresh for
    // every cheque so that a change of the settings shows at once; zeros
    // when the row is missing.
    Offsets offsets() const;
    // Every employee with the bank account, by number or by name.
    QList<Payee> payees(SearchBy order) const;

    // The row Enter finds on the employee page: by number the employee whose
    // number is the text, in any case; by name the first whose name begins
    // with it, exactly as typed. -1 when none.
    static int find(const QList<Payee> &rows, SearchBy by, const QString &text);

private:
    const Database &m_db;
};
