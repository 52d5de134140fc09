#include "common/report/ReportBand.h"

ReportBand::ReportBand(qreal heightMm)
    : m_height(heightMm)
{
}

ReportItem &ReportBand::add(ReportItem item)
{
    m_items.append(std::move(item));
    return m_items.last();
}
