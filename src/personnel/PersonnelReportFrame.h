#pragma once

#include "common/report/ReportDefinition.h"

#include <QList>
#include <QString>

// The frame that the personnel reports share, Letter portrait: at the top of
// every page the title, the company line where the report prints one, a
// further line where it has one (the search text), the page number at the top
// right where the report puts it there, and the column captions over a rule;
// at the foot of every page a rule, "หน้า" with the page number (unless it
// is at the top) and the printing date. The caller adds the detail and the
// summary.
//
//     PersonnelReportFrame frame({"รายงานตำแหน่งว่าง", company, {}, false}, date);
//     ReportDefinition report = frame.definition({{"เลขที่ตำแหน่ง", 0, 30}, ...});
class PersonnelReportFrame
{
public:
    static constexpr qreal width = 195.9; // Letter less the 10 mm margins
    static constexpr qreal line = 7;
    static inline const QString captionFont = QStringLiteral("EucrosiaUPC");
    static inline const QString dataFont = QStringLiteral("CordiaUPC");

    struct Heading
    {
        QString title;
        QString company;        // empty: no company line
        QString extraLine;      // empty: none
        bool pageNumberAtTop = false;
    };
    struct Caption
    {
        QString text;
        qreal left;
        qreal width;
        ReportAlign align = ReportAlign::Left;
        // A caption much wider than its values wraps onto two lines; the
        // others then stand on the second line.
        bool wrap = false;
        qreal pointSize = 14;
    };

    PersonnelReportFrame(Heading heading, QString printedDate);

    ReportDefinition definition(const QList<Caption> &captions) const;

    // A data text of the detail or summary in the report's data font.
    static ReportItem data(const QString &column, const QRectF &rect, ReportAlign align = ReportAlign::Left);
    static ReportItem label(const QString &text, const QRectF &rect);
    // "จำนวน" and the number of rows, as the summary of a list.
    static void addCount(ReportDefinition &report);

private:
    void addPageHeader(ReportDefinition &report, const QList<Caption> &captions) const;
    void addPageFooter(ReportDefinition &report) const;

    Heading m_heading;
    QString m_printedDate;
};
