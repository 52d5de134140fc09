#include "attendance/AttendanceReportSummary.h"

#include "attendance/AttendanceReportList.h"
#include "attendance/AttendanceReportTotals.h"
#include "common/TypedDate.h"
#include "common/report/ReportRowSource.h"

#include <QDateTime>

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 6;

using Line = AttendanceReportSummary::Line;
using Text = QString (*)(const Line &);

struct ColumnDef
{
    const char *caption;
    qreal left;
    qreal width;
    Text text;
};

QString count(int n)
{
    return QString::number(n);
}

const ColumnDef kColumns[] = {
    {"รหัสพนักงาน", 0, 26, [](const Line &l) { return l.perNo; }},
    {"ชื่อพนักงาน", 28, 60, [](const Line &l) { return l.perName; }},
    {"มาปกติ", 90, 15, [](const Line &l) { return count(l.normal); }},
    {"ขาด", 107, 15, [](const Line &l) { return count(l.absent); }},
    {"มาสาย", 124, 19, [](const Line &l) { return AttendanceReportTotals::text(l.lateSeconds); }},
    {"ลากิจ", 145, 15, [](const Line &l) { return count(l.business); }},
    {"ลาป่วย", 162, 15, [](const Line &l) { return count(l.sick); }},
    {"ลาอื่น ๆ", 179, 16.9, [](const Line &l) { return count(l.other); }},
};

// The lines as a report's rows; the items read them by index.
class LineRows : public ReportRowSource
{
public:
    explicit LineRows(const QList<Line> &lines) : m_lines(lines) {}
    int rowCount() const override { return int(m_lines.size()); }
    QVariant value(int, const QString &) const override { return {}; }

private:
    const QList<Line> &m_lines;
};

}

AttendanceReportSummary::AttendanceReportSummary(QDate from, QDate to, QString printed)
    : m_from(from), m_to(to), m_printed(std::move(printed))
{
}

QString AttendanceReportSummary::printedNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return TypedDate::text(now.date()) + QStringLiteral("  ") + now.time().toString(QStringLiteral("HH:mm:ss"));
}

PageModel AttendanceReportSummary::layout(const QList<Line> &lines) const
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 10, 10, 10));
    report.setDocumentName(QStringLiteral("รายงานสรุปการมาทำงาน"));
    addPageHeader(report);
    addDetail(report, lines);
    addPageFooter(report);
    return report.layout(LineRows(lines));
}

void AttendanceReportSummary::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(29);
    band.add(ReportItem::label(QStringLiteral("รายงานสรุปการมาทำงาน"), {0, 0, kWidth, 9})
                 .setFont(kCaptionFont, 18).setBold().setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(AttendanceReportList::rangeLine(m_from, m_to), {0, 10, 120, kLine}).setFont(kDataFont, 15));
    band.add(ReportItem::label(m_printed, {135, 10, 60.9, kLine}).setFont(kDataFont, 13).setAlign(ReportAlign::Right));
    band.add(ReportItem::rule({0, 18}, {kWidth, 18}));
    for (const ColumnDef &c : kColumns)
        band.add(ReportItem::label(QString::fromUtf8(c.caption), {c.left, 19.5, c.width, kLine})
                     .setFont(kCaptionFont, 12).setBold().setAlign(&c < &kColumns[2] ? ReportAlign::Left : ReportAlign::Right));
    band.add(ReportItem::rule({0, 27}, {kWidth, 27}));
}

// The items hold the lines by reference: the definition lives no longer
// than the layout that uses it.
void AttendanceReportSummary::addDetail(ReportDefinition &report, const QList<Line> &lines) const
{
    ReportBand &band = report.detail();
    band.setHeight(kLine);
    for (const ColumnDef &c : kColumns) {
        const Text text = c.text;
        band.add(ReportItem::field([&lines, text](const ReportRow &row) { return text(lines[row.index()]); },
                                   {c.left, 0, c.width, kLine})
                     .setFont(kDataFont, 13)
                     .setAlign(&c < &kColumns[2] ? ReportAlign::Left : ReportAlign::Right));
    }
}

void AttendanceReportSummary::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(8);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    band.add(ReportItem::label(QStringLiteral("หน้า"), {0, 1.5, 10, kLine}).setFont(kDataFont, 13));
    band.add(ReportItem::pageNumber(QStringLiteral("%1"), {10, 1.5, 30, kLine}).setFont(kDataFont, 13));
}
