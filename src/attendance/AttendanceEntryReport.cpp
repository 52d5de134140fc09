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
// column takes its place and the remark line the rest of the width.
constexpr qreal kNoLeft = 0, kNoWidth = 10;
constexpr qreal kPerNoLeft = 13, kPerNoWidth = 28;
constexpr qreal kNameLeft = 43, kNameWidth = 58;
constexpr qreal kTimeLeft = 103, kTimeWidth = 20;
constexpr qreal kStatusWidth = 32;
constexpr qreal kGap = 2;

qreal statusLeft(bool withTime)
{
    return withTime ? kTimeLeft + kTimeWidth + kGap : kTimeLeft;
}

qreal remarkLeft(bool withTime)
{
    return statusLeft(withTime) + kStatusWidth + kGap;
}

qreal remarkWidth(bool withTime)
{
    return kWidth - remarkLeft(withTime);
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
    auto caption = [&band](const QString &text, qreal left, qreal width) {
        band.add(ReportItem::label(text, {left, 12, width, kLine}).setFont(kDataFont, 15).setBold());
    };
    auto value = [&band](const QString &text, qreal left, qreal width) {
        band.add(ReportItem::label(text, {left, 12, width, kLine}).setFont(kDataFont, 15));
    };
    caption(QStringLiteral("วันที่"), 0, 14);
    value(m_heading.date, 15, 35);
    caption(QStringLiteral("ประเภทวัน"), 55, 24);
    value(AttendanceCodes::dayTypeText(m_heading.fgDay), 80, 35);
    caption(QStringLiteral("เวลาทำงาน"), 120, 26);
    value(AttendanceCodes::roundText(m_heading.fgRound), 147, kWidth - 147);
    const bool withTime = hasTime();
    auto head = [&band](const QString &caption, qreal left, qreal width, ReportAlign align = ReportAlign::Left) {
        band.add(ReportItem::label(caption, {left, 22, width, kLine}).setFont(kCaptionFont, 13).setBold()
                     .setAlign(align));
    };
    head(QStringLiteral("ที่"), kNoLeft, kNoWidth, ReportAlign::Right);
    head(QStringLiteral("รหัสพนักงาน"), kPerNoLeft, kPerNoWidth);
    head(QStringLiteral("ชื่อพนักงาน"), kNameLeft, kNameWidth);
    if (withTime)
        head(m_mode.reportTimeCaption, kTimeLeft, kTimeWidth);
    head(m_mode.reportStatusCaption, statusLeft(withTime), kStatusWidth);
    head(QStringLiteral("หมายเหตุ"), remarkLeft(withTime), remarkWidth(withTime));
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
    band.add(ReportItem::rule({remark, kRowHeight - 1}, {remark + remarkWidth(withTime), kRowHeight - 1})
                 .setPenStyle(Qt::DotLine));
}

void AttendanceEntryReport::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(4);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
}
