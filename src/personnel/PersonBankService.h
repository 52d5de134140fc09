#pragma once

#include "data/Database.h"
#include "data/RowAsRead.h"
#include "personnel/Person.h"

#include <QList>
#include <QString>

// The statements of the bank-account editor: the bank branches to choose
// from and the save of one employee's bank code and account number. Nothing
// else of the employee row is written.
class PersonBankService
{
public:
    struct Branch
    {
        QString code; // bank_code: what the employee row stores
        QString name;
        QString branch;
    };

    explicit PersonBankService(const Database &db) : m_db(db) {}

    // The account number as stored: the digits of the masked box, without
    // its hyphens and blanks.
    static QString accountDigits(const QString &maskedText);

    // Every bank branch, in code order. Two branches of one bank have the
    // same name and codes of their own.
    QList<Branch> branches() const;
    // Writes per_bank_no and per_bank_account of the row with this per_id,
    // in one transaction. A row that is gone fails; a code longer than
    // per_bank_no holds throws an InputError and writes nothing.
    // The row's two columns no longer as asRead holds them (another
    // workstation saved them meanwhile) fail as changed by another user.
    void save(int perId, const QString &bankCode, const QString &account, const RowAsRead &asRead = {}) const;
    // The two columns of an employee as the screen showed them.
    static RowAsRead asRead(const Person &shown);

private:
    const Database &m_db;
};
