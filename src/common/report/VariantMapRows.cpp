#include "common/report/VariantMapRows.h"

VariantMapRows::VariantMapRows(QList<QVariantMap> rows)
    : m_rows(std::move(rows))
{
}

void VariantMapRows::append(const QVariantMap &row)
{
    m_rows.append(row);
}

int VariantMapRows::rowCount() const
{
    return int(m_rows.size());
}

QVariant VariantMapRows::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).value(column);
}
