#include "common/report/ReportPainter.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

QRectF toDevice(const QRectF &mm, qreal dotsPerMm)
{
    return QRectF(mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm);
}

int textFlags(const PlacedItem &item)
{
    // A text longer than its rectangle runs over the edge rather than being
    // cut: a report never hides part of a name.
    int flags = Qt::TextDontClip;
    flags |= item.wordWrap ? (Qt::AlignTop | Qt::TextWordWrap) : (Qt::AlignVCenter | Qt::TextSingleLine);
    switch (item.align) {
    case ReportAlign::Left:
        return flags | Qt::AlignLeft;
    case ReportAlign::Centre:
        return flags | Qt::AlignHCenter;
    case ReportAlign::Right:
        return flags | Qt::AlignRight;
    }
    return flags;
}

QPen penFor(const PlacedItem &item, qreal dotsPerMm)
{
    QPen pen(Qt::black);
    pen.setWidthF(item.lineWidthMm * dotsPerMm);
    pen.setStyle(item.penStyle);
    return pen;
}

QRectF pictureTarget(const PlacedItem &item, const QRectF &box)
{
    if (!item.keepAspect || item.picture.isNull())
        return box;
    QSizeF size = QSizeF(item.picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(box.center());
    return target;
}

// The font last set on the painter: most items of a page share a few fonts,
// and building and setting a QFont for each of them is a good part of the
// time a long report takes to draw.
struct FontInUse
{
    const ReportFont *font = nullptr;
};

void paintItem(QPainter &painter, const PlacedItem &item, qreal dotsPerMm, FontInUse &inUse)
{
    const QRectF box = toDevice(item.rectMm, dotsPerMm);
    switch (item.kind) {
    case ReportItem::Kind::Rule:
        painter.setPen(penFor(item, dotsPerMm));
        painter.drawLine(box.topLeft(), box.bottomRight());
        return;
    case ReportItem::Kind::Box:
        painter.setPen(penFor(item, dotsPerMm));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        return;
    case ReportItem::Kind::Picture:
        if (!item.picture.isNull())
            painter.drawImage(pictureTarget(item, box), item.picture);
        return;
    default:
        painter.setPen(Qt::black);
        if (!inUse.font || !(*inUse.font == item.font)) {
            painter.setFont(item.font.toQFont());
            inUse.font = &item.font;
        }
        painter.drawText(box, textFlags(item), item.text);
        return;
    }
}

}

ReportPainter::ReportPainter(const PageModel &model)
    : m_model(model)
{
}

void ReportPainter::applyPageLayout(QPagedPaintDevice &device) const
{
    const ReportPageSetup &setup = m_model.pageSetup();
    device.setPageSize(setup.pageSize());
    device.setPageOrientation(setup.orientation());
    // A printer may refuse margins under its hardware minimum; full-page mode
    // (setUpPrinter) then still puts the origin at the corner of the sheet.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void ReportPainter::setUpPrinter(QPrinter &printer) const
{
    printer.setFullPage(true);
    applyPageLayout(printer);
    printer.setDocName(m_model.documentName());
    printer.setCopyCount(m_model.copies());
}

bool ReportPainter::paint(QPagedPaintDevice &device, int copies) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    return paintCopies(painter, device, copies);
}

bool ReportPainter::print(QPrinter &printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The print preview paints through the same printer but records the
    // pages as pictures; it shows the document once, whatever the copies.
    const bool preview = painter.paintEngine()->type() == QPaintEngine::Picture;
    const bool systemCopies = printer.supportsMultipleCopies();
    return paintCopies(painter, printer, preview || systemCopies ? 1 : printer.copyCount());
}

bool ReportPainter::paintCopies(QPainter &painter, QPagedPaintDevice &device, int copies) const
{
    const qreal dotsPerMm = device.logicalDpiX() / 25.4;
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (const ReportPage &page : m_model.pages()) {
            if (!first && !device.newPage())
                return false;
            first = false;
            paintPage(painter, page, dotsPerMm);
        }
    }
    return painter.end();
}

WholeFile::Outcome ReportPainter::writePdf(const QString &path) const
{
    return WholeFile::write(path, [this](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setResolution(300);
        writer.setTitle(m_model.documentName());
        writer.setCreator(QStringLiteral("QuorviSTAFF"));
        applyPageLayout(writer);
        return paint(writer);
    });
}

bool ReportPainter::savePdf(const QString &path) const
{
    return writePdf(path).written();
}

void ReportPainter::paintPage(QPainter &painter, const ReportPage &page, qreal dotsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    FontInUse font;
    for (const PlacedItem &item : page.items)
        paintItem(painter, item, dotsPerMm, font);
    painter.restore();
}
