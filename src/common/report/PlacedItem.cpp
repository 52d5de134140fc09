#include "common/report/PlacedItem.h"

bool PlacedItem::hasText() const
{
    switch (kind) {
    case ReportItem::Kind::Picture:
    case ReportItem::Kind::Rule:
    case ReportItem::Kind::Box:
        return false;
    default:
        return true;
    }
}

QStringList PlacedItem::printedLines() const
{
    return lines.isEmpty() ? QStringList{text} : lines;
}
