#pragma once

#include <QString>

class Database;

// The employer's social-security account (10 digits) and branch (6 digits),
// the one row of sso_employer, edited on the company screen and written into
// the header of the monthly contribution upload file.
namespace SsoEmployer {

struct Account
{
    QString account; // empty while not yet given
    QString branch;
};

// The row's values; empty ones when the table has no row.
Account read(const Database &db);
// Writes the row, adding it when the table has none.
void write(const Database &db, const Account &values);

// The first row of a new table. In a folder opened by an older version, the
// account and branch are taken over from the company columns of kastosys
// when they hold such numbers (separators such as "-" and blanks left out,
// a shorter branch filled with leading zeros), so nothing typed there before
// has to be typed again.
void insertFirstRow(const Database &db);

// Whether a text is exactly `digits` ASCII digits.
bool hasDigits(const QString &text, int digits);

}
