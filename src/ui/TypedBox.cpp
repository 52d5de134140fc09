#include "ui/TypedBox.h"

#include "common/MoneyFormat.h"
#include "common/TypedDate.h"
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
    const auto d = TypedDate::read(box->text());
    if (!d)
        refuse(box, QStringLiteral("ไม่ใช่วันที่ (รูปแบบ วว/ดด/ปปปป)"));
    return *d;
}

}
