#include "payroll/ChequeLayout.h"

namespace {

// One printed line of the cheque's text (16 point).
constexpr qreal kLine = 7;
// The room given to the date text and to the strike, which have no width of
// their own on the form.
constexpr qreal kDateTextWidth = 30;
constexpr qreal kStrikeWidth = 25;

}

const ChequeLayout &ChequeLayout::portrait()
{
    static const ChequeLayout layout = [] {
        ChequeLayout l;
        l.caption = QStringLiteral("พิมพ์เช็ค (แนวตั้ง)");
        l.paperPortrait = QSizeF(225.3, 98.6);
        l.orientation = QPageLayout::Portrait;
        l.crossingRules = QRectF(44.7, 2.9, 33.9, 9.3);
        l.crossingText = QRectF(45.0, 4.0, 33.3, kLine);
        l.dateBoxLefts = {119.6, 125.7, 131.8, 137.8, 144.2, 150.5, 156.6, 163.0};
        l.dateBoxTop = 2.1;
        l.dateBoxWidth = 2.4;
        l.dateText = QRectF(134.9, 2.1, kDateTextWidth, kLine);
        l.payee = QRectF(27.0, 19.1, 97.6, kLine);
        l.words = QRectF(27.0, 26.7, 149.5, kLine);
        l.figures = QRectF(115.9, 36.2, 34.9, kLine);
        l.strikeLeft = 151.1;
        l.strikeTopHigh = 17.7;
        l.strikeTopLow = 21.2;
        l.strikeWidth = kStrikeWidth;
        return l;
    }();
    return layout;
}

const ChequeLayout &ChequeLayout::landscape()
{
    static const ChequeLayout layout = [] {
        ChequeLayout l;
        l.caption = QStringLiteral("พิมพ์เช็ค 2 (แนวนอน)");
        l.paperPortrait = QSizeF(98.4, 225.4);
        l.orientation = QPageLayout::Landscape;
        l.crossingRules = QRectF(43.7, 2.9, 34.7, 9.3);
        l.crossingText = QRectF(43.1, 4.0, 35.7, kLine);
        l.dateBoxLefts = {120.1, 126.2, 132.3, 138.4, 144.7, 150.8, 156.9, 163.0};
        l.dateBoxTop = 2.1;
        l.dateBoxWidth = 2.4;
        l.dateText = QRectF(134.9, 2.1, kDateTextWidth, kLine);
        l.payee = QRectF(27.0, 19.1, 97.6, kLine);
        l.words = QRectF(27.0, 26.7, 149.5, kLine);
        l.figures = QRectF(115.9, 36.0, 34.9, kLine);
        l.strikeLeft = 151.1;
        l.strikeTopHigh = 16.9;
        l.strikeTopLow = 19.8;
        l.strikeWidth = kStrikeWidth;
        return l;
    }();
    return layout;
}
