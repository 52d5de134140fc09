#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

// Where each element of a cheque goes on one bank's form, in millimetres from
// the top-left corner of the printed area (before the cheque offsets of the
// working-system settings shift it). Text elements give their left, top and
// width; their height is one printed line.
struct ChequeLayout
{
    QString caption;      // the button that previews it, also the document name
    QSizeF paperPortrait; // the sheet as the printer is given it, before rotation
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    QRectF crossingRules; // a rule along its top edge and one along its bottom edge
    QRectF crossingText;  // centred between the rules
    std::array<qreal, 8> dateBoxLefts{}; // d, d, m, m, y, y, y, y
    qreal dateBoxTop = 0;
    qreal dateBoxWidth = 0;
    QRectF dateText;
    QRectF payee;
    QRectF words;
    QRectF figures;
    qreal strikeLeft = 0;
    qreal strikeTopHigh = 0;
    qreal strikeTopLow = 0;
    qreal strikeWidth = 0;

    // Fed upright: the form lies across the printer, 225.3 mm wide and
    // 98.6 mm long.
    static const ChequeLayout &portrait();
    // Fed on its side: a 98.4 x 225.4 mm sheet printed in landscape.
    static const ChequeLayout &landscape();
};
