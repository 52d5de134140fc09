#include "attendance/AttendanceReportConfig.h"

#include "common/AttendanceCodes.h"

namespace AttendanceReports {
namespace {

AttendanceReportConfig makeWorking()
{
    AttendanceReportConfig c;
    c.screenClass = QStringLiteral("Trep_working");
    c.alias = QStringLiteral("d_rep_working");
    c.rows = AttendanceReportService::Rows::ByKind;
    c.columns = &AttendanceReportColumns::arrivalList();
    c.legend = AttendanceCodes::listLegend();
    c.summaryCaption = QStringLiteral("รายงานสรุป");
    c.summary = AttendanceReportConfig::Summary::PerEmployee;
    c.summaryShownAtOpen = true;
    c.print = {AttendanceReportList::Heading::DateRange, AttendanceReportList::Status::Arrival,
               AttendanceCodes::reportLegend()};
    c.totalsBandKinds = {2, 99};
    return c;
}

// The departure list prints each page's day, the departure status and its
// own legend, and no totals.
AttendanceReportConfig makeOut()
{
    AttendanceReportConfig c;
    c.screenClass = QStringLiteral("Trep_out");
    c.alias = QStringLiteral("d_rep_out");
    c.rows = AttendanceReportService::Rows::CameByDeparture;
    c.columns = &AttendanceReportColumns::departureList();
    // Explains the arrival codes of the "# เข้า" column.
    c.legend = AttendanceCodes::listLegend();
    c.summaryCaption = QStringLiteral("**รายงานสรุป");
    c.summary = AttendanceReportConfig::Summary::NotYetDone;
    c.summaryShownAtOpen = false;
    // Headed by the range listed: a list of several days is not "of" the
    // day of its first row.
    c.print = {AttendanceReportList::Heading::DateRange, AttendanceReportList::Status::Departure,
               AttendanceCodes::outReportLegend()};
    return c;
}

}

const AttendanceReportConfig &working()
{
    static const AttendanceReportConfig c = makeWorking();
    return c;
}

const AttendanceReportConfig &out()
{
    static const AttendanceReportConfig c = makeOut();
    return c;
}

}
