#pragma once

#include "common/report/ReportItem.h"

#include <QList>

// A horizontal strip of a page with a fixed height in millimetres and the
// items printed in it. Items keep the order in which they were added; the
// page model lists them in that order.
class ReportBand
{
public:
    explicit ReportBand(qreal heightMm = 0);

    void setHeight(qreal mm) { m_height = mm; }
    qreal height() const { return m_height; }

    // Adds an item and returns the stored copy (valid until the next add).
    ReportItem &add(ReportItem item);
    const QList<ReportItem> &items() const { return m_items; }
    // A band without items and height takes no room and is not printed.
    bool isEmpty() const { return m_items.isEmpty() && m_height <= 0; }

    // A detail band that ends its page: the next row starts a new page
    // (one slip or one sheet per row).
    void setNewPageAfter(bool on) { m_newPageAfter = on; }
    bool newPageAfter() const { return m_newPageAfter; }

private:
    qreal m_height;
    QList<ReportItem> m_items;
    bool m_newPageAfter = false;
};
