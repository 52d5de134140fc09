#include "data/StoredAmount.h"

#include "common/PlainAmount.h"
#include "data/DbError.h"

#include <cmath>

namespace StoredAmount {

double checked(double value, const QString &column, const QString &owner)
{
    if (PlainAmount::isSound(value))
        return value;
    const QString shown = std::isfinite(value) ? QString::number(value, 'g', 6) : QString::number(value);
    throw DbError(DbError::Kind::Other, QStringLiteral("ข้อมูลในฐานข้อมูลผิดปกติ : ช่อง %1 ของ%2 เป็น %3 ซึ่งไม่ใช่จำนวนเงินที่ใช้ได้ "
                                    "จึงหยุดทำงานนี้ไว้ก่อน กรุณาแก้ไขข้อมูลนี้ให้ถูกต้อง")
                         .arg(column, owner, shown));
}

}
