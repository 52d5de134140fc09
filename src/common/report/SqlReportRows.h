#pragma once

#include "common/report/ReportRowSource.h"

#include <QList>
#include <QVariantList>
#include <QStringList>

class QSqlQuery;
class QSqlQueryModel;

// Report rows copied from an executed query or a query model. The rows are read
// once into memory, so the report does not depend on the query staying open or
// positioned. Column names are matched without regard to case, because SQLite
// keeps the case of the select list and PostgreSQL folds it to lower case.
class SqlReportRows : public ReportRowSource
{
public:
    // Reads every row of an active select query, from its first row on.
    explicit SqlReportRows(QSqlQuery &query);
    // Fetches every row of the model first (a model reads its rows in batches).
    explicit SqlReportRows(QSqlQueryModel &model);

    int rowCount() const override;
    QVariant value(int row, const QString &column) const override;

private:
    int columnIndex(const QString &column) const;

    QStringList m_columns;          // lower-case names
    QList<QVariantList> m_rows;
};
