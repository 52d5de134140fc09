#include "payroll/ChequeReport.h"

#include "common/ThaiDateText.h"
#include "common/report/ReportDefinition.h"
#include "common/report/VariantMapRows.h"
#include "payroll/ChequeAmount.h"

#include <QFontMetricsF>
#include <QImage>

namespace ChequeReport {
namespace {

const QString kFont = QStringLiteral("CordiaUPC");
constexpr qreal kPointSize = 16;
constexpr qreal kCrossingPointSize = 11;
// The smallest size a long payee or amount in words is shrunk to.
constexpr qreal kSmallestPointSize = 8;
// The crossing rules are three pixels of the form designer's 96 dots per inch.
constexpr qreal kCrossingPen = 3 * 25.4 / 96;

ReportItem text(const QString &value, const QRectF &rect, qreal pointSize = kPointSize)
{
    return ReportItem::label(value, rect).setFont(kFont, pointSize);
}

// The width of a text in millimetres as the painter prints it.
qreal widthMm(const QString &value, qreal pointSize)
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(1200 / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    ReportFont font;
    font.family = kFont;
    font.pointSize = pointSize;
    const QFontMetricsF metrics(font.toQFont(), &device);
    return metrics.horizontalAdvance(value) / device.logicalDpiX() * 25.4;
}

// A text that must stay on its line of the form (the payee, the amount in
// words): printed smaller when it would run past the line's end.
ReportItem fittedText(const QString &value, const QRectF &rect)
{
    qreal size = kPointSize;
    while (size > kSmallestPointSize && widthMm(value, size) > rect.width())
        size -= 0.5;
    return text(value, rect, size);
}

void addCrossing(ReportBand &band, const Cheque &cheque, const ChequeLayout &form)
{
    if (cheque.crossing == Cheque::Crossing::None)
        return;
    const QRectF &r = form.crossingRules;
    band.add(ReportItem::rule(r.topLeft(), r.topRight()).setLineWidth(kCrossingPen));
    band.add(ReportItem::rule(r.bottomLeft(), r.bottomRight()).setLineWidth(kCrossingPen));
    const QString between = crossingText(cheque.crossing);
    if (!between.isEmpty())
        band.add(text(between, form.crossingText, kCrossingPointSize).setAlign(ReportAlign::Centre));
}

void addDate(ReportBand &band, const Cheque &cheque, const ChequeLayout &form)
{
    if (cheque.dateForm == Cheque::DateForm::OneText) {
        band.add(text(ThaiDateText(cheque.date), form.dateText));
        return;
    }
    const QStringList digits = dateDigits(cheque.date);
    for (int i = 0; i < int(form.dateBoxLefts.size()); ++i)
        band.add(text(digits.value(i), {form.dateBoxLefts[i], form.dateBoxTop, form.dateBoxWidth, form.dateText.height()})
                     .setAlign(ReportAlign::Centre));
}

void addBearerStrike(ReportBand &band, const Cheque &cheque, const ChequeLayout &form)
{
    if (!cheque.strikeBearer)
        return;
    const qreal top = cheque.bearerHeight == Cheque::BearerHeight::High ? form.strikeTopHigh : form.strikeTopLow;
    band.add(text(bearerStrike(), {form.strikeLeft, top, form.strikeWidth, form.payee.height()}));
}

}

PageModel layout(const Cheque &cheque, const ChequeLayout &form, qreal offsetTop, qreal offsetLeft)
{
    ReportDefinition report(ReportPageSetup::custom(form.paperPortrait, form.orientation)
                                .setMargins(offsetLeft, offsetTop, 0, 0));
    report.setDocumentName(form.caption);
    // One sheet with no rows: every element stands in the page header, which
    // begins at the top offset; its items are measured from the left offset.
    ReportBand &band = report.pageHeader();
    addCrossing(band, cheque, form);
    addDate(band, cheque, form);
    band.add(fittedText(cheque.payee, form.payee));
    band.add(fittedText(ChequeAmount::words(cheque.amount), form.words));
    band.add(text(ChequeAmount::figures(cheque.amount), form.figures));
    addBearerStrike(band, cheque, form);
    return report.layout(VariantMapRows());
}

QStringList dateDigits(const QDate &date)
{
    // "dd/mm/yyyy": characters 1, 2, 4, 5, 7, 8, 9 and 10.
    const QString t = ThaiDateText(date);
    QStringList digits;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        digits << t.mid(i, 1);
    return digits;
}

QString crossingText(Cheque::Crossing crossing)
{
    switch (crossing) {
    case Cheque::Crossing::Co:
        return QStringLiteral("&CO");
    case Cheque::Crossing::PayeeOnly:
        return QStringLiteral("A/C PAYEE ONLY");
    case Cheque::Crossing::None:
    case Cheque::Crossing::TwoLines:
        break;
    }
    return {};
}

QString bearerStrike()
{
    return QStringLiteral("/  /  /  /  /  / ");
}

}
