#pragma once

#include "personnel/PersonnelReportService.h"

#include <QStringList>

// The texts of the choices that several personnel report screens offer, in
// the order of their enums.
namespace PersonnelChoices {

inline QStringList sexes()
{
    return {QStringLiteral("หญิง"), QStringLiteral("ชาย"), QStringLiteral("ทั้งหมด")};
}
inline QStringList personOrders()
{
    return {QStringLiteral("รหัสพนักงาน"), QStringLiteral("ชื่อพนักงาน"), QStringLiteral("เลขที่ตำแหน่ง")};
}
inline QString sexTitle() { return QStringLiteral("  เพศ  "); }
inline QString orderTitle() { return QStringLiteral("  จัดเรียงโดย  "); }

}
