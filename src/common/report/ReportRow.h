#pragma once

#include <QString>
#include <QVariant>

class ReportRowSource;

// One row as a band sees it while the report is laid out: the row source and
// the index of the row. Callbacks of field and sum items receive it.
// A band that has no row (a page header of a report without rows) sees a row
// whose index is -1; its values are invalid and its texts empty.
class ReportRow
{
public:
    ReportRow(const ReportRowSource &source, int index);

    int index() const { return m_index; }
    // Running number of the row, 1 for the first row (0 when there is none).
    int number() const { return m_index + 1; }
    bool isValid() const;

    QVariant value(const QString &column) const;
    QString text(const QString &column) const;

private:
    const ReportRowSource &m_source;
    int m_index;
};
