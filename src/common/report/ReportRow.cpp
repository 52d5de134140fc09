#include "common/report/ReportRow.h"

#include "common/report/ReportRowSource.h"

ReportRow::ReportRow(const ReportRowSource &source, int index)
    : m_source(source)
    , m_index(index)
{
}

bool ReportRow::isValid() const
{
    return m_index >= 0 && m_index < m_source.rowCount();
}

QVariant ReportRow::value(const QString &column) const
{
    return isValid() ? m_source.value(m_index, column) : QVariant();
}

QString ReportRow::text(const QString &column) const
{
    return value(column).toString();
}
