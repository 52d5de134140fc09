#pragma once

#include <QDate>
#include <QRandomGenerator>
#include <QString>

class Database;

// The demo firm's reference data (company row, code tables, the banks and
// branches its employees use) and the personal particulars of its people:
// identity-card numbers with their check digit, addresses near the firm,
// telephone numbers and bank accounts at those branches.
namespace DemoData {

struct Company
{
    QString name;      // kastosys.of_name
    QString shortThai; // on the logo
    QString latin;     // on the logo
};
const Company &company();

void writeOffice(const Database &db);
void writeCodeTables(const Database &db);

// A 13-digit national identity number: "1" for people registered at birth
// (born from 1984 on), "3" for those registered at the 1984 census, and the
// official check digit last.
QString idCardNumber(const QDate &birth, QRandomGenerator &random);

struct Address
{
    QString line1, line2, province, zip;
};
Address address(QRandomGenerator &random);

QString mobileNumber(QRandomGenerator &random);

struct BankAccount
{
    QString bankCode; // bank.bank_code of the branch
    QString number;   // ten digits: the branch's prefix, then the account
};
BankAccount bankAccount(QRandomGenerator &random);

}
