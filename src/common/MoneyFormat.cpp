#include "common/MoneyFormat.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// A finite value as decimal digits: sign, integer digits without leading
// zeros ("0" for none) and fraction digits without trailing zeros.
struct DecimalDigits
{
    bool negative = false;
    QString integer;
    QString fraction;
};

constexpr int SignificantDigits = 15;

QString stripLeadingZeros(const QString &digits)
{
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits.at(first) == u'0')
        ++first;
    return digits.mid(first);
}

QString stripTrailingZeros(QString digits)
{
    while (!digits.isEmpty() && digits.back() == u'0')
        digits.chop(1);
    return digits;
}

// The value at 15 significant digits, laid out without an exponent.
DecimalDigits decimalDigits(double value)
{
    DecimalDigits result;
    if (value == 0.0) {
        result.integer = QStringLiteral("0");
        return result;
    }
    result.negative = value < 0;
    // "d.dddddddddddddde+XX": the 15 digits and the power of ten of the first.
    const QString scientific = QString::number(std::fabs(value), 'e', SignificantDigits - 1);
    const qsizetype e = scientific.indexOf(u'e');
    const QString mantissa = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();

    if (exponent >= 0) {
        const qsizetype integerLength = exponent + 1;
        const QString padded = mantissa.leftJustified(integerLength, u'0');
        result.integer = padded.left(integerLength);
        result.fraction = padded.mid(integerLength);
    } else {
        result.integer = QStringLiteral("0");
        result.fraction = QString(-exponent - 1, u'0') + mantissa;
    }
    result.fraction = stripTrailingZeros(result.fraction);
    return result;
}

// Adds one to a string of decimal digits ("099" -> "100", "99" -> "100").
QString incremented(QString digits)
{
    qsizetype i = digits.size() - 1;
    while (i >= 0 && digits.at(i) == u'9') {
        digits[i] = u'0';
        --i;
    }
    if (i < 0)
        return u'1' + digits;
    digits[i] = QChar(digits.at(i).unicode() + 1);
    return digits;
}

QString grouped(const QString &integerDigits)
{
    QString result;
    const qsizetype n = integerDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            result += u',';
        result += integerDigits.at(i);
    }
    return result;
}

// Sign, integer digits (optionally grouped by commas in threes), fraction,
// exponent. At least one digit before or after the point.
const QRegularExpression &numberPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^[+-]?(?=\.?[0-9])([0-9]{1,3}(,[0-9]{3})+|[0-9]*)(\.[0-9]*)?([eE][+-]?[0-9]+)?$)"));
    return pattern;
}

// Half away from zero at `decimals` places of the value's 15-digit decimal
// form. Most amounts lie nowhere near a half: the binary product then rounds
// the same way and is taken directly; only near a half is the decimal form
// worked out, which is what makes 1.005 round to 1.01 as a person expects.
double roundedHalfAway(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = decimals == 2 ? 100.0 : std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double fraction = std::fabs(scaled - std::trunc(scaled));
    const double tolerance = std::max(std::fabs(scaled), 1.0) * 1e-13;
    // Adding 0.0 turns a negative zero into zero.
    if (std::fabs(fraction - 0.5) > tolerance)
        return std::round(scaled) / scale + 0.0;
    DecimalDigits d = decimalDigits(value);
    const QString fraction10 = d.fraction.leftJustified(decimals + 1, u'0');
    QString digits = d.integer + fraction10.left(decimals);
    if (fraction10.at(decimals) >= u'5')
        digits = incremented(digits);
    const double magnitude = digits.toDouble() / scale;
    return (d.negative ? -magnitude : magnitude) + 0.0;
}

} // namespace

namespace MoneyFormat {

double roundedToSatang(double amount)
{
    return roundedHalfAway(amount, 2);
}

double roundedToBaht(double amount)
{
    return roundedHalfAway(amount, 0);
}

QString twoDecimals(double amount)
{
    if (!std::isfinite(amount))
        return QString::number(amount);
    const DecimalDigits d = decimalDigits(amount);
    const QString fraction = d.fraction.leftJustified(3, u'0');
    // Integer and cents as one digit string, so that a carry crosses the point.
    QString cents = d.integer + fraction.left(2);
    if (fraction.at(2) >= u'5')
        cents = incremented(cents);
    cents = stripLeadingZeros(cents).rightJustified(3, u'0');
    const bool zero = cents == QStringLiteral("000");
    const QString sign = d.negative && !zero ? QStringLiteral("-") : QString();
    return sign + cents.left(cents.size() - 2) + u'.' + cents.right(2);
}

QString money(double amount)
{
    const QString plain = twoDecimals(amount);
    const qsizetype point = plain.indexOf(u'.');
    if (point < 0)
        return plain; // inf or nan
    const bool negative = plain.startsWith(u'-');
    const QString integer = plain.mid(negative ? 1 : 0, point - (negative ? 1 : 0));
    return (negative ? QStringLiteral("-") : QString()) + grouped(integer) + plain.mid(point);
}

QString plainDecimal(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const DecimalDigits d = decimalDigits(value);
    QString result = d.negative ? QStringLiteral("-") : QString();
    result += d.integer;
    if (!d.fraction.isEmpty())
        result += u'.' + d.fraction;
    return result;
}

std::optional<double> parseDecimal(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    if (!numberPattern().match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QString(trimmed).remove(u',').toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace MoneyFormat
