#pragma once

#include "common/report/ReportFont.h"
#include "common/report/ReportItem.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

// One item as laid out on a page: its final text and its rectangle in
// millimetres from the top-left corner of the sheet. For a rule the
// rectangle's top-left and bottom-right are the two ends of the line.
struct PlacedItem
{
    ReportItem::Kind kind = ReportItem::Kind::Label;
    QString text;
    // The lines the text prints in when the layout broke it (empty: one line).
    QStringList lines;
    // The text did not fit its box even at the smallest size and was cut
    // with "…"; `text` is what prints.
    bool cut = false;
    QRectF rectMm;
    ReportFont font;
    ReportAlign align = ReportAlign::Left;
    bool wordWrap = false;
    QImage picture;
    bool keepAspect = true;
    qreal lineWidthMm = 0.2;
    Qt::PenStyle penStyle = Qt::SolidLine;

    bool hasText() const;
    // The lines as printed: the broken lines, or the text as its one line.
    QStringList printedLines() const;
};
