#include "common/report/TextFit.h"

#include <algorithm>

namespace TextFit {
namespace {

// Texts are measured on a fine device without hinting, as they print; a
// little room is kept for the rounding of a printer's coarser dots.
constexpr qreal kSlack = 0.995;
constexpr qreal kStep = 0.5;
constexpr qreal kTolerance = 0.01;

qreal heightOf(const QStringList &lines, const ReportFont &font)
{
    return qreal(lines.size()) * font.lineSpacingMm();
}

QStringList trimmed(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << line.trimmed();
    return out;
}

// Wraps at this font when the lines fit the box's height.
bool wrapInto(PlacedItem &item, const ReportFont &font, qreal width)
{
    const QStringList lines = font.wrapped(item.text, width);
    if (lines.size() < 2 || heightOf(lines, font) > item.rectMm.height() + kTolerance)
        return false;
    item.font = font;
    item.lines = trimmed(lines);
    return true;
}

// At the floor size: as many whole lines as the box holds, the last of them
// cut with "…".
void cutInto(PlacedItem &item, const ReportFont &font, qreal width)
{
    const QStringList lines = font.wrapped(item.text, width);
    const int room = std::max(1, int((item.rectMm.height() + kTolerance) / font.lineSpacingMm()));
    item.font = font;
    item.cut = true;
    if (room < 2 || lines.size() < 2) {
        item.text = font.elided(item.text, width);
        item.lines.clear();
        return;
    }
    const QStringList kept = lines.first(std::min<qsizetype>(room, lines.size()) - 1);
    const QString last = font.elided(lines.mid(kept.size()).join(QString()).trimmed(), width);
    item.lines = trimmed(kept) << last;
    item.text = kept.join(QString()) + last;
}

}

qreal floorPointSize(qreal pointSize)
{
    return std::min(pointSize, std::max<qreal>(8, pointSize * 0.7));
}

qreal fit(PlacedItem &item, bool mayGrow, qreal smallest)
{
    if (!item.hasText() || item.text.isEmpty() || item.rectMm.width() <= 0)
        return 0;
    const qreal width = item.rectMm.width() * kSlack;
    ReportFont font = item.font;
    if (font.textWidthMm(item.text) <= width)
        return 0;
    if (mayGrow) {
        item.lines = trimmed(font.wrapped(item.text, width));
        const qreal grown = std::max<qreal>(0, heightOf(item.lines, font) - item.rectMm.height());
        item.rectMm.setHeight(item.rectMm.height() + grown);
        return grown;
    }
    if (wrapInto(item, font, width))
        return 0;
    const qreal floor = smallest > 0 ? std::min(smallest, font.pointSize) : floorPointSize(font.pointSize);
    for (qreal size = font.pointSize - kStep; size >= floor - kTolerance; size -= kStep) {
        font.pointSize = size;
        if (font.textWidthMm(item.text) <= width) {
            item.font = font;
            return 0;
        }
        if (wrapInto(item, font, width))
            return 0;
    }
    font.pointSize = floor;
    cutInto(item, font, width);
    return 0;
}

}
