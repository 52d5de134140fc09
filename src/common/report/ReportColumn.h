#pragma once

#include "common/report/ReportItem.h"

#include <QString>
#include <span>

class ReportBand;

// A column of a printed listing: the caption over it, the row value it
// prints (empty for a column that is written on by hand or filled another
// way), where it stands in millimetres from the left margin, and how its
// caption and value align.
struct ReportColumn
{
    QString caption;
    QString column;
    qreal left = 0;
    qreal width = 0;
    ReportAlign align = ReportAlign::Left;

    // The caption over the column at this height: bold, 14-point, in the
    // caption font, underlined when asked.
    ReportItem captionItem(qreal top, qreal height, bool underline) const;
    // The row's value in the column at this height: 14-point data font.
    ReportItem fieldItem(qreal top, qreal height) const;

    // The captions of all columns on one line.
    static void addCaptions(ReportBand &band, std::span<const ReportColumn> columns, qreal top, qreal height,
                            bool underline);

    static QString captionFont() { return QStringLiteral("EucrosiaUPC"); }
    static QString dataFont() { return QStringLiteral("CordiaUPC"); }
};
