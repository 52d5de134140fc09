#include "common/report/ReportPage.h"

QStringList ReportPage::texts() const
{
    QStringList out;
    for (const PlacedItem &item : items) {
        if (item.hasText())
            out.append(item.text);
    }
    return out;
}

const PlacedItem *ReportPage::find(const QString &text) const
{
    for (const PlacedItem &item : items) {
        if (item.hasText() && item.text == text)
            return &item;
    }
    return nullptr;
}
