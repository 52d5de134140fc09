#include "ui/TypedBox.h"

#include "common/MoneyFormat.h"
#include "common/PlainAmount.h"
#include "common/TypedDate.h"
#include "common/TypedTime.h"
#include "data/DbError.h"

#include <QLineEdit>

namespace TypedBox {
namespace {

[[noreturn]] void refuseWith(QLineEdit *box, const QString &message)
{
    box->setFocus();
    box->selectAll();
    throw InputError(message);
}

[[noreturn]] void refuse(QLineEdit *box, const QString &what)
{
    refuseWith(box, QStringLiteral("ช่อง \"%1\" %2 : \"%3\"").arg(box->accessibleName(), what, box->text()));
}

// A number box left empty says so rather than showing an empty text.
[[noreturn]] void refuseEmptyNumber(QLineEdit *box)
{
    refuseWith(box, QStringLiteral("ช่อง \"%1\" ว่างอยู่ ต้องใส่ตัวเลข").arg(box->accessibleName()));
}

}

double number(QLineEdit *box)
{
    const auto value = MoneyFormat::parseDecimal(box->text());
    if (!value)
        refuse(box, QStringLiteral("ไม่ใช่ตัวเลข"));
    if (!PlainAmount::isSound(*value))
        refuse(box, QStringLiteral("เป็นตัวเลขที่ใหญ่เกินกว่าจะเป็นจำนวนที่ใช้ได้"));
    return *value;
}

double requiredNumber(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty())
        refuseEmptyNumber(box);
    return number(box);
}

int integer(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty())
        refuseEmptyNumber(box);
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
        refuseWith(box, TypedDate::refusal(QStringLiteral("ช่อง \"%1\"").arg(box->accessibleName()), box->text()));
    return *d;
}

}
