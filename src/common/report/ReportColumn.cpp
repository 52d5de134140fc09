#include "common/report/ReportColumn.h"

#include "common/report/ReportBand.h"

ReportItem ReportColumn::captionItem(qreal top, qreal height, bool underline) const
{
    return ReportItem::label(caption, {left, top, width, height})
        .setFont(captionFont(), 14)
        .setBold()
        .setUnderline(underline)
        .setAlign(align);
}

ReportItem ReportColumn::fieldItem(qreal top, qreal height) const
{
    return ReportItem::field(column, {left, top, width, height}).setFont(dataFont(), 14).setAlign(align);
}

void ReportColumn::addCaptions(ReportBand &band, std::span<const ReportColumn> columns, qreal top, qreal height,
                               bool underline)
{
    for (const ReportColumn &c : columns)
        band.add(c.captionItem(top, height, underline));
}
