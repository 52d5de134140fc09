#pragma once

#include "common/report/ReportRowSource.h"

#include <QList>
#include <QVariantMap>

// Report rows held in memory, one QVariantMap (column name -> value) per row.
class VariantMapRows : public ReportRowSource
{
public:
    VariantMapRows() = default;
    explicit VariantMapRows(QList<QVariantMap> rows);

    void append(const QVariantMap &row);

    int rowCount() const override;
    QVariant value(int row, const QString &column) const override;

private:
    QList<QVariantMap> m_rows;
};
