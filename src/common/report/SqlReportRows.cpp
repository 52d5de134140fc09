#include "common/report/SqlReportRows.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

QStringList lowerCaseNames(const QSqlRecord &record)
{
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i).toLower());
    return names;
}

QVariantList values(const QSqlRecord &record)
{
    QVariantList row;
    for (int i = 0; i < record.count(); ++i)
        row.append(record.value(i));
    return row;
}

}

SqlReportRows::SqlReportRows(QSqlQuery &query)
{
    m_columns = lowerCaseNames(query.record());
    if (!query.isActive() || !query.first())
        return;
    do
        m_rows.append(values(query.record()));
    while (query.next());
}

SqlReportRows::SqlReportRows(QSqlQueryModel &model)
{
    while (model.canFetchMore())
        model.fetchMore();
    m_columns = lowerCaseNames(model.record());
    for (int r = 0; r < model.rowCount(); ++r)
        m_rows.append(values(model.record(r)));
}

int SqlReportRows::rowCount() const
{
    return int(m_rows.size());
}

QVariant SqlReportRows::value(int row, const QString &column) const
{
    const int index = columnIndex(column);
    if (row < 0 || row >= m_rows.size() || index < 0)
        return {};
    return m_rows.at(row).at(index);
}

int SqlReportRows::columnIndex(const QString &column) const
{
    return int(m_columns.indexOf(column.toLower()));
}
