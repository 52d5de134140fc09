#pragma once

#include "common/report/ReportColumn.h"
#include "common/report/ReportDefinition.h"

#include <QString>

// The page footer the employee history reports share: a rule across the
// printable width, the page number on the left and the printed date on the
// right, both in the 14-point data font on lines of LINE mm.
inline void addHistoryPageFooter(ReportDefinition &report, qreal width, qreal line, const QString &printedDate)
{
    ReportBand &band = report.pageFooter();
    band.setHeight(10);
    band.add(ReportItem::pageNumber(QStringLiteral("หน้า %1"), {0, 2.5, 60, line}).setFont(ReportColumn::dataFont(), 14));
    band.add(ReportItem::rule({0, 1}, {width, 1}));
    band.add(ReportItem::label(printedDate, {width - 60, 2.5, 60, line})
                 .setFont(ReportColumn::dataFont(), 14).setAlign(ReportAlign::Right));
}
