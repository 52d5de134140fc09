#pragma once

#include "common/report/ReportFont.h"
#include "common/report/ReportRow.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

enum class ReportAlign { Left, Centre, Right };

// One thing printed in a band. Positions and sizes are millimetres from the
// band's top-left corner (the band's left edge is the page's left margin).
// Build items with the static functions and adjust them with the setters,
// which return the item so that they chain:
//
//     band.add(ReportItem::label("รหัส", {0, 0, 30, 7}).setBold().setUnderline());
//     band.add(ReportItem::field("salary", {150, 0, 30, 7})
//                  .setAlign(ReportAlign::Right).setNumberFormat(ReportNumberFormat::amount));
//
// Kinds:
//  - label: fixed text;
//  - field: text from the band's row, by column name or by a callback;
//  - sum: the total of a number over all rows of the report, formatted
//    "###,###,##0.00" unless setNumberFormat says otherwise; it may stand in
//    any band (the summary, a page footer, even a page header);
//  - running number: the number of the band's row (1..n); in the summary it is
//    the number of the last row, that is the row count;
//  - page number: a format in which "%1" becomes the page number and "%2" the
//    number of pages, e.g. "หน้า %1/%2";
//  - picture: a QImage scaled into the rectangle (keeping its aspect ratio and
//    centred, unless setKeepAspect(false));
//  - rule: a line from one point to another;
//  - box: the outline of the rectangle.
// Text items (all but picture, rule and box) print on one line, vertically
// centred in their rectangle, or wrapped from its top with setWordWrap().
class ReportItem
{
public:
    enum class Kind { Label, Field, Sum, RunningNumber, PageNumber, Picture, Rule, Box };
    using TextCallback = std::function<QString(const ReportRow &)>;
    using NumberCallback = std::function<double(const ReportRow &)>;

    static ReportItem label(const QString &text, const QRectF &rectMm);
    static ReportItem field(const QString &column, const QRectF &rectMm);
    static ReportItem field(TextCallback text, const QRectF &rectMm);
    static ReportItem sum(const QString &column, const QRectF &rectMm);
    static ReportItem sum(NumberCallback value, const QRectF &rectMm);
    static ReportItem runningNumber(const QRectF &rectMm);
    static ReportItem pageNumber(const QString &format, const QRectF &rectMm);
    static ReportItem picture(const QImage &image, const QRectF &rectMm);
    static ReportItem rule(const QPointF &fromMm, const QPointF &toMm);
    static ReportItem box(const QRectF &rectMm);

    ReportItem &setFont(const QString &family, qreal pointSize);
    ReportItem &setPointSize(qreal pointSize);
    ReportItem &setBold(bool on = true);
    ReportItem &setUnderline(bool on = true);
    ReportItem &setAlign(ReportAlign align);
    ReportItem &setWordWrap(bool on = true);
    // Numbers taken by a field, or summed, are printed with this picture.
    ReportItem &setNumberFormat(const QString &picture);
    ReportItem &setLineWidth(qreal mm);
    ReportItem &setPenStyle(Qt::PenStyle style);
    ReportItem &setKeepAspect(bool on);
    // The smallest size the layout may shrink this text to before it cuts it
    // (0: the layout's own floor, TextFit::floorPointSize).
    ReportItem &setSmallestPointSize(qreal pointSize);

    Kind kind() const { return m_kind; }
    QRectF rect() const { return m_rect; }
    const ReportFont &font() const { return m_font; }
    ReportAlign align() const { return m_align; }
    bool wordWrap() const { return m_wordWrap; }
    qreal lineWidth() const { return m_lineWidth; }
    Qt::PenStyle penStyle() const { return m_penStyle; }
    bool keepAspect() const { return m_keepAspect; }
    qreal smallestPointSize() const { return m_smallestPointSize; }
    const QImage &image() const { return m_image; }
    // The text of a label, or the page-number format.
    const QString &text() const { return m_text; }
    bool isSum() const { return m_kind == Kind::Sum; }

    // The text that a label or field prints for `row`.
    QString textFor(const ReportRow &row) const;
    // The number that a sum adds for `row`.
    double numberFor(const ReportRow &row) const;
    // A total formatted as this item prints it.
    QString formatNumber(double value) const;

private:
    ReportItem(Kind kind, const QRectF &rectMm);

    Kind m_kind;
    QRectF m_rect;
    QString m_text;
    QString m_column;
    TextCallback m_textCallback;
    NumberCallback m_numberCallback;
    QString m_numberFormat;
    ReportFont m_font;
    ReportAlign m_align = ReportAlign::Left;
    bool m_wordWrap = false;
    qreal m_lineWidth = 0.2;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    bool m_keepAspect = true;
    qreal m_smallestPointSize = 0;
    QImage m_image;
};
