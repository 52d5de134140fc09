#pragma once

#include <QString>
#include <optional>

// Money and plain-number texts of the program. Amounts are 8-byte floating
// point values that are stored as computed; only their texts are rounded.
//
// Every text is made from the value's decimal form at 15 significant digits,
// the precision a double holds reliably, so that the noise of binary
// arithmetic (0.1 + 0.2 = 0.30000000000000004) never shows and a total such
// as 16123.445 rounds the way a person rounds it. Rounding to cents is half
// away from zero on that decimal form. The amount in figures and the amount
// in words (BahtText) both go through twoDecimals(), so a cheque's figures
// and words always agree.
namespace MoneyFormat {

// "###,###,##0.00": comma thousands, a point and two decimals, a leading
// minus for negative amounts, C-locale digits whatever the system locale.
// An amount that rounds to zero is "0.00", never "-0.00".
QString money(double amount);

// The same rounding without grouping: "1234.50", "-0.07", "0.00".
QString twoDecimals(double amount);

// An amount rounded to the satang (two decimals), half away from zero, by
// the same rule as twoDecimals(): the result is the double nearest to the
// text twoDecimals() gives, so an amount stored rounded prints, exports and
// reads back as the same figure. Infinities and NaN come back unchanged.
double roundedToSatang(double amount);
// The same to the whole baht: 82.5 -> 83, 82.49 -> 82, -0.5 -> -1.
double roundedToBaht(double amount);

// The plain decimal form of a value at 15 significant digits, without
// exponent, grouping or trailing zeros: 19250 -> "19250",
// 16123.45 -> "16123.45", 0.1 + 0.2 -> "0.3", 1e20 -> "100000000000000000000".
QString plainDecimal(double value);

// Reads a number typed in a money or number box: blanks around it are
// trimmed, comma thousands separators are accepted ("1,234.50") and a
// leading minus or plus. An empty (or all-blank) box is 0, which is what the
// money boxes of the screens mean by leaving a box empty. Text that is not a
// number, and infinities or NaN, give no value.
std::optional<double> parseDecimal(const QString &text);

} // namespace MoneyFormat
