#include "payroll/Pnd1File.h"

#include "common/MoneyFormat.h"
#include "common/PlainAmount.h"
#include "common/ThaiNationalId.h"

#include <QStringList>

namespace Pnd1File {

QByteArray text(const QList<Pnd1Service::Line> &lines)
{
    QByteArray out;
    for (const Pnd1Service::Line &l : lines) {
        const QString date = QStringLiteral("%1%2%3")
                                 .arg(l.paid.day(), 2, 10, QLatin1Char('0'))
                                 .arg(l.paid.month(), 2, 10, QLatin1Char('0'))
                                 .arg(l.paid.year() + 543, 4, 10, QLatin1Char('0'));
        const QStringList fields = {l.incomeCode, QString::number(l.seq), l.payee.taxId, l.payee.title,
                                    l.payee.firstName, l.payee.lastName, date,
                                    MoneyFormat::twoDecimals(l.amount), MoneyFormat::twoDecimals(l.tax),
                                    QStringLiteral("1")};
        out += fields.join(QLatin1Char('|')).toUtf8() + "\r\n";
    }
    return out;
}

QList<Pnd1Service::Line> filed(const QList<Pnd1Service::Line> &lines)
{
    QList<Pnd1Service::Line> kept;
    for (const Pnd1Service::Line &l : lines) {
        if (MoneyFormat::roundedToSatang(l.amount) == 0 && MoneyFormat::roundedToSatang(l.tax) == 0)
            continue;
        kept << l;
        kept.last().seq = int(kept.size());
    }
    return kept;
}

QString refusal(const QList<Pnd1Service::Line> &lines)
{
    QStringList noTaxId, wrongCheckDigit, badName, badFigure;
    for (const Pnd1Service::Line &l : lines) {
        const QString who = QStringLiteral("รหัส %1 ชื่อ %2").arg(l.payee.perNo, l.payee.fullName());
        // The office's program reads a negative or unreadable figure as a
        // real one; such a line is mended in the pay records first.
        if (!PlainAmount::isSound(l.amount) || !PlainAmount::isSound(l.tax) || MoneyFormat::roundedToSatang(l.amount) < 0
            || MoneyFormat::roundedToSatang(l.tax) < 0)
            badFigure << QStringLiteral("%1 (เงินได้ %2 ภาษี %3)")
                             .arg(who, MoneyFormat::twoDecimals(l.amount), MoneyFormat::twoDecimals(l.tax));
        if (!IncomeTaxPayee::isTaxId(l.payee.taxId))
            noTaxId << who;
        else if (!ThaiNationalId::isValid(l.payee.taxId))
            wrongCheckDigit << QStringLiteral("%1 (%2)").arg(who, l.payee.taxId);
        for (const QString &part : {l.payee.title, l.payee.firstName, l.payee.lastName})
            if (part.contains(QLatin1Char('|')) || part.contains(QLatin1Char('\n')) || part.contains(QLatin1Char('\r'))) {
                badName << who;
                break;
            }
    }
    QStringList message;
    if (!noTaxId.isEmpty())
        message << QStringLiteral("พนักงานต่อไปนี้ยังไม่มีเลขประจำตัวผู้เสียภาษี (เลขบัตรประชาชน 13 หลัก) "
                                  "จึงยังเขียนแฟ้มไม่ได้ :\n%1")
                       .arg(noTaxId.join(QLatin1Char('\n')));
    if (!wrongCheckDigit.isEmpty())
        message << QStringLiteral("เลขประจำตัวผู้เสียภาษีของพนักงานต่อไปนี้ไม่ถูกต้อง "
                                  "(หลักสุดท้ายไม่ตรงกับเลขตรวจสอบ) จึงยังเขียนแฟ้มไม่ได้ :\n%1")
                       .arg(wrongCheckDigit.join(QLatin1Char('\n')));
    if (!badName.isEmpty())
        message << QStringLiteral("ชื่อของพนักงานต่อไปนี้มีเครื่องหมาย | หรือการขึ้นบรรทัดใหม่ ซึ่งแฟ้มใช้คั่นข้อมูล "
                                  "กรุณาแก้ไขชื่อก่อน :\n%1")
                       .arg(badName.join(QLatin1Char('\n')));
    if (!badFigure.isEmpty())
        message << QStringLiteral("เงินได้หรือภาษีของพนักงานต่อไปนี้ติดลบหรือไม่ใช่ตัวเลขที่ใช้ได้ "
                                  "จึงเขียนแฟ้มไม่ได้ กรุณาแก้ไขรายการจ่ายเงินก่อน :\n%1")
                       .arg(badFigure.join(QLatin1Char('\n')));
    return message.join(QStringLiteral("\n\n"));
}

}
