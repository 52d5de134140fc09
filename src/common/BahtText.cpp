#include "common/BahtText.h"

#include "common/MoneyFormat.h"

#include <QStringList>

#include <array>
#include <stdexcept>

namespace {

const std::array<QString, 10> &digitWords()
{
    static const std::array<QString, 10> words = {
        QString(), QStringLiteral("หนึ่ง"), QStringLiteral("สอง"), QStringLiteral("สาม"),
        QStringLiteral("สี่"), QStringLiteral("ห้า"), QStringLiteral("หก"), QStringLiteral("เจ็ด"),
        QStringLiteral("แปด"), QStringLiteral("เก้า"),
    };
    return words;
}

QString digitWord(int digit)
{
    return digitWords().at(digit);
}

int digitAt(const QString &digits, qsizetype i)
{
    return digits.at(i).unicode() - u'0';
}

// 10 to 99: "สิบ", "สิบเอ็ด", "ยี่สิบ", "ยี่สิบเอ็ด", "สามสิบ", ... "เก้าสิบเก้า".
QString twoDigitWords(int tens, int units)
{
    QString result;
    if (tens == 1)
        result = QStringLiteral("สิบ");
    else if (tens == 2)
        result = QStringLiteral("ยี่สิบ");
    else
        result = digitWord(tens) + QStringLiteral("สิบ");
    result += units == 1 ? QStringLiteral("เอ็ด") : digitWord(units);
    return result;
}

// 0 to 99 as the satang are read: a digit word below 10, else two-digit words.
QString belowHundredWords(int n)
{
    return n < 10 ? digitWord(n) : twoDigitWords(n / 10, n % 10);
}

// A group of three digits h t u of the millions or units: 101 is
// "หนึ่งร้อยหนึ่ง", 111 is "หนึ่งร้อยสิบเอ็ด", 000 is empty.
QString threeDigitWords(const QString &group)
{
    const int h = digitAt(group, 0), t = digitAt(group, 1), u = digitAt(group, 2);
    QString result;
    if (h != 0)
        result = digitWord(h) + QStringLiteral("ร้อย");
    result += t == 0 ? digitWord(u) : twoDigitWords(t, u);
    return result;
}

// The thousands group names every digit with its own place word and never
// uses the two-digit words: 21,000 is "สองหมื่นหนึ่งพัน".
QString thousandsWords(const QString &group)
{
    static const std::array<QString, 3> places = {
        QStringLiteral("แสน"), QStringLiteral("หมื่น"), QStringLiteral("พัน")};
    QString result;
    for (int i = 0; i < 3; ++i) {
        const int digit = digitAt(group, i);
        if (digit != 0)
            result += digitWord(digit) + places.at(i);
    }
    return result;
}

// Any count of whole units without blanks: below a million as thousands and
// units groups, above it as the count of millions followed by "ล้าน".
QString countWords(const QString &digits)
{
    if (digits.size() > 6) {
        const QString millions = digits.left(digits.size() - 6);
        return countWords(millions) + QStringLiteral("ล้าน") + countWords(digits.right(6));
    }
    const QString padded = digits.rightJustified(6, u'0');
    return thousandsWords(padded.left(3)) + threeDigitWords(padded.right(3));
}

bool allZero(const QString &digits)
{
    for (QChar c : digits) {
        if (c != u'0')
            return false;
    }
    return true;
}

double readAmount(const QString &amount)
{
    const std::optional<double> value =
        amount.trimmed().isEmpty() ? std::nullopt : MoneyFormat::parseDecimal(amount);
    if (!value)
        throw std::invalid_argument("BahtText: not an amount: \"" + amount.toStdString() + '"');
    return *value;
}

// A double holds 15 significant decimal digits reliably; an amount with more
// satang digits than that would be written as some other amount.
void refuseBeyondPrecision(const QString &amount, const QString &rounded, qsizetype point)
{
    const qsizetype integerDigits = point - (rounded.startsWith(u'-') ? 1 : 0);
    if (integerDigits + 2 > BahtTextSignificantDigits)
        throw std::out_of_range(
            QStringLiteral("จำนวนเงิน %1 มีเกิน %2 หลัก (เขียนเป็นตัวอักษรได้ไม่เกิน 9,999,999,999,999.99 บาท)"
                           " จึงเขียนเป็นตัวอักษรให้ถูกต้องถึงสตางค์ไม่ได้")
                .arg(amount.trimmed())
                .arg(BahtTextSignificantDigits)
                .toStdString());
}

} // namespace

QString BahtText(const QString &amount)
{
    const QString rounded = MoneyFormat::twoDecimals(readAmount(amount));
    const qsizetype point = rounded.indexOf(u'.');
    refuseBeyondPrecision(amount, rounded, point);
    const QString integer = rounded.left(point).rightJustified(9, u'0');
    const int satang = rounded.mid(point + 1).toInt();
    if (rounded.startsWith(u'-') || (allZero(integer) && satang == 0))
        return QStringLiteral("ศูนย์บาทถ้วน");

    // Below one baht there is no baht to name: 0.40 is "สี่สิบสตางค์ ".
    if (allZero(integer))
        return belowHundredWords(satang) + QStringLiteral("สตางค์ ");

    const QString millionsGroup = integer.left(integer.size() - 6);
    const QString thousandsGroup = integer.right(6).left(3);
    const QString unitsGroup = integer.right(3);

    QStringList parts;
    if (!allZero(millionsGroup))
        parts << countWords(millionsGroup) + QStringLiteral("ล้าน");
    if (!allZero(thousandsGroup))
        parts << thousandsWords(thousandsGroup);
    QString units = threeDigitWords(unitsGroup) + QStringLiteral("บาท");
    if (satang != 0)
        units += u' ' + belowHundredWords(satang) + QStringLiteral("สตางค์ ");
    else
        units += QStringLiteral("ถ้วน");
    parts << units;
    return parts.join(u' ');
}
