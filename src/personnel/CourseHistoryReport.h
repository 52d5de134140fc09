#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"
#include "personnel/CourseHistory.h"

#include <QList>
#include <QString>

// The printed education or training history of one employee, Letter
// portrait: the title and the column captions at the top of every page; one
// line per row with its course number, name, dates, for-position code and
// result; "หน้า" with the page number, a line and the printing date at the
// foot of every page.
//
//     CourseHistoryReport report(config.reportTitle, printedDate);
//     ReportPreview(report.layout(history), this).exec();
class CourseHistoryReport
{
public:
    // The date as it is to be printed (the caller formats it).
    CourseHistoryReport(QString title, QString printedDate);

    ReportDefinition definition() const;
    PageModel layout(const QList<CourseHistoryRow> &rows) const;

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addPageFooter(ReportDefinition &report) const;

    QString m_title;
    QString m_printedDate;
};
