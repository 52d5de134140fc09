#include "common/YearMonthText.h"

namespace {

// The largest number of months n with from + n months not after to; QDate
// moves a day that the target month lacks back to its last day.
int completedMonths(const QDate &from, const QDate &to)
{
    int months = (to.year() - from.year()) * 12 + (to.month() - from.month());
    while (months > 0 && from.addMonths(months) > to)
        --months;
    return months;
}

} // namespace

QString YearMonthText(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return QStringLiteral("0 ป-0 ด");
    const int months = completedMonths(from, to);
    return QStringLiteral("%1 ป-%2 ด").arg(months / 12).arg(months % 12);
}
