#include "payroll/ChequeAmount.h"

#include "common/BahtText.h"
#include "common/MoneyFormat.h"

#include <QRegularExpression>

namespace ChequeAmount {
namespace {

// The words are exact to the satang for up to 15 significant digits.
constexpr int MaxIntegerDigits = 13;

const QString kStars = QStringLiteral("***");

Reading refused(const QString &what, const QString &typed)
{
    return {std::nullopt, QStringLiteral("ช่อง \"%1\" %2 : \"%3\"").arg(boxCaption(), what, typed)};
}

}

QString boxCaption()
{
    return QStringLiteral("จำนวนเงิน");
}

Reading read(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {std::nullopt, QStringLiteral("ช่อง \"%1\" ว่างอยู่ ต้องใส่ตัวเลข").arg(boxCaption())};
    if (text.startsWith(u'-') && read(text.mid(1)).value)
        return refused(QStringLiteral("ติดลบไม่ได้"), typed);
    static const QRegularExpression plain(QStringLiteral(R"(^([0-9]*)(?:\.([0-9]*))?$)"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return refused(QStringLiteral("ไม่ใช่ตัวเลข (พิมพ์เฉพาะตัวเลข ไม่ต้องใส่ลูกน้ำ)"), typed);
    if (m.captured(2).size() > 2)
        return refused(QStringLiteral("มีทศนิยมเกิน 2 ตำแหน่ง"), typed);
    QString integer = m.captured(1);
    while (integer.size() > 1 && integer.front() == u'0')
        integer.remove(0, 1);
    if (integer.size() > MaxIntegerDigits)
        return refused(QStringLiteral("มากเกินไป (ไม่เกิน 9,999,999,999,999.99 บาท)"), typed);
    return {text.toDouble(), QString()};
}

QString figures(double amount)
{
    return kStars + MoneyFormat::money(amount) + kStars;
}

QString plainWords(double amount)
{
    return BahtText(MoneyFormat::twoDecimals(amount));
}

QString words(double amount)
{
    QString joined = plainWords(amount);
    joined.remove(QLatin1Char(' '));
    return kStars + joined + kStars;
}

}
