#include "attendance/AttendanceEntryReport.h"

#include "common/AttendanceCodes.h"
#include "common/TypedTime.h"
#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");

// A4 is 210 mm wide; between the 12 mm margins 186 mm.
constexpr qreal kWidth = 186;
constexpr qreal kLine = 7;
constexpr qreal kRowHeight = 8;

// Columns: left edge and width in mm. Without a time column the status
// column takes its place.
constexpr qreal kNoLeft = 0, kNoWidth = 10;
constexpr qreal kPerNoLeft = 13, kPerNoWidth = 28;
constexpr qreal kNameLeft = 43, kNameWidth = 60;
constexpr qreal kTimeLeft = 105, kTimeWidth = 22;
constexpr qreal kStatusWidth = 28;
constexpr qreal kRemarkWidth = 45;

qreal statusLeft(bool withTime)
{
    return withTime ? kTimeLeft + kTimeWidth + 2 : kTimeLeft;
}

qreal remarkLeft(bool withTime)
{
    return statusLeft(withTime) + kStatusWidth + 2;
}

}

AttendanceEntryReport::AttendanceEntryReport(const AttendanceEntryMode &mode, Heading heading)
    : m_mode(mode), m_heading(std::move(heading))
{
}

ReportDefinition AttendanceEntryReport::definition() const
{
    ReportDefinition report(ReportPageSetup::a4().setMargins(12, 12, 12, 12));
    report.setDocumentName(m_mode.reportTitle);
    addPageHeader(report);
    addDetail(report);
    addPageFooter(report);
    return report;
}

PageModel AttendanceEntryReport::layout(const QList<WorkDayRow> &rows) const
{
    const bool departure = m_mode.kind == AttendanceEntryMode::Departure;
    VariantMapRows source;
    for (const WorkDayRow &r : rows) {
        const QTime time = departure ? r.wkOut : r.wkIn;
        const QString status = departure ? AttendanceCodes::outText(r.fgOut)
                                         : AttendanceCodes::entryArriveText(r.fgArrive);
        source.append({{QStringLiteral("per_no"), r.perNo},
                       {QStringLiteral("per_name"), r.perName},
                       {QStringLiteral("time"), TypedTime::timeText(time)},
                       {QStringLiteral("status"), status}});
    }
    return definition().layout(source);
}

void AttendanceEntryReport::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(32);
    band.add(ReportItem::label(m_mode.reportTitle, {0, 0, kWidth, 10})
                 .setFont(kCaptionFont, 18).setBold().setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(QStringLiteral("วันที่"), {0, 12, 12, kLine}).setFont(kDataFont, 15).setBold());
    band.add(ReportItem::label(m_heading.date, {13, 12, 40, kLine}).setFont(kDataFont, 15));
    band.add(ReportItem::label(QStringLiteral("ประเภทวัน"), {60, 12, 20, kLine}).setFont(kDataFont, 15).setBold());
    band.add(ReportItem::label(AttendanceCodes::dayTypeText(m_heading.fgDay), {81, 12, 35, kLine})
                 .setFont(kDataFont, 15));
    band.add(ReportItem::label(QStringLiteral("เวลาทำงาน"), {120, 12, 22, kLine}).setFont(kDataFont, 15).setBold());
    band.add(ReportItem::label(AttendanceCodes::roundText(m_heading.fgRound), {143, 12, 43, kLine})
                 .setFont(kDataFont, 15));
    const bool withTime = hasTime();
    auto head = [&band](const QString &caption, qreal left, qreal width, ReportAlign align = ReportAlign::Left) {
        band.add(ReportItem::label(caption, {left, 22, width, kLine}).setFont(kCaptionFont, 14).setBold()
                     .setAlign(align));
    };
    head(QStringLiteral("ที่"), kNoLeft, kNoWidth, ReportAlign::Right);
    head(QStringLiteral("รหัสพนักงาน"), kPerNoLeft, kPerNoWidth);
    head(QStringLiteral("ชื่อพนักงาน"), kNameLeft, kNameWidth);
    if (withTime)
        head(m_mode.reportTimeCaption, kTimeLeft, kTimeWidth);
    head(m_mode.reportStatusCaption, statusLeft(withTime), kStatusWidth);
    head(QStringLiteral("หมายเหตุ"), remarkLeft(withTime), kRemarkWidth);
    band.add(ReportItem::rule({0, 30.5}, {kWidth, 30.5}));
}

void AttendanceEntryReport::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    band.setHeight(kRowHeight);
    const bool withTime = hasTime();
    const qreal top = kRowHeight - kLine - 0.5;
    band.add(ReportItem::runningNumber({kNoLeft, top, kNoWidth, kLine}).setFont(kDataFont, 14)
                 .setAlign(ReportAlign::Right));
    band.add(ReportItem::field(QStringLiteral("per_no"), {kPerNoLeft, top, kPerNoWidth, kLine}).setFont(kDataFont, 14));
    band.add(ReportItem::field(QStringLiteral("per_name"), {kNameLeft, top, kNameWidth, kLine}).setFont(kDataFont, 14));
    if (withTime)
        band.add(ReportItem::field(QStringLiteral("time"), {kTimeLeft, top, kTimeWidth, kLine}).setFont(kDataFont, 14));
    band.add(ReportItem::field(QStringLiteral("status"), {statusLeft(withTime), top, kStatusWidth, kLine})
                 .setFont(kDataFont, 14));
    const qreal remark = remarkLeft(withTime);
    band.add(ReportItem::rule({remark, kRowHeight - 1}, {remark + kRemarkWidth, kRowHeight - 1})
                 .setPenStyle(Qt::DotLine));
}

void AttendanceEntryReport::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(4);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
}
