#pragma once

#include "attendance/AttendanceReportTotals.h"
#include "attendance/WorkDayRow.h"
#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"

#include <QDate>
#include <QList>
#include <QString>

// The printed list of the attendance report screens, Letter portrait. On
// every page: the title, the second heading line, "หน้า" with the page
// number and the column heads "#", "วันที่", "รหัสพนักงาน", "ชื่อพนักงาน",
// "เวลามา", "มาสาย", "เวลากลับ", "กลับก่อน", "สถานะ"; one line per row with
// its running number; at the foot a rule and the status legend. What
// differs between the screens is the Layout; the totals are printed in a
// summary band after the last row, under the legend of every page, or not
// at all.
//
//     AttendanceReportList report(layout, {title, from, to}, TotalsAt::Summary, totals);
//     ReportPreview(report.layout(rows), this).exec();
class AttendanceReportList
{
public:
    enum class Heading {
        DateRange,     // "ตั้งแต่วันที  " from "   ถึงวันที่ " to
        DayOfFirstRow, // "ประจำวันที่" and the day of the page's first row
    };
    enum class Status { Arrival, Departure }; // the status column: fg_arrive or fg_out
    enum class TotalsAt { None, Summary, PageFooter };

    struct Layout
    {
        Heading heading;
        Status status;
        QString legend;
    };
    struct Texts
    {
        QString title;
        QDate from;
        QDate to;
    };

    AttendanceReportList(Layout layout, Texts texts, TotalsAt totalsAt = TotalsAt::None,
                         AttendanceReportTotals totals = {});

    ReportDefinition definition() const;
    PageModel layout(const QList<WorkDayRow> &rows) const;

    // "ตั้งแต่วันที  " from "   ถึงวันที่ " to, as the reports print the range.
    static QString rangeLine(const QDate &from, const QDate &to);

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addSummary(ReportDefinition &report) const;
    void addPageFooter(ReportDefinition &report) const;
    void addTotals(ReportBand &band, qreal top) const;

    Layout m_layout;
    Texts m_texts;
    TotalsAt m_totalsAt;
    AttendanceReportTotals m_totals;
};
