#pragma once

#include "attendance/AttendanceReportColumns.h"
#include "attendance/WorkDayRow.h"
#include "common/report/ReportRowSource.h"

#include <QList>

// Listed work_day rows as a report reads them: by the work_day column name
// ("wk_day", "per_no", "count_late", ...), each value as the lists show it.
// The rows are not copied; they must outlive the layout.
class AttendanceReportRows : public ReportRowSource
{
public:
    explicit AttendanceReportRows(const QList<WorkDayRow> &rows) : m_rows(rows) {}

    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, const QString &column) const override;

    // The field of a work_day column name; false for a column not shown.
    static bool fieldOf(const QString &column, AttendanceReportColumns::Field *field);

private:
    const QList<WorkDayRow> &m_rows;
};
