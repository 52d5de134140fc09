#pragma once

#include "attendance/AttendanceEntryMode.h"
#include "attendance/WorkDayRow.h"
#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"

#include <QList>
#include <QString>

// The report of the attendance entry, A4 portrait: on every page the
// mode's title, "วันที่" with the date, "ประเภทวัน" and "เวลาทำงาน" with
// the texts of the day type and work-time type and the column heads; per
// row its number, employee number and name, the time of the mode (none in
// absence mode), its status text and a dotted line for a remark; a rule at
// the foot of every page.
//
//     AttendanceEntryReport report(AttendanceEntryMode::of(1), {dateText, "0", "0"});
//     ReportPreview(report.layout(rows), this).exec();
class AttendanceEntryReport
{
public:
    struct Heading
    {
        QString date; // as printed after "วันที่"
        QString fgDay;
        QString fgRound;
    };

    AttendanceEntryReport(const AttendanceEntryMode &mode, Heading heading);

    ReportDefinition definition() const;
    PageModel layout(const QList<WorkDayRow> &rows) const;

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addPageFooter(ReportDefinition &report) const;
    bool hasTime() const { return !m_mode.reportTimeCaption.isEmpty(); }

    const AttendanceEntryMode &m_mode;
    Heading m_heading;
};
