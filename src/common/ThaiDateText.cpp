#include "common/ThaiDateText.h"

namespace {
constexpr int BuddhistEraOffset = 543;
}

QString ThaiDateText(const QDate &date)
{
    if (!date.isValid())
        return QStringLiteral("  /  /    ");
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.year() + BuddhistEraOffset, 4, 10, QChar(u'0'));
}
