/*
 * Lays out an employee's appointments as a printed history with two lines per appointment. Each
 * row is first turned into a map of named values, then a freshly built definition, made of page
 * header, detail and page footer, is laid out over those maps. One column table places both the
 * captions and the values, and its column names are the keys that tie the maps to the detail band.
 * The employee and the printing date are fixed at construction, so one object can lay out several
 * lists of rows.
 */
#include "personnel/PositionHistoryReport.h"

#include "personnel/HistoryReportFooter.h"
#include "common/report/ReportColumn.h"
#include "common/report/ReportNumberFormat.h"
#include "common/report/VariantMapRows.h"
#include "personnel/AppointmentEntry.h"

namespace {

// Serves both as the printed heading and as the document name.
const QString kTitle = QStringLiteral("รายงานประวัติการดำรงตำแหน่ง");
const QString kCaptionFont = ReportColumn::captionFont();
const QString kDataFont = ReportColumn::dataFont();

// Columns in mm from the left margin; Letter is 215.9 mm wide, the
// printable width between the 10 mm margins 195.9 mm. The widths hold the
// bold captions and the widest values ("1,250,000.00", a date) in the
// installed Thai fonts, and a name of about 25 characters.
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 7;
// The widths and gaps fill the line exactly: the last column ends at 169 + 26.9 = 195.9. Salary is
// aligned right and ends at 138, so 3 mm are left before the date that follows. The second
// column's left edge also places the employee number and the affiliation.
const ReportColumn kColumns[] = {
    {"เลขที่ตำแหน่ง", "posi_no", 0, 30, ReportAlign::Left},
    {"ชื่อตำแหน่ง", "posi_name", 32, 58, ReportAlign::Left},
    {"ระดับ", "posi_level", 92, 10, ReportAlign::Left},
    {"ขั้น", "posi_branch", 105, 7, ReportAlign::Left},
    {"เงินเดือน", "salary", 113, 25, ReportAlign::Right},
    {"วันที่เริ่มต้น", "posi_date_in", 141, 26, ReportAlign::Left},
    {"วันที่สิ้นสุด", "posi_date_out", 169, 26.9, ReportAlign::Left},
};

// The keys must match the column names in kColumns, plus "office" for the second line. Salary is
// passed on unformatted, for the detail band to format, while the dates are turned into text here.
QVariantMap rowValues(const Appointment &row)
{
    return {
        {QStringLiteral("posi_no"), row.posiNo},
        {QStringLiteral("posi_name"), row.posiName},
        {QStringLiteral("posi_level"), row.level},
        {QStringLiteral("posi_branch"), row.branch},
        {QStringLiteral("salary"), row.salary},
        {QStringLiteral("posi_date_in"), AppointmentEntry::dateText(row.dateIn)},
        {QStringLiteral("posi_date_out"), AppointmentEntry::dateText(row.dateOut)},
        {QStringLiteral("office"), PositionHistoryReport::officeLine(row.office1, row.office2)},
    };
}

}

PositionHistoryReport::PositionHistoryReport(QString perNo, QString perName, QString printedDate)
    : m_perNo(std::move(perNo)), m_perName(std::move(perName)), m_printedDate(std::move(printedDate))
{
}

// The blanks follow a non-empty first line even when the second is empty: "A" and "" give "A" with
// two blanks after it.
QString PositionHistoryReport::officeLine(const QString &office1, const QString &office2)
{
    return office1.isEmpty() ? office2 : office1 + QStringLiteral("  ") + office2;
}

// Letter width less the side margins, 215.9 - 2 * 10, gives the 195.9 that kWidth stands for; a
// change to the margins has to be carried over there.
ReportDefinition PositionHistoryReport::definition() const
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 12, 10, 10));
    report.setDocumentName(kTitle);
    addPageHeader(report);
    addDetail(report);
    addPageFooter(report);
    return report;
}

// The rows print in the order given; nothing is sorted here.
PageModel PositionHistoryReport::layout(const QList<Appointment> &rows) const
{
    VariantMapRows source;
    for (const Appointment &row : rows)
        source.append(rowValues(row));
    return definition().layout(source);
}

// The heights add up by hand: title 0 to 10, employee 11 to 18, captions 20 to 27, rule at 28.5,
// and 1.5 of space to the band's end at 30. A taller line means moving everything below it.
void PositionHistoryReport::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(30);
    band.add(ReportItem::label(kTitle, {0, 0, kWidth, 10}).setFont(kCaptionFont, 16).setAlign(ReportAlign::Centre));
    // Whose history it is, on every page: a loose page names its employee.
    constexpr qreal employeeTop = 11;
    constexpr qreal nameCaptionLeft = 75; // the bold caption needs about 26 mm
    constexpr qreal nameLeft = nameCaptionLeft + 30;
    band.add(ReportItem::label(QStringLiteral("รหัสพนักงาน"), {0, employeeTop, 30, kLine}).setFont(kCaptionFont, 14).setBold());
    // The number starts under the second column at 32 and is 75 - 32 - 2 = 41 wide, so it ends 2
    // mm before the caption of the name.
    band.add(ReportItem::label(m_perNo, {kColumns[1].left, employeeTop, nameCaptionLeft - kColumns[1].left - 2, kLine})
                 .setFont(kDataFont, 14));
    band.add(ReportItem::label(QStringLiteral("ชื่อพนักงาน"), {nameCaptionLeft, employeeTop, 28, kLine})
                 .setFont(kCaptionFont, 14).setBold());
    band.add(ReportItem::label(m_perName, {nameLeft, employeeTop, kWidth - nameLeft, kLine}).setFont(kDataFont, 14));
    constexpr qreal captionTop = 20;
    ReportColumn::addCaptions(band, kColumns, captionTop, kLine, true);
    band.add(ReportItem::rule({0, 28.5}, {kWidth, 28.5}));
}

void PositionHistoryReport::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    // Two lines and a gap of 1.5 that parts one appointment from the next, 15.5 in all.
    band.setHeight(2 * kLine + 1.5);
    for (const ReportColumn &c : kColumns) {
        ReportItem item = c.fieldItem(0, kLine);
        // Only salary needs a number format; the dates are already text when they get here.
        if (c.column == QLatin1String("salary"))
            item.setNumberFormat(ReportNumberFormat::amount);
        band.add(item);
    }
    // The caption is a fixed label, so it is printed for each appointment, even one with no
    // affiliation.
    band.add(ReportItem::label(QStringLiteral("สังกัด"), {0, kLine, kColumns[1].left, kLine}).setFont(kDataFont, 14));
    // The affiliation has the rest of the line to itself, 195.9 - 32 = 163.9 mm, since it joins
    // two texts.
    band.add(ReportItem::field(QStringLiteral("office"), {kColumns[1].left, kLine, kWidth - kColumns[1].left, kLine})
                 .setFont(kDataFont, 14));
}

void PositionHistoryReport::addPageFooter(ReportDefinition &report) const
{
    // The footer is drawn by a shared function, which gets this report's width and line height to
    // fit it to the page.
    addHistoryPageFooter(report, kWidth, kLine, m_printedDate);
}
