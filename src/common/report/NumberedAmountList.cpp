#include "common/report/NumberedAmountList.h"

#include "common/report/ReportBand.h"

#include <utility>

NumberedAmountList::NumberedAmountList(QList<Column> columns, const QString &font, const QString &amountFormat,
                                       qreal lineHeight)
    : m_columns(std::move(columns)), m_font(font), m_amountFormat(amountFormat), m_line(lineHeight)
{
}

QRectF NumberedAmountList::cell(const Column &c, qreal top) const
{
    return {c.left, top, c.width, m_line};
}

QStringList NumberedAmountList::captions() const
{
    QStringList out;
    for (const Column &c : m_columns)
        out << c.caption;
    return out;
}

ReportItem NumberedAmountList::text(const QString &s, const QRectF &rect, qreal size) const
{
    return ReportItem::label(s, rect).setFont(m_font, size);
}

void NumberedAmountList::addCaptions(ReportBand &header, qreal top) const
{
    for (const Column &c : m_columns)
        header.add(text(c.caption, cell(c, top)).setBold()
                       .setAlign(&c == &amountColumn() ? ReportAlign::Right : ReportAlign::Left));
}

void NumberedAmountList::fillDetail(ReportBand &detail) const
{
    detail.setHeight(m_line);
    detail.add(ReportItem::runningNumber(cell(m_columns.first(), 0)).setFont(m_font, 12));
    for (const Column &c : m_columns) {
        if (c.column.isEmpty())
            continue;
        ReportItem item = ReportItem::field(c.column, cell(c, 0)).setFont(m_font, 12);
        if (&c == &amountColumn())
            item.setAlign(ReportAlign::Right).setNumberFormat(m_amountFormat);
        detail.add(item);
    }
}

void NumberedAmountList::addSum(ReportBand &summary, qreal top) const
{
    summary.add(ReportItem::sum(amountColumn().column, cell(amountColumn(), top)).setFont(m_font, 12).setBold()
                    .setAlign(ReportAlign::Right).setNumberFormat(m_amountFormat));
}

void NumberedAmountList::fillPageFooter(ReportBand &footer, qreal width) const
{
    footer.setHeight(8);
    footer.add(text(QStringLiteral("หน้า"), {width - 30, 1, 15, m_line}).setAlign(ReportAlign::Right));
    footer.add(ReportItem::pageNumber(QStringLiteral("%1"), {width - 14, 1, 14, m_line}).setFont(m_font, 12)
                   .setAlign(ReportAlign::Right));
}
