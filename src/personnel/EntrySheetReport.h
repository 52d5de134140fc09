#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"

#include <QString>

// The printed entry of the conduct and hobby screens, Letter portrait: the
// title, then a caption with the entry's first text under it and a second
// caption with the second text (the texts wrap in wide boxes), at the top of
// every page; an empty detail line per row of the screen's list; "หน้า" with
// the page number, a line and the printing date at the foot of every page.
//
//     EntrySheetReport report({title, nameCaption, "หมายเหตุ"}, printedDate);
//     ReportPreview(report.layout(name, remark, rowCount), this).exec();
class EntrySheetReport
{
public:
    struct Captions
    {
        QString title;
        QString first;
        QString second;
    };

    // The date as it is to be printed (the caller formats it).
    EntrySheetReport(Captions captions, QString printedDate);

    // The entry's two texts (empty when the screen shows none) over the
    // screen's `rowCount` rows.
    PageModel layout(const QString &firstText, const QString &secondText, int rowCount) const;

private:
    Captions m_captions;
    QString m_printedDate;
};
