#include "common/report/ReportPageSetup.h"

ReportPageSetup::ReportPageSetup(const QPageSize &size, QPageLayout::Orientation orientation)
    : m_pageSize(size)
    , m_orientation(orientation)
{
}

ReportPageSetup ReportPageSetup::a4(QPageLayout::Orientation orientation)
{
    return ReportPageSetup(QPageSize(QPageSize::A4), orientation);
}

ReportPageSetup ReportPageSetup::letter(QPageLayout::Orientation orientation)
{
    return ReportPageSetup(QPageSize(QPageSize::Letter), orientation);
}

ReportPageSetup ReportPageSetup::halfLetterWide(QPageLayout::Orientation orientation)
{
    // ExactMatch keeps the size as given instead of snapping it to a standard
    // paper; the name is what the print dialog shows for it.
    return ReportPageSetup(QPageSize(QSizeF(8.5, 5.5), QPageSize::Inch,
                                     QStringLiteral("8.5 x 5.5 in"), QPageSize::ExactMatch),
                           orientation);
}

ReportPageSetup ReportPageSetup::custom(const QSizeF &portraitSizeMm, QPageLayout::Orientation orientation)
{
    return ReportPageSetup(QPageSize(portraitSizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                           orientation);
}

ReportPageSetup &ReportPageSetup::setMargins(const QMarginsF &mm)
{
    m_margins = mm;
    return *this;
}

ReportPageSetup &ReportPageSetup::setMargins(qreal left, qreal top, qreal right, qreal bottom)
{
    return setMargins(QMarginsF(left, top, right, bottom));
}

ReportPageSetup &ReportPageSetup::setOrientation(QPageLayout::Orientation orientation)
{
    m_orientation = orientation;
    return *this;
}

QRectF ReportPageSetup::paperRect() const
{
    return pageLayout().fullRect(QPageLayout::Millimeter);
}

QRectF ReportPageSetup::contentRect() const
{
    return paperRect().marginsRemoved(m_margins);
}

QPageLayout ReportPageSetup::pageLayout() const
{
    return QPageLayout(m_pageSize, m_orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
