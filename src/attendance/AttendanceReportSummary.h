#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"

#include <QDate>
#include <QList>
#include <QString>

// The per-employee attendance summary ("รายงานสรุป" of Trep_working),
// Letter portrait: on every page "รายงานสรุปการมาทำงาน", the printing date
// and time, the date range and the column heads "รหัสพนักงาน",
// "ชื่อพนักงาน", "มาปกติ", "ขาด", "มาสาย", "ลากิจ", "ลาป่วย", "ลาอื่น ๆ";
// one line per employee; at the foot a rule and "หน้า" with the page number.
class AttendanceReportSummary
{
public:
    // One employee's figures over the range: days by arrival status, and
    // the lateness of the late days as a duration (late days are not
    // counted).
    struct Line
    {
        QString perNo;
        QString perName;
        int normal = 0;   // "1"
        int absent = 0;   // "0"
        qint64 lateSeconds = 0; // the count_late of the "2" rows
        int business = 0; // "3"
        int sick = 0;     // "4"
        int other = 0;    // any other status
    };

    // `printed` is the printing date and time as it is to be printed.
    AttendanceReportSummary(QDate from, QDate to, QString printed);

    PageModel layout(const QList<Line> &lines) const;

    // The current date and time as the report prints them.
    static QString printedNow();

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report, const QList<Line> &lines) const;
    void addPageFooter(ReportDefinition &report) const;

    QDate m_from;
    QDate m_to;
    QString m_printed;
};
