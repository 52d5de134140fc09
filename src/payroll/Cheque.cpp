#include "payroll/Cheque.h"

QString Cheque::payeeRefusal(const QString &payee)
{
    const QString name = payee.trimmed();
    if (name.isEmpty() || name == payeeHint() || name == QStringLiteral("สั่งจ่าย"))
        return QStringLiteral("ใส่ชื่อผู้รับเงินในช่อง \"สั่งจ่าย\" ก่อนพิมพ์เช็ค");
    return {};
}
