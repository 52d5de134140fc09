#pragma once

#include "attendance/AttendanceReportColumns.h"
#include "attendance/AttendanceReportList.h"
#include "attendance/AttendanceReportService.h"

#include <QList>
#include <QString>

// Everything by which Trep_working and Trep_out differ: one generic screen
// (AttendanceReportScreen) is driven by one of these.
struct AttendanceReportConfig
{
    // What the summary button does.
    enum class Summary {
        PerEmployee, // the per-employee summary report
        NotYetDone,  // "ยังไม่เสร็จ", then the same preview as "รายงาน"
    };

    QString screenClass;
    QString alias; // the screen's database alias
    AttendanceReportService::Rows rows;
    const QList<AttendanceReportColumns::Column> *columns; // the list's columns
    QString legend;                                        // under the list
    QString summaryCaption;
    Summary summary;
    // Whether the summary button is shown before the sort choice is first
    // clicked (it is then shown while the sort is by code or name).
    bool summaryShownAtOpen;
    AttendanceReportList::Layout print;
    // The kinds whose printed list ends with the totals of lateness and
    // early leave.
    QList<int> totalsBandKinds;
};

namespace AttendanceReports {
const AttendanceReportConfig &working(); // Trep_working
const AttendanceReportConfig &out();     // Trep_out
}
