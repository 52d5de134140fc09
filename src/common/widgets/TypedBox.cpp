#include "common/widgets/TypedBox.h"

#include "common/MoneyFormat.h"
#include "common/TypedTime.h"
#include "data/DbError.h"

#include <QLineEdit>

namespace TypedBox {
namespace {

[[noreturn]] void refuse(QLineEdit *box, const QString &what)
{
    box->setFocus();
    box->selectAll();
    throw InputError(QStringLiteral("ช่อง \"%1\" %2 : \"%3\"").arg(box->accessibleName(), what, box->text()));
}

}

double number(QLineEdit *box)
{
    const auto value = MoneyFormat::parseDecimal(box->text());
    if (!value)
        refuse(box, QStringLiteral("ไม่ใช่ตัวเลข"));
    return *value;
}

int integer(QLineEdit *box)
{
    bool ok = false;
    const int value = box->text().trimmed().toInt(&ok);
    if (!ok)
        refuse(box, QStringLiteral("ไม่ใช่ตัวเลขจำนวนเต็ม"));
    return value;
}

QTime time(QLineEdit *box)
{
    const auto value = TypedTime::read(box->text());
    if (!value)
        refuse(box, QStringLiteral("ไม่ใช่เวลา (รูปแบบ ชช:นน:วว)"));
    return *value;
}

QDate date(QLineEdit *box)
{
    const QString text = box->text().trimmed();
    // An empty box, or an empty date mask ("  /  /    "), is no date.
    if (QString(text).remove(QLatin1Char(' ')).remove(QLatin1Char('/')).isEmpty())
        return {};
    QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(text, Qt::ISODate);
    if (!d.isValid())
        refuse(box, QStringLiteral("ไม่ใช่วันที่ (รูปแบบ วว/ดด/ปปปป)"));
    return d;
}

}
