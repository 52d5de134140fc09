/*
 * Lays out a page whose header carries the title and both captioned texts, with blank detail lines
 * below and a footer. Heights are in millimetres and are added up from the top in y, so a changed
 * box height moves everything under it and the header grows along.
 */
#include "personnel/EntrySheetReport.h"

#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");

// Letter is 215.9 mm wide, the printable width between the 10 mm margins
// 195.9 mm. A text of 255 characters (the column's width) takes four lines
// of the wide box.
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 7;
constexpr qreal kTextHeight = 36;
// Height of the blank line printed for each row of the list.
constexpr qreal kDetailHeight = 5;

}

EntrySheetReport::EntrySheetReport(Captions captions, QString printedDate)
    : m_captions(std::move(captions)), m_printedDate(std::move(printedDate))
{
}

PageModel EntrySheetReport::layout(const QString &firstText, const QString &secondText, int rowCount) const
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 12, 10, 10));
    report.setDocumentName(m_captions.title);

    ReportBand &header = report.pageHeader();
    qreal y = 0;
    header.add(ReportItem::label(m_captions.title, {0, y, kWidth, 10})
                   .setFont(kCaptionFont, 16).setBold().setAlign(ReportAlign::Centre));
    y += 14;
    // Each pass takes 7 + 1 for the caption and 36 + 4 for the text, 48 in all. From 14 under the
    // title, the second caption starts at 62 and the header ends at 110.
    for (const auto &[caption, text] : {std::pair{m_captions.first, firstText}, std::pair{m_captions.second, secondText}}) {
        header.add(ReportItem::label(caption, {0, y, kWidth, kLine}).setFont(kCaptionFont, 14).setBold().setUnderline());
        y += kLine + 1;
        header.add(ReportItem::label(text, {6, y, kWidth - 6, kTextHeight}).setFont(kDataFont, 14).setWordWrap());
        y += kTextHeight + 4;
    }
    header.setHeight(y);

    report.detail().setHeight(kDetailHeight);

    ReportBand &footer = report.pageFooter();
    footer.setHeight(10);
    footer.add(ReportItem::pageNumber(QStringLiteral("หน้า %1"), {0, 2.5, 60, kLine}).setFont(kDataFont, 14));
    footer.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    footer.add(ReportItem::label(m_printedDate, {kWidth - 60, 2.5, 60, kLine})
                   .setFont(kDataFont, 14).setAlign(ReportAlign::Right));

    // The rows carry no values, only their number counts: three rows give three empty detail
    // lines, 15 mm together. A count of zero or less adds none.
    VariantMapRows rows;
    for (int i = 0; i < rowCount; ++i)
        rows.append({});
    return report.layout(rows);
}
