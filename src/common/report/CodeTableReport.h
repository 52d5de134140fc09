#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportColumn.h"
#include "common/report/ReportDefinition.h"

#include <array>

#include <QString>

class ReportRowSource;

// The printed listing of a code table (nationalities, religions, banks, ...),
// A4 portrait: the title and the company line at the top of every page, column
// titles "ที่", the code caption and the name caption, one line per row with
// its running number, code and name, "จำนวน" with the number of rows after the
// last row, and the page number ("หน้า 1/3") and the printing date at the foot
// of every page.
//
//     CodeTableReport report({"รายงานข้อมูลสัญชาติ", companyName, "รหัส", "ชื่อ", dateText},
//                            "nation_no", "nation_name");
//     ReportPreview(report.layout(SqlReportRows(query))).exec();
class CodeTableReport
{
public:
    struct Texts
    {
        QString title;
        QString companyName;
        QString codeCaption;
        QString nameCaption;
        // The date as it is to be printed (the caller formats it).
        QString printedDate;
    };

    CodeTableReport(Texts texts, QString codeColumn, QString nameColumn);

    ReportDefinition definition() const;
    PageModel layout(const ReportRowSource &rows) const;

private:
    // "ที่" (the running number), the code and the name.
    std::array<ReportColumn, 3> columns() const;
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addSummary(ReportDefinition &report) const;
    void addPageFooter(ReportDefinition &report) const;

    Texts m_texts;
    QString m_codeColumn;
    QString m_nameColumn;
};
