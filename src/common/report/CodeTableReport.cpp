#include "common/report/CodeTableReport.h"

#include "common/report/ReportColumn.h"

namespace {

// Column positions in mm from the left margin; the printable width is 180 mm.
constexpr qreal width = 180;
constexpr qreal numberLeft = 0, numberWidth = 14;
constexpr qreal codeLeft = 20, codeWidth = 35;
constexpr qreal nameLeft = 60, nameWidth = width - nameLeft;
constexpr qreal lineHeight = 7;

const QString captionFont = ReportColumn::captionFont();
const QString dataFont = ReportColumn::dataFont();

}

CodeTableReport::CodeTableReport(Texts texts, QString codeColumn, QString nameColumn)
    : m_texts(std::move(texts))
    , m_codeColumn(std::move(codeColumn))
    , m_nameColumn(std::move(nameColumn))
{
}

std::array<ReportColumn, 3> CodeTableReport::columns() const
{
    return {{{QStringLiteral("ที่"), QString(), numberLeft, numberWidth, ReportAlign::Right},
             {m_texts.codeCaption, m_codeColumn, codeLeft, codeWidth},
             {m_texts.nameCaption, m_nameColumn, nameLeft, nameWidth}}};
}

ReportDefinition CodeTableReport::definition() const
{
    ReportDefinition report(ReportPageSetup::a4().setMargins(15, 12, 15, 10));
    report.setDocumentName(m_texts.title);
    addPageHeader(report);
    addDetail(report);
    addSummary(report);
    addPageFooter(report);
    return report;
}

PageModel CodeTableReport::layout(const ReportRowSource &rows) const
{
    return definition().layout(rows);
}

void CodeTableReport::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(31);
    band.add(ReportItem::label(m_texts.title, {0, 0, width, 9})
                 .setFont(captionFont, 16).setBold().setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(m_texts.companyName, {0, 9, width, 8})
                 .setFont(captionFont, 14).setAlign(ReportAlign::Centre));
    ReportColumn::addCaptions(band, columns(), 21, lineHeight, true);
    band.add(ReportItem::rule({0, 30}, {width, 30}));
}

void CodeTableReport::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    band.setHeight(lineHeight);
    band.add(ReportItem::runningNumber({numberLeft, 0, numberWidth, lineHeight})
                 .setFont(dataFont, 14).setAlign(ReportAlign::Right));
    const std::array<ReportColumn, 3> all = columns();
    band.add(all[1].fieldItem(0, lineHeight));
    band.add(all[2].fieldItem(0, lineHeight));
}

void CodeTableReport::addSummary(ReportDefinition &report) const
{
    ReportBand &band = report.summary();
    band.setHeight(11);
    band.add(ReportItem::rule({0, 1}, {width, 1}));
    band.add(ReportItem::label(QStringLiteral("จำนวน"), {codeLeft, 3, codeWidth, lineHeight})
                 .setFont(dataFont, 14).setBold());
    // In the summary the running number is that of the last row: the row count.
    band.add(ReportItem::runningNumber({nameLeft, 3, 12, lineHeight}).setFont(dataFont, 14));
    band.add(ReportItem::label(QStringLiteral("รายการ"), {nameLeft + 12, 3, 30, lineHeight})
                 .setFont(dataFont, 14));
}

void CodeTableReport::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(10);
    band.add(ReportItem::rule({0, 1}, {width, 1}));
    band.add(ReportItem::pageNumber(QStringLiteral("หน้า %1/%2"), {0, 2.5, 60, lineHeight}).setFont(dataFont, 14));
    band.add(ReportItem::label(QStringLiteral("วันที่พิมพ์ ") + m_texts.printedDate,
                               {width - 80, 2.5, 80, lineHeight})
                 .setFont(dataFont, 14).setAlign(ReportAlign::Right));
}
