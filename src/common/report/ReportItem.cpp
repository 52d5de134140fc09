#include "common/report/ReportItem.h"

#include "common/report/ReportNumberFormat.h"

ReportItem::ReportItem(Kind kind, const QRectF &rectMm)
    : m_kind(kind)
    , m_rect(rectMm)
{
}

ReportItem ReportItem::label(const QString &text, const QRectF &rectMm)
{
    ReportItem item(Kind::Label, rectMm);
    item.m_text = text;
    return item;
}

ReportItem ReportItem::field(const QString &column, const QRectF &rectMm)
{
    ReportItem item(Kind::Field, rectMm);
    item.m_column = column;
    return item;
}

ReportItem ReportItem::field(TextCallback text, const QRectF &rectMm)
{
    ReportItem item(Kind::Field, rectMm);
    item.m_textCallback = std::move(text);
    return item;
}

ReportItem ReportItem::sum(const QString &column, const QRectF &rectMm)
{
    ReportItem item(Kind::Sum, rectMm);
    item.m_column = column;
    item.m_numberFormat = ReportNumberFormat::amount;
    return item;
}

ReportItem ReportItem::sum(NumberCallback value, const QRectF &rectMm)
{
    ReportItem item(Kind::Sum, rectMm);
    item.m_numberCallback = std::move(value);
    item.m_numberFormat = ReportNumberFormat::amount;
    return item;
}

ReportItem ReportItem::runningNumber(const QRectF &rectMm)
{
    return ReportItem(Kind::RunningNumber, rectMm);
}

ReportItem ReportItem::pageNumber(const QString &format, const QRectF &rectMm)
{
    ReportItem item(Kind::PageNumber, rectMm);
    item.m_text = format;
    return item;
}

ReportItem ReportItem::picture(const QImage &image, const QRectF &rectMm)
{
    ReportItem item(Kind::Picture, rectMm);
    item.m_image = image;
    return item;
}

ReportItem ReportItem::rule(const QPointF &fromMm, const QPointF &toMm)
{
    // The rectangle's top-left and bottom-right are the two ends of the line,
    // so it may have a negative width or height.
    return ReportItem(Kind::Rule, QRectF(fromMm, toMm));
}

ReportItem ReportItem::box(const QRectF &rectMm)
{
    return ReportItem(Kind::Box, rectMm);
}

ReportItem &ReportItem::setFont(const QString &family, qreal pointSize)
{
    m_font.family = family;
    m_font.pointSize = pointSize;
    return *this;
}

ReportItem &ReportItem::setPointSize(qreal pointSize)
{
    m_font.pointSize = pointSize;
    return *this;
}

ReportItem &ReportItem::setBold(bool on)
{
    m_font.bold = on;
    return *this;
}

ReportItem &ReportItem::setUnderline(bool on)
{
    m_font.underline = on;
    return *this;
}

ReportItem &ReportItem::setAlign(ReportAlign align)
{
    m_align = align;
    return *this;
}

ReportItem &ReportItem::setWordWrap(bool on)
{
    m_wordWrap = on;
    return *this;
}

ReportItem &ReportItem::setNumberFormat(const QString &picture)
{
    m_numberFormat = picture;
    return *this;
}

ReportItem &ReportItem::setLineWidth(qreal mm)
{
    m_lineWidth = mm;
    return *this;
}

ReportItem &ReportItem::setPenStyle(Qt::PenStyle style)
{
    m_penStyle = style;
    return *this;
}

ReportItem &ReportItem::setKeepAspect(bool on)
{
    m_keepAspect = on;
    return *this;
}

ReportItem &ReportItem::setSmallestPointSize(qreal pointSize)
{
    m_smallestPointSize = pointSize;
    return *this;
}

QString ReportItem::textFor(const ReportRow &row) const
{
    if (m_kind == Kind::Label)
        return m_text;
    if (m_kind != Kind::Field || !row.isValid())
        return {};
    if (m_textCallback)
        return m_textCallback(row);
    const QVariant value = row.value(m_column);
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    if (!m_numberFormat.isEmpty() && numeric)
        return formatNumber(number);
    return value.toString();
}

double ReportItem::numberFor(const ReportRow &row) const
{
    if (!row.isValid())
        return 0;
    if (m_numberCallback)
        return m_numberCallback(row);
    return row.value(m_column).toDouble();
}

QString ReportItem::formatNumber(double value) const
{
    if (m_numberFormat.isEmpty())
        return QString::number(value);
    return ReportNumberFormat::format(value, m_numberFormat);
}
