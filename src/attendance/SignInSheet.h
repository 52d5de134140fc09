#pragma once

#include "attendance/WorkDayRow.h"
#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"

#include <QList>
#include <QString>

// The sign-in sheet of a work table, Letter portrait: on every page the
// title, "วันที่  " with the date, the scheduled start and end, and the
// column heads; per row its number, employee number and name and dotted
// lines on which the employee writes the arrival and departure times, signs
// and adds a remark; at the end "จำนวน" with the number of rows and
// "รายการ"; at the foot of every page a rule and "หน้า" with the page number.
//
//     SignInSheet sheet({config.sheetTitle, dateText, startText, endText});
//     ReportPreview(sheet.layout(rows), this).exec();
class SignInSheet
{
public:
    struct Heading
    {
        QString title;
        QString date;  // as printed after "วันที่  "
        QString start; // as printed after "เวลาเริ่ม"
        QString end;   // as printed after "เวลาเลิก"
    };

    explicit SignInSheet(Heading heading);

    ReportDefinition definition() const;
    PageModel layout(const QList<WorkDayRow> &rows) const;

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addSummary(ReportDefinition &report) const;
    void addPageFooter(ReportDefinition &report) const;

    Heading m_heading;
};
