#include "personnel/CourseHistoryReport.h"

#include "personnel/HistoryReportFooter.h"
#include "common/TypedDate.h"
#include "common/report/ReportColumn.h"
#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = ReportColumn::captionFont();

// Columns in mm from the left margin; Letter is 215.9 mm wide, the
// printable width between the 10 mm margins 195.9 mm. The two captions that
// are much longer than their values (the course number, the for-position
// flag) wrap onto two lines, the others stand on the second line; so the
// name gets the room of about 40 characters, and the widest values
// ("ZZ-9999999", a date, a grade) fit their columns in the installed Thai
// fonts.
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 7;
constexpr qreal kCaptionTop = 12;
constexpr qreal kCaptionLine = 9.5; // a line of the bold 14-point caption font
struct CourseColumn
{
    ReportColumn column;
    bool twoLineCaption;
};
const CourseColumn kColumns[] = {
    {{"รหัสหลักสูตร/วิชา", "edu_no", 0, 34, ReportAlign::Left}, true},
    {{"ชื่อหลักสูตร/วิชา", "edu_name", 35, 76, ReportAlign::Left}, false},
    {{"วันที่เริ่มต้น", "begin_date", 112, 25.5, ReportAlign::Left}, false},
    {{"วันที่สิ้นสุด", "end_date", 138.5, 25.5, ReportAlign::Left}, false},
    {{"สำหรับตำแหน่ง", "for_posi", 165, 20, ReportAlign::Centre}, true},
    {{"ผล", "edu_grade", 186, 9.9, ReportAlign::Left}, false},
};

QVariantMap rowValues(const CourseHistoryRow &row)
{
    return {
        {QStringLiteral("edu_no"), row.courseNo},
        {QStringLiteral("edu_name"), row.courseName},
        {QStringLiteral("begin_date"), TypedDate::text(row.beginDate)},
        {QStringLiteral("end_date"), TypedDate::text(row.endDate)},
        {QStringLiteral("for_posi"), row.forPosition},
        {QStringLiteral("edu_grade"), row.grade},
    };
}

}

CourseHistoryReport::CourseHistoryReport(QString title, QString printedDate)
    : m_title(std::move(title)), m_printedDate(std::move(printedDate))
{
}

ReportDefinition CourseHistoryReport::definition() const
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 12, 10, 10));
    report.setDocumentName(m_title);
    addPageHeader(report);
    addDetail(report);
    addPageFooter(report);
    return report;
}

PageModel CourseHistoryReport::layout(const QList<CourseHistoryRow> &rows) const
{
    VariantMapRows source;
    for (const CourseHistoryRow &row : rows)
        source.append(rowValues(row));
    return definition().layout(source);
}

void CourseHistoryReport::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    const qreal rule = kCaptionTop + 2 * kCaptionLine + 0.5;
    band.setHeight(rule + 1.5);
    band.add(ReportItem::label(m_title, {0, 0, kWidth, 10})
                 .setFont(kCaptionFont, 16).setBold().setAlign(ReportAlign::Centre));
    for (const CourseColumn &c : kColumns) {
        ReportItem caption = c.twoLineCaption ? c.column.captionItem(kCaptionTop, 2 * kCaptionLine, true)
                                              : c.column.captionItem(kCaptionTop + kCaptionLine, kCaptionLine, true);
        band.add(caption.setWordWrap(c.twoLineCaption));
    }
    band.add(ReportItem::rule({0, rule}, {kWidth, rule}));
}

void CourseHistoryReport::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    band.setHeight(kLine);
    for (const CourseColumn &c : kColumns)
        band.add(c.column.fieldItem(0, kLine));
}

void CourseHistoryReport::addPageFooter(ReportDefinition &report) const
{
    addHistoryPageFooter(report, kWidth, kLine, m_printedDate);
}
