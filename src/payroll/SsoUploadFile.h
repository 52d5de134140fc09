#pragma once

#include "payroll/SocialSecurityFiling.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The contribution upload file of the Social Security Office: a header record
// "1" (employer account 10, branch 6, payment date DDMMYY and period MMYY in
// the Buddhist era, company name 45, rate 4 as "0500", number of employees 6,
// total wages 15, total contributions 14, employee share 12, employer share
// 12) and one record "2" per insured person (national id 13, title code 3,
// first name 30, surname 35, wage 14, contribution 12, blank 27). Amounts are
// in satang, right-aligned and zero-filled; texts are left-aligned and padded
// with blanks to their width in bytes. Every record is exactly 135 bytes: a
// reader cuts it by position, so a Thai tone mark or upper or lower vowel
// counts as the byte it takes, not as the column it does not print in.
// CP874, lines ended by CR LF.
namespace SsoUploadFile {

// The file's bytes. A text that does not fit its width, an amount too large
// for its field or a character CP874 cannot hold is refused (InputError with
// the Thai message naming what); the company name alone is cut to its 45
// bytes, since the office knows the employer by the account.
QByteArray bytes(const SocialSecurityFiling &filing, const QDate &paymentDate);

// The bytes a text takes in the file.
int byteWidth(const QString &text);

// Width limits of the names in a record "2".
constexpr int FirstNameWidth = 30;
constexpr int SurnameWidth = 35;

}
