#pragma once

#include <QString>

// A person in the income-tax filings: the 13-digit tax id (the national id
// card number), the name split as the returns ask for it, and the address.
struct IncomeTaxPayee
{
    QString perNo;
    QString taxId;
    QString title;
    QString firstName;
    QString lastName;
    QString address;

    QString fullName() const;

    // "นายสมชาย ใจดี" or "นาย สมชาย ใจดี" -> "นาย", "สมชาย", "ใจดี"; a name
    // without a known title keeps an empty title; everything after the first
    // name is the surname.
    static IncomeTaxPayee withName(const QString &perNo, const QString &fullName);
    // Address lines, province and postal code on one line, blanks skipped.
    static QString addressLine(const QStringList &parts);
    static bool isTaxId(const QString &text); // 13 digits
};
