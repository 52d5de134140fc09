#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"
#include "personnel/Appointment.h"

#include <QList>
#include <QString>

// The printed position history of one employee, Letter portrait: the title
// "รายงานประวัติการดำรงตำแหน่ง", the employee's number and name and the
// column captions at the top of every page; per history row its number, name, level, step, salary and dates on
// one line and "สังกัด" with the affiliation lines under it; "หน้า" with the
// page number, a line and the printing date at the foot of every page.
//
//     PositionHistoryReport report(perNo, perName, printedDate);
//     ReportPreview(report.layout(history), this).exec();
class PositionHistoryReport
{
public:
    // The employee whose history it is; the date as it is to be printed (the
    // caller formats it).
    PositionHistoryReport(QString perNo, QString perName, QString printedDate);

    ReportDefinition definition() const;
    PageModel layout(const QList<Appointment> &rows) const;

    // The affiliation printed after "สังกัด": the first line, two blanks and
    // the second; only the second when the first is empty.
    static QString officeLine(const QString &office1, const QString &office2);

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addPageFooter(ReportDefinition &report) const;

    QString m_perNo;
    QString m_perName;
    QString m_printedDate;
};
