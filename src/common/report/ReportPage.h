#pragma once

#include "common/report/PlacedItem.h"

#include <QList>
#include <QStringList>

// One laid-out page: its items in the order they were placed (page header,
// detail bands, summary, page footer; within a band in the order added).
struct ReportPage
{
    QList<PlacedItem> items;

    // The texts of the text items, in placement order.
    QStringList texts() const;
    // The first text item whose text equals `text`, or nullptr.
    const PlacedItem *find(const QString &text) const;
};
