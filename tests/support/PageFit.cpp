#include "PageFit.h"

#include <algorithm>

namespace {

constexpr qreal kTolerance = 0.05; // mm
// Texts side by side keep at least this much apart: headings that touch read
// as one.
constexpr qreal kGap = 0.5; // mm
constexpr qreal kMmPerPoint = 25.4 / 72.0;

QStringList linesOf(const PlacedItem &item)
{
    if (!item.lines.isEmpty())
        return item.lines;
    // A wrapping item the layout left whole is wrapped by the printer.
    if (item.wordWrap && item.font.textWidthMm(item.text) > item.rectMm.width())
        return item.font.wrapped(item.text, item.rectMm.width());
    return {item.text};
}

// What a text blackens, line by line: each line as wide as it prints where
// its alignment puts it, as tall as the font's size; the lines one under the
// other from the top of the box, a single line in its middle.
QList<QRectF> inksOf(const PlacedItem &item)
{
    const QStringList lines = linesOf(item);
    const QRectF box = item.rectMm.normalized();
    const qreal em = item.font.pointSize * kMmPerPoint;
    const bool fromTop = item.wordWrap || lines.size() > 1;
    qreal top = fromTop ? box.top() : box.center().y() - em / 2;
    QList<QRectF> inks;
    for (const QString &line : lines) {
        const qreal width = item.font.textWidthMm(line.trimmed());
        qreal left = box.left();
        if (item.align == ReportAlign::Centre)
            left = box.center().x() - width / 2;
        else if (item.align == ReportAlign::Right)
            left = box.right() - width;
        inks << QRectF(left, top, width, em);
        top += item.font.lineSpacingMm();
    }
    return inks;
}

QRectF boundsOf(const QList<QRectF> &inks)
{
    QRectF all;
    for (const QRectF &r : inks)
        all = all.isNull() ? r : all.united(r);
    return all;
}

QString describe(int page, const PlacedItem &item)
{
    return QStringLiteral("page %1 \"%2\" [%3,%4 %5x%6]")
        .arg(page + 1)
        .arg(item.text.left(40))
        .arg(item.rectMm.x(), 0, 'f', 1)
        .arg(item.rectMm.y(), 0, 'f', 1)
        .arg(item.rectMm.width(), 0, 'f', 1)
        .arg(item.rectMm.height(), 0, 'f', 1);
}

bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF both = a.intersected(b);
    return both.width() > kTolerance && both.height() > kTolerance;
}

bool overlapAny(const QList<QRectF> &a, const QList<QRectF> &b)
{
    for (const QRectF &x : a)
        for (const QRectF &y : b)
            if (overlap(x.adjusted(-kGap / 2, 0, kGap / 2, 0), y.adjusted(-kGap / 2, 0, kGap / 2, 0)))
                return true;
    return false;
}

// A rule that passes through the middle of a text, not along its edge.
bool crosses(const PlacedItem &rule, const QRectF &ink)
{
    const QPointF a = rule.rectMm.topLeft(), b = rule.rectMm.bottomRight();
    const QRectF inner = ink.adjusted(0.3, ink.height() * 0.25, -0.3, -ink.height() * 0.25);
    if (std::abs(a.y() - b.y()) < kTolerance) {
        const qreal y = a.y();
        return y > inner.top() && y < inner.bottom() && std::max(a.x(), b.x()) > inner.left()
               && std::min(a.x(), b.x()) < inner.right();
    }
    if (std::abs(a.x() - b.x()) < kTolerance) {
        const qreal x = a.x();
        return x > inner.left() && x < inner.right() && std::max(a.y(), b.y()) > inner.top()
               && std::min(a.y(), b.y()) < inner.bottom();
    }
    return false;
}

void checkPage(int page, const ReportPage &content, const QRectF &sheet, QStringList &problems)
{
    struct Text { const PlacedItem *item; QList<QRectF> inks; };
    QList<Text> texts;
    QList<const PlacedItem *> rules;
    for (const PlacedItem &item : content.items) {
        if (item.kind == ReportItem::Kind::Rule)
            rules << &item;
        if (!item.hasText() || item.text.trimmed().isEmpty())
            continue;
        const QList<QRectF> inks = inksOf(item);
        const QRectF ink = boundsOf(inks);
        const QRectF box = item.rectMm.normalized();
        if (ink.left() < box.left() - kTolerance || ink.right() > box.right() + kTolerance)
            problems << describe(page, item) + QStringLiteral(" runs past the side of its box (%1 mm wide)")
                                                   .arg(ink.width(), 0, 'f', 1);
        if (ink.height() > box.height() + kTolerance && linesOf(item).size() > 1)
            problems << describe(page, item) + QStringLiteral(" runs below its box (%1 lines)")
                                                   .arg(linesOf(item).size());
        if (!sheet.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(ink))
            problems << describe(page, item) + QStringLiteral(" leaves the sheet");
        texts.append({&item, inks});
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            if (overlapAny(texts[i].inks, texts[j].inks))
                problems << describe(page, *texts[i].item) + QStringLiteral(" prints over or touches ")
                                + describe(page, *texts[j].item);
        }
        for (const PlacedItem *rule : rules) {
            if (std::any_of(texts[i].inks.begin(), texts[i].inks.end(),
                            [rule](const QRectF &ink) { return crosses(*rule, ink); })) {
                problems << describe(page, *texts[i].item) + QStringLiteral(" is crossed by a rule");
                break;
            }
        }
    }
}

}

::testing::AssertionResult textsFit(const PageModel &model)
{
    QStringList problems;
    const QRectF sheet = model.pageSetup().paperRect();
    for (int page = 0; page < model.pageCount(); ++page)
        checkPage(page, model.page(page), sheet, problems);
    if (problems.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems.join(QLatin1Char('\n')).toStdString();
}

QStringList cutTexts(const PageModel &model)
{
    QStringList out;
    for (int page = 0; page < model.pageCount(); ++page) {
        for (const PlacedItem &item : model.page(page).items) {
            if (item.cut)
                out << QStringLiteral("page %1: %2").arg(page + 1).arg(item.text);
        }
    }
    return out;
}
