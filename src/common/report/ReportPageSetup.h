#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

// Paper, orientation and margins of a report, all in millimetres.
// Letter, A4 and the 8.5 x 5.5 inch form of the slips are the papers the
// reports use; any other size can be given with custom().
// The margins place the bands: the page header starts at the top margin, the
// page footer ends at the bottom margin, band items are measured from the left
// margin. Reports whose positions are absolute (cheques, slips) use the top and
// left margins as the printer offsets.
class ReportPageSetup
{
public:
    static ReportPageSetup a4(QPageLayout::Orientation orientation = QPageLayout::Portrait);
    static ReportPageSetup letter(QPageLayout::Orientation orientation = QPageLayout::Portrait);
    // 8.5 inches wide and 5.5 inches high in portrait: a half Letter sheet fed
    // on its long side, as the slip forms are.
    static ReportPageSetup halfLetterWide(QPageLayout::Orientation orientation = QPageLayout::Portrait);
    static ReportPageSetup custom(const QSizeF &portraitSizeMm,
                                  QPageLayout::Orientation orientation = QPageLayout::Portrait);

    ReportPageSetup &setMargins(const QMarginsF &mm);
    ReportPageSetup &setMargins(qreal left, qreal top, qreal right, qreal bottom);
    ReportPageSetup &setOrientation(QPageLayout::Orientation orientation);

    const QPageSize &pageSize() const { return m_pageSize; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    const QMarginsF &margins() const { return m_margins; }

    // The sheet as printed, orientation applied: (0, 0, width, height) in mm.
    QRectF paperRect() const;
    // The paper less the margins.
    QRectF contentRect() const;
    // The Qt page layout with these paper and orientation and no margins: the
    // report draws from the corner of the sheet and applies its margins itself.
    QPageLayout pageLayout() const;

private:
    ReportPageSetup(const QPageSize &size, QPageLayout::Orientation orientation);

    QPageSize m_pageSize;
    QPageLayout::Orientation m_orientation;
    QMarginsF m_margins{10, 10, 10, 10};
};
