#include "attendance/AttendanceReportList.h"

#include "attendance/AttendanceReportRows.h"
#include "common/TypedDate.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");

// Letter is 215.9 mm wide; between the 10 mm margins 195.9 mm.
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 6;
constexpr qreal kHeaderHeight = 29;

struct ColumnDef
{
    const char *caption;
    const char *column; // empty: the running number; "status": the layout's status column
    qreal left;
    qreal width;
    ReportAlign align;
};
const ColumnDef kColumns[] = {
    {"#", "", 0, 7, ReportAlign::Right},
    {"วันที่", "wk_day", 9, 22, ReportAlign::Left},
    {"รหัสพนักงาน", "per_no", 32, 23, ReportAlign::Left},
    {"ชื่อพนักงาน", "per_name", 57, 53, ReportAlign::Left},
    {"เวลามา", "wk_in", 111, 17, ReportAlign::Left},
    {"มาสาย", "count_late", 129, 17, ReportAlign::Left},
    {"เวลากลับ", "wk_out", 147, 17, ReportAlign::Left},
    {"กลับก่อน", "count_before", 165, 17, ReportAlign::Left},
    {"สถานะ", "status", 183, 12.9, ReportAlign::Centre},
};
const ColumnDef &kLate = kColumns[5];
const ColumnDef &kBefore = kColumns[7];

}

AttendanceReportList::AttendanceReportList(Layout layout, Texts texts, TotalsAt totalsAt, AttendanceReportTotals totals)
    : m_layout(std::move(layout)), m_texts(std::move(texts)), m_totalsAt(totalsAt), m_totals(totals)
{
}

QString AttendanceReportList::rangeLine(const QDate &from, const QDate &to)
{
    return QStringLiteral("ตั้งแต่วันที  ") + TypedDate::text(from) + QStringLiteral("   ถึงวันที่ ") + TypedDate::text(to);
}

ReportDefinition AttendanceReportList::definition() const
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 10, 10, 10));
    report.setDocumentName(m_texts.title);
    addPageHeader(report);
    addDetail(report);
    addSummary(report);
    addPageFooter(report);
    return report;
}

PageModel AttendanceReportList::layout(const QList<WorkDayRow> &rows) const
{
    return definition().layout(AttendanceReportRows(rows));
}

void AttendanceReportList::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(kHeaderHeight);
    band.add(ReportItem::label(m_texts.title, {0, 0, kWidth, 9})
                 .setFont(kCaptionFont, 18).setBold().setAlign(ReportAlign::Centre));
    if (m_layout.heading == Heading::DateRange) {
        band.add(ReportItem::label(rangeLine(m_texts.from, m_texts.to), {0, 10, 120, kLine}).setFont(kDataFont, 15));
    } else {
        // Evaluated against the first row of each page.
        band.add(ReportItem::label(QStringLiteral("ประจำวันที่"), {0, 10, 26, kLine}).setFont(kDataFont, 15));
        band.add(ReportItem::field(QStringLiteral("wk_day"), {28, 10, 40, kLine}).setFont(kDataFont, 15));
    }
    band.add(ReportItem::label(QStringLiteral("หน้า"), {166, 10, 10, kLine}).setFont(kDataFont, 15));
    band.add(ReportItem::pageNumber(QStringLiteral("%1"), {176, 10, 19.9, kLine})
                 .setFont(kDataFont, 15).setAlign(ReportAlign::Right));
    band.add(ReportItem::rule({0, 18}, {kWidth, 18}));
    for (const ColumnDef &c : kColumns)
        band.add(ReportItem::label(QString::fromUtf8(c.caption), {c.left, 19.5, c.width, kLine})
                     .setFont(kCaptionFont, 11).setBold().setAlign(c.align));
    band.add(ReportItem::rule({0, 27}, {kWidth, 27}));
}

void AttendanceReportList::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    band.setHeight(kLine);
    const QString status =
        m_layout.status == Status::Arrival ? QStringLiteral("fg_arrive") : QStringLiteral("fg_out");
    for (const ColumnDef &c : kColumns) {
        const QRectF rect(c.left, 0, c.width, kLine);
        const QString column = QString::fromLatin1(c.column);
        ReportItem item = column.isEmpty() ? ReportItem::runningNumber(rect)
                                           : ReportItem::field(column == QStringLiteral("status") ? status : column, rect);
        band.add(item.setFont(kDataFont, 11).setAlign(c.align));
    }
}

void AttendanceReportList::addSummary(ReportDefinition &report) const
{
    if (m_totalsAt != TotalsAt::Summary)
        return;
    ReportBand &band = report.summary();
    band.setHeight(10);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    addTotals(band, 2.5);
}

void AttendanceReportList::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(m_totalsAt == TotalsAt::PageFooter ? 15 : 8);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    band.add(ReportItem::label(m_layout.legend, {0, 1.5, kWidth, kLine}).setFont(kDataFont, 9.5));
    if (m_totalsAt == TotalsAt::PageFooter)
        addTotals(band, 8);
}

// "มาสาย" and "กลับก่อน" with their totals, each total under its column.
void AttendanceReportList::addTotals(ReportBand &band, qreal top) const
{
    const auto font = [](ReportItem item) { return item.setFont(kDataFont, 11).setBold(); };
    band.add(font(ReportItem::label(QStringLiteral("มาสาย"), {kLate.left - 16, top, 15, kLine}))
                 .setAlign(ReportAlign::Right));
    band.add(font(ReportItem::label(AttendanceReportTotals::text(m_totals.lateSeconds),
                                    {kLate.left, top, kLate.width, kLine})));
    band.add(font(ReportItem::label(QStringLiteral("กลับก่อน"), {kBefore.left - 17, top, 16, kLine}))
                 .setAlign(ReportAlign::Right));
    band.add(font(ReportItem::label(AttendanceReportTotals::text(m_totals.beforeSeconds),
                                    {kBefore.left, top, kBefore.width, kLine})));
}
