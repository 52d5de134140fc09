#include "common/PlausibleYear.h"

#include "common/TypedDate.h"

namespace PlausibleYear {

QString refusal(int year)
{
    if (year > TypedDate::kLatestYear)
        return QStringLiteral("ต้องระบุปี ค.ศ. : ปี %1 เป็นปี พ.ศ. (ตรงกับ ค.ศ. %2)").arg(year).arg(year - 543);
    if (year < kFirst || year > kLast)
        return QStringLiteral("ปี ค.ศ. %1 อยู่นอกช่วงที่รับได้ (ค.ศ. %2 ถึง %3)").arg(year).arg(kFirst).arg(kLast);
    return {};
}

}
