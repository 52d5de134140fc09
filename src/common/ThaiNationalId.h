#pragma once

#include <QChar>
#include <QString>

// Thai personal (and juristic) identification numbers: 13 digits, the last a
// check digit over the first twelve (weights 13 down to 2, modulo 11).
namespace ThaiNationalId {

// The check digit of the first twelve digits; twelve must be twelve digits.
QChar checkDigit(const QString &twelve);

// True when text is exactly 13 ASCII digits whose last is the check digit of
// the others.
bool isValid(const QString &text);

}
