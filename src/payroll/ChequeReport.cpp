#include "payroll/ChequeReport.h"

#include "common/ThaiDateText.h"
#include "common/report/ReportDefinition.h"
#include "common/report/VariantMapRows.h"
#include "payroll/ChequeAmount.h"


namespace ChequeReport {
namespace {

const QString kFont = QStringLiteral("CordiaUPC");
constexpr qreal kPointSize = 16;
constexpr qreal kCrossingPointSize = 11;
// The payee and the amount in words are printed whole, smaller as far as it
// takes (a cheque's words are never cut); this is only a stop.
constexpr qreal kSmallestPointSize = 4;
// The strike after the words: a little away from the last letter, and as
// firm as a pen line.
constexpr qreal kStrikeGap = 1.5;
constexpr qreal kStrikePen = 0.4;
// The crossing rules are three pixels of the form designer's 96 dots per inch.
constexpr qreal kCrossingPen = 3 * 25.4 / 96;

ReportItem text(const QString &value, const QRectF &rect, qreal pointSize = kPointSize)
{
    return ReportItem::label(value, rect).setFont(kFont, pointSize);
}

// A text that must stay on its line of the form (the payee, the amount in
// words and in figures): printed smaller when it would run past the line's
// end, but whole.
ReportItem fittedText(const QString &value, const QRectF &rect)
{
    return text(value, rect).setSmallestPointSize(kSmallestPointSize);
}

// A line struck through the rest of the words' line of the form, from a
// little after the last word as the layout printed it, so that nothing can
// be written after the words.
void strikeAfterWords(PageModel &pages, const QString &words, const ChequeLayout &form, qreal offsetLeft)
{
    ReportPage &page = pages.page(0);
    const PlacedItem *printed = page.find(words);
    if (!printed)
        return;
    const QRectF box = printed->rectMm;
    const qreal end = box.left() + printed->font.textWidthMm(printed->text) + kStrikeGap;
    const qreal lineEnd = offsetLeft + form.words.right();
    if (end >= lineEnd)
        return;
    PlacedItem strike;
    strike.kind = ReportItem::Kind::Rule;
    strike.rectMm = QRectF(QPointF(end, box.center().y()), QPointF(lineEnd, box.center().y()));
    strike.lineWidthMm = kStrikePen;
    page.items.append(strike);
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
    const QString words = ChequeAmount::words(cheque.amount);
    band.add(fittedText(words, form.words));
    band.add(fittedText(ChequeAmount::figures(cheque.amount), form.figures));
    addBearerStrike(band, cheque, form);
    PageModel pages = report.layout(VariantMapRows());
    strikeAfterWords(pages, words, form, offsetLeft);
    return pages;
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
