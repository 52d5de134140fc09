#include "personnel/CourseHistoryReport.h"

#include "common/TypedDate.h"
#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");

// Columns in mm from the left margin; Letter is 215.9 mm wide, the
// printable width between the 10 mm margins 195.9 mm. The widths hold the
// bold captions in the installed Thai fonts and a course name of about 35
// characters.
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 7;
struct ColumnDef
{
    const char *caption;
    const char *column;
    qreal left;
    qreal width;
};
const ColumnDef kColumns[] = {
    {"รหัสหลักสูตร/วิชา", "edu_no", 0, 32},
    {"ชื่อหลักสูตร/วิชา", "edu_name", 34, 70},
    {"วันที่เริ่มต้น", "begin_date", 106, 22},
    {"วันที่สิ้นสุด", "end_date", 130, 22},
    {"สำหรับตำแหน่ง", "for_posi", 154, 28},
    {"ผล", "edu_grade", 184, 11.9},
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
    band.setHeight(22);
    band.add(ReportItem::label(m_title, {0, 0, kWidth, 10})
                 .setFont(kCaptionFont, 16).setBold().setAlign(ReportAlign::Centre));
    for (const ColumnDef &c : kColumns)
        band.add(ReportItem::label(QString::fromUtf8(c.caption), {c.left, 12, c.width, kLine})
                     .setFont(kCaptionFont, 14).setBold().setUnderline());
    band.add(ReportItem::rule({0, 20.5}, {kWidth, 20.5}));
}

void CourseHistoryReport::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    band.setHeight(kLine);
    for (const ColumnDef &c : kColumns)
        band.add(ReportItem::field(QString::fromLatin1(c.column), {c.left, 0, c.width, kLine}).setFont(kDataFont, 14));
}

void CourseHistoryReport::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(10);
    band.add(ReportItem::pageNumber(QStringLiteral("หน้า %1"), {0, 2.5, 60, kLine}).setFont(kDataFont, 14));
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    band.add(ReportItem::label(m_printedDate, {kWidth - 60, 2.5, 60, kLine})
                 .setFont(kDataFont, 14).setAlign(ReportAlign::Right));
}
