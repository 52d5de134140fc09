/*
 * Builds the ReportDefinition of a Letter page whose header comes from the heading and the
 * caller's captions, and whose footer carries the printing date. definition() puts both bands in
 * place; the caller then adds detail items made with data() and label(), and can end a list with
 * addCount(). Positions run down the header in a local y, so an optional line that is present
 * moves the captions, the rule and the band's lower edge down with it.
 */
#include "personnel/PersonnelReportFrame.h"

#include <algorithm>

PersonnelReportFrame::PersonnelReportFrame(Heading heading, QString printedDate)
    : m_heading(std::move(heading)), m_printedDate(std::move(printedDate))
{
}

ReportDefinition PersonnelReportFrame::definition(const QList<Caption> &captions) const
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 12, 10, 10));
    // Only the document name loses the title's outer spaces; the printed header keeps them.
    report.setDocumentName(m_heading.title.trimmed());
    addPageHeader(report, captions);
    addPageFooter(report);
    return report;
}

ReportItem PersonnelReportFrame::data(const QString &column, const QRectF &rect, ReportAlign align)
{
    return ReportItem::field(column, rect).setFont(dataFont, 14).setAlign(align);
}

ReportItem PersonnelReportFrame::label(const QString &text, const QRectF &rect)
{
    return ReportItem::label(text, rect).setFont(captionFont, 14).setBold();
}

void PersonnelReportFrame::addCount(ReportDefinition &report)
{
    ReportBand &band = report.summary();
    band.setHeight(line + 3);
    band.add(ReportItem::rule({0, 1}, {width, 1}));
    band.add(label(QStringLiteral("จำนวน"), {0, 2, 20, line}));
    band.add(ReportItem::runningNumber({22, 2, 30, line}).setFont(dataFont, 14));
}

void PersonnelReportFrame::addPageHeader(ReportDefinition &report, const QList<Caption> &captions) const
{
    ReportBand &band = report.pageHeader();
    qreal y = 0;
    band.add(ReportItem::label(m_heading.title, {0, y, width, 10})
                 .setFont(captionFont, 16).setBold().setAlign(ReportAlign::Centre));
    if (m_heading.pageNumberAtTop)
        band.add(ReportItem::pageNumber(QStringLiteral("หน้า %1"), {width - 30, y, 30, line})
                     .setFont(dataFont, 14).setAlign(ReportAlign::Right));
    y += 10;
    // An empty text is skipped without advancing y, so it leaves no gap: the captions start at y =
    // 12 with neither line, at 19 with one and at 26 with both.
    for (const QString &extra : {m_heading.company, m_heading.extraLine}) {
        if (extra.isEmpty())
            continue;
        band.add(ReportItem::label(extra, {0, y, width, line}).setFont(dataFont, 14).setAlign(ReportAlign::Centre));
        y += line;
    }
    y += 2;
    const bool twoLines = std::any_of(captions.begin(), captions.end(), [](const Caption &c) { return c.wrap; });
    const qreal captionLine = twoLines ? 9.5 : line; // a wrapped line of the bold caption font
    for (const Caption &c : captions) {
        // A wrapped caption takes both lines and the others only the lower one, so that all end at
        // the same height above the rule. With y = 12 and a wrapped caption present, that one
        // spans 12 to 31 and the others 21.5 to 31; with none wrapped, all span 12 to 19.
        const QRectF rect = c.wrap ? QRectF(c.left, y, c.width, 2 * captionLine)
                                   : QRectF(c.left, twoLines ? y + captionLine : y, c.width, captionLine);
        band.add(ReportItem::label(c.text, rect)
                     .setFont(captionFont, c.pointSize).setBold().setUnderline().setAlign(c.align).setWordWrap(c.wrap));
    }
    y += (twoLines ? 2 * captionLine : captionLine) + 1;
    band.add(ReportItem::rule({0, y}, {width, y}));
    band.setHeight(y + 1.5);
}

void PersonnelReportFrame::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(10);
    band.add(ReportItem::rule({0, 1}, {width, 1}));
    if (!m_heading.pageNumberAtTop)
        band.add(ReportItem::pageNumber(QStringLiteral("หน้า %1"), {0, 2.5, 60, line}).setFont(dataFont, 14));
    band.add(ReportItem::label(m_printedDate, {width - 60, 2.5, 60, line})
                 .setFont(dataFont, 14).setAlign(ReportAlign::Right));
}
