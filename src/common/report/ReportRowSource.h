#pragma once

#include <QString>
#include <QVariant>

// The rows a report runs over. A report reads values by row index and column
// name only, so it can be fed from a list in memory (VariantMapRows), from a
// query (SqlReportRows) or from anything else that implements these two calls.
class ReportRowSource
{
public:
    virtual ~ReportRowSource() = default;

    virtual int rowCount() const = 0;
    // The value of `column` in row `row` (0-based); an invalid QVariant when the
    // row has no such column.
    virtual QVariant value(int row, const QString &column) const = 0;
};
