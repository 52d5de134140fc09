#include "payroll/SsoUploadFile.h"

#include "common/Cp874Codec.h"
#include "common/ExportField.h"
#include "common/MoneyFormat.h"
#include "data/DbError.h"

#include <cmath>

namespace SsoUploadFile {
namespace {

constexpr int CompanyNameWidth = 45;

// Thai marks written above or below the consonant before them: mai han-akat,
// the upper and lower vowels, phinthu, mai taikhu, the tone marks, thanthakhat,
// nikhahit and yamakkan. Each takes a byte of its own in CP874.
bool isMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0E31 || (u >= 0x0E34 && u <= 0x0E3A) || (u >= 0x0E47 && u <= 0x0E4E);
}

QString padded(const QString &text, int width)
{
    return text + QString(width - byteWidth(text), QLatin1Char(' '));
}

// The longest start of text that fits `width` bytes without parting a
// consonant from the marks written over or under it: the consonant goes with
// them, and the field is padded instead.
QString cut(const QString &text, int width)
{
    if (text.size() <= width)
        return text;
    qsizetype end = width;
    while (end > 0 && isMark(text.at(end)))
        --end;
    return text.left(end);
}

QString twoYears(int christianYear)
{
    return QStringLiteral("%1").arg((christianYear + 543) % 100, 2, 10, QLatin1Char('0'));
}

QString dayMonthYear(const QDate &d)
{
    return d.toString(QStringLiteral("ddMM")) + twoYears(d.year());
}

QString monthYear(const QDate &d)
{
    return d.toString(QStringLiteral("MM")) + twoYears(d.year());
}

QString satang(double baht, int width, const QString &what)
{
    const qint64 cents = std::llround(MoneyFormat::roundedToSatang(baht) * 100.0);
    const QString digits = QString::number(cents);
    if (cents < 0 || digits.size() > width)
        throw InputError(QStringLiteral("%1 %2 บาท เกินกว่าที่แฟ้มส่งประกันสังคมรับได้")
                             .arg(what, MoneyFormat::money(baht)));
    return digits.rightJustified(width, QLatin1Char('0'));
}

QString number(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QByteArray encoded(const QString &line, const QString &whose)
{
    // A line break inside a name would start a record of its own.
    if (ExportField::hasLineBreak(line))
        throw InputError(QStringLiteral("%1 มีการขึ้นบรรทัดใหม่อยู่ในชื่อ จึงเขียนลงแฟ้มส่งประกันสังคมไม่ได้ "
                                        "กรุณาแก้ไขข้อมูลก่อน").arg(whose));
    try {
        return Cp874Codec::encode(line) + "\r\n";
    } catch (const Cp874Error &e) {
        throw InputError(QStringLiteral("%1 มีอักขระที่แฟ้มส่งประกันสังคม (รหัส CP874) เขียนไม่ได้ : %2")
                             .arg(whose, e.message()));
    }
}

QString employee(const SsoInsured &i)
{
    return QStringLiteral("พนักงานรหัส %1 ชื่อ %2").arg(i.perNo, i.perName);
}

}

int byteWidth(const QString &text)
{
    // Every character CP874 holds is one byte, and one UTF-16 unit here.
    return int(text.size());
}

QByteArray bytes(const SocialSecurityFiling &filing, const QDate &paymentDate)
{
    const long rate = std::lround(filing.percentage * 100.0);
    if (rate < 0 || rate > 9999)
        throw InputError(QStringLiteral("อัตราเงินสมทบร้อยละ %1 เขียนลงแฟ้มส่งประกันสังคมไม่ได้")
                             .arg(MoneyFormat::twoDecimals(filing.percentage)));
    if (filing.insured.size() > 999999)
        throw InputError(QStringLiteral("จำนวนผู้ประกันตนเกินกว่าที่แฟ้มส่งประกันสังคมรับได้"));

    QString header = QStringLiteral("1");
    header += filing.account + filing.branch + dayMonthYear(paymentDate) + monthYear(filing.periodEnd);
    header += padded(cut(filing.companyName.trimmed(), CompanyNameWidth), CompanyNameWidth);
    header += number(rate, 4) + number(filing.insured.size(), 6);
    header += satang(filing.totalWages(), 15, QStringLiteral("ค่าจ้างรวม"));
    header += satang(filing.totalContributions(), 14, QStringLiteral("เงินสมทบรวม"));
    header += satang(filing.employeeShare(), 12, QStringLiteral("เงินสมทบผู้ประกันตนรวม"));
    header += satang(filing.employerShare(), 12, QStringLiteral("เงินสมทบนายจ้างรวม"));
    QByteArray out = encoded(header, QStringLiteral("ชื่อสถานประกอบการ"));

    for (const SsoInsured &i : filing.insured) {
        if (byteWidth(i.firstName) > FirstNameWidth || byteWidth(i.surname) > SurnameWidth)
            throw InputError(QStringLiteral("ชื่อหรือนามสกุลของ%1 ยาวเกินกว่าที่แฟ้มส่งประกันสังคมรับได้ "
                                            "(ชื่อ %2 ตัวอักษร นามสกุล %3 ตัวอักษร)")
                                 .arg(employee(i))
                                 .arg(FirstNameWidth)
                                 .arg(SurnameWidth));
        QString record = QStringLiteral("2");
        record += i.nationalId + i.titleCode;
        record += padded(i.firstName, FirstNameWidth) + padded(i.surname, SurnameWidth);
        record += satang(i.wage, 14, QStringLiteral("ค่าจ้างของ") + employee(i));
        record += satang(i.contribution, 12, QStringLiteral("เงินสมทบของ") + employee(i));
        record += QString(27, QLatin1Char(' '));
        out += encoded(record, employee(i));
    }
    return out;
}

}
