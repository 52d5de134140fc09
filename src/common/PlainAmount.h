#pragma once

#include <QString>
#include <optional>

// Amounts as they may enter the program: finite, and far below what a
// double holds to the satang. A figure beyond kLimit is a typing slip or a
// damaged row, never a wage, and would print as a 301-digit number.
namespace PlainAmount {

inline constexpr double kLimit = 1e12;

// A finite value of magnitude below kLimit.
bool isSound(double value);

// A plain decimal number as a command takes it: an optional minus, digits,
// and optionally a point with digits ("1650", "15000.50", "-3"). Grouping
// commas, exponents, "nan", "inf", blanks and empty text give nothing, as
// does a value that is not sound.
std::optional<double> read(const QString &text);

// A number typed in a box, as MoneyFormat::parseDecimal reads it (grouping
// commas, an empty box is 0), and sound.
std::optional<double> typed(const QString &text);

}
