#include "common/report/ReportLayout.h"

#include "common/report/ReportDefinition.h"
#include "common/report/ReportRow.h"
#include "common/report/ReportRowSource.h"

ReportLayout::ReportLayout(const ReportDefinition &definition, const ReportRowSource &rows)
    : m_definition(definition)
    , m_rows(rows)
    , m_model(definition.pageSetup())
{
    m_model.setCopies(definition.copies());
    m_model.setDocumentName(definition.documentName());
}

PageModel ReportLayout::run()
{
    const ReportBand &detail = m_definition.detail();
    const int rowCount = m_rows.rowCount();
    startPage(rowCount > 0 ? 0 : -1);
    for (int row = 0; row < rowCount; ++row) {
        if (!fits(detail.height()) && pageHasBody()) {
            finishPage();
            startPage(row);
        }
        placeBand(detail, m_y, row);
        m_y += detail.height();
        m_lastRowOnPage = row;
        if (detail.newPageAfter() && row + 1 < rowCount) {
            finishPage();
            startPage(row + 1);
        }
    }
    const ReportBand &summary = m_definition.summary();
    if (!summary.isEmpty()) {
        if (!fits(summary.height()) && pageHasBody()) {
            finishPage();
            startPage(rowCount - 1);
        }
        placeBand(summary, m_y, rowCount - 1);
        m_y += summary.height();
    }
    finishPage();
    resolvePageNumbers();
    return m_model;
}

void ReportLayout::startPage(int firstRow)
{
    m_model.appendPage();
    const QRectF content = m_definition.pageSetup().contentRect();
    m_footerTop = content.bottom() - m_definition.pageFooter().height();
    placeBand(m_definition.pageHeader(), content.top(), firstRow);
    m_bodyTop = content.top() + m_definition.pageHeader().height();
    m_y = m_bodyTop;
    m_lastRowOnPage = firstRow;
}

void ReportLayout::finishPage()
{
    placeBand(m_definition.pageFooter(), m_footerTop, m_lastRowOnPage);
}

bool ReportLayout::fits(qreal height) const
{
    // A small tolerance so that bands that fill the page exactly still fit
    // despite rounding of the paper size.
    return m_y + height <= m_footerTop + 0.01;
}

bool ReportLayout::pageHasBody() const
{
    // A band taller than an empty page is placed anyway (and runs into the
    // footer) rather than starting new pages for ever.
    return m_y > m_bodyTop;
}

void ReportLayout::placeBand(const ReportBand &band, qreal top, int row)
{
    for (const ReportItem &item : band.items())
        placeItem(item, top, row);
}

void ReportLayout::placeItem(const ReportItem &item, qreal top, int row)
{
    const ReportRow reportRow(m_rows, row);
    PlacedItem placed;
    placed.kind = item.kind();
    placed.rectMm = item.rect().translated(m_definition.pageSetup().margins().left(), top);
    placed.font = item.font();
    placed.align = item.align();
    placed.wordWrap = item.wordWrap();
    placed.keepAspect = item.keepAspect();
    placed.lineWidthMm = item.lineWidth();
    placed.penStyle = item.penStyle();
    switch (item.kind()) {
    case ReportItem::Kind::Label:
    case ReportItem::Kind::Field:
        placed.text = item.textFor(reportRow);
        break;
    case ReportItem::Kind::Sum:
        placed.text = item.formatNumber(totalOf(item));
        break;
    case ReportItem::Kind::RunningNumber:
        placed.text = QString::number(reportRow.number());
        break;
    case ReportItem::Kind::PageNumber:
        m_pageNumbers.append({m_model.pageCount() - 1, m_model.lastPage().items.size(), item.text()});
        break;
    case ReportItem::Kind::Picture:
        placed.picture = item.image();
        break;
    case ReportItem::Kind::Rule:
    case ReportItem::Kind::Box:
        break;
    }
    m_model.lastPage().items.append(placed);
}

double ReportLayout::totalOf(const ReportItem &item)
{
    const auto found = m_totals.constFind(&item);
    if (found != m_totals.constEnd())
        return found.value();
    double total = 0;
    for (int row = 0; row < m_rows.rowCount(); ++row)
        total += item.numberFor(ReportRow(m_rows, row));
    m_totals.insert(&item, total);
    return total;
}

void ReportLayout::resolvePageNumbers()
{
    const QString total = QString::number(m_model.pageCount());
    for (const PendingPageNumber &pending : m_pageNumbers) {
        QString text = pending.format;
        text.replace(QStringLiteral("%1"), QString::number(pending.page + 1));
        text.replace(QStringLiteral("%2"), total);
        m_model.page(pending.page).items[pending.item].text = text;
    }
}
