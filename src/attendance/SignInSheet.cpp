#include "attendance/SignInSheet.h"

#include "common/report/ReportColumn.h"
#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = ReportColumn::captionFont();
const QString kDataFont = ReportColumn::dataFont();

// Letter is 215.9 mm wide; between the 10 mm margins 195.9 mm. A row is
// high enough to write a time and sign by hand.
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 7;
constexpr qreal kRowHeight = 10;

// A column without a row value is a dotted line to write on.
const ReportColumn kColumns[] = {
    {"ที่", "", 0, 10, ReportAlign::Right},
    {"รหัสพนักงาน", "per_no", 13, 30},
    {"ชื่อพนักงาน", "per_name", 45, 55},
    {"เวลามา", "", 103, 20},
    {"เวลากลับ", "", 126, 20},
    {"ลายเซ็นต์", "", 149, 26},
    {"หมายเหตุ", "", 178, 17.9},
};
constexpr int kFirstWritten = 3;

}

SignInSheet::SignInSheet(Heading heading) : m_heading(std::move(heading)) {}

ReportDefinition SignInSheet::definition() const
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 12, 10, 10));
    report.setDocumentName(m_heading.title);
    addPageHeader(report);
    addDetail(report);
    addSummary(report);
    addPageFooter(report);
    return report;
}

PageModel SignInSheet::layout(const QList<WorkDayRow> &rows) const
{
    VariantMapRows source;
    for (const WorkDayRow &r : rows)
        source.append({{QStringLiteral("per_no"), r.perNo}, {QStringLiteral("per_name"), r.perName}});
    return definition().layout(source);
}

void SignInSheet::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(30);
    band.add(ReportItem::label(m_heading.title, {0, 0, kWidth, 10})
                 .setFont(kCaptionFont, 18).setBold().setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(QStringLiteral("วันที่  ") + m_heading.date, {0, 11, 70, kLine}).setFont(kDataFont, 15));
    band.add(ReportItem::label(QStringLiteral("เวลาเริ่ม"), {100, 11, 20, kLine}).setFont(kDataFont, 15));
    band.add(ReportItem::label(m_heading.start, {120, 11, 24, kLine}).setFont(kDataFont, 15));
    band.add(ReportItem::label(QStringLiteral("เวลาเลิก"), {150, 11, 20, kLine}).setFont(kDataFont, 15));
    band.add(ReportItem::label(m_heading.end, {170, 11, 25.9, kLine}).setFont(kDataFont, 15));
    ReportColumn::addCaptions(band, kColumns, 20, kLine, false);
    band.add(ReportItem::rule({0, 28.5}, {kWidth, 28.5}));
}

void SignInSheet::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    band.setHeight(kRowHeight);
    const qreal textTop = kRowHeight - kLine - 0.5;
    band.add(ReportItem::runningNumber({kColumns[0].left, textTop, kColumns[0].width, kLine})
                 .setFont(kDataFont, 14).setAlign(ReportAlign::Right));
    for (int i = 1; i < kFirstWritten; ++i)
        band.add(kColumns[i].fieldItem(textTop, kLine));
    for (int i = kFirstWritten; i < int(std::size(kColumns)); ++i) {
        const ReportColumn &c = kColumns[i];
        band.add(ReportItem::rule({c.left, kRowHeight - 1}, {c.left + c.width - 1, kRowHeight - 1})
                     .setPenStyle(Qt::DotLine));
    }
}

void SignInSheet::addSummary(ReportDefinition &report) const
{
    ReportBand &band = report.summary();
    band.setHeight(12);
    band.add(ReportItem::rule({0, 1.5}, {kWidth, 1.5}));
    band.add(ReportItem::label(QStringLiteral("จำนวน"), {kColumns[1].left, 3.5, 20, kLine}).setFont(kDataFont, 14).setBold());
    // In the summary the running number is that of the last row: the count.
    band.add(ReportItem::runningNumber({kColumns[2].left, 3.5, 16, kLine}).setFont(kDataFont, 14));
    band.add(ReportItem::label(QStringLiteral("รายการ"), {kColumns[2].left + 18, 3.5, 30, kLine}).setFont(kDataFont, 14));
}

void SignInSheet::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(10);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    band.add(ReportItem::label(QStringLiteral("หน้า"), {0, 2.5, 12, kLine}).setFont(kDataFont, 14));
    band.add(ReportItem::pageNumber(QStringLiteral("%1"), {12, 2.5, 30, kLine}).setFont(kDataFont, 14));
}
