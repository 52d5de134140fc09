#pragma once

#include "payroll/PayRecord.h"

#include <QStringList>
#include <QVariantList>

class QSqlQuery;
class QSqlRecord;
class Sql;

// A PayRecord as a `process` row: the columns an insert writes (every one
// but process_id and process_no, in the order of the pay-period insert) and
// the record read back from a select of the table.
namespace ProcessRow {

const QStringList &insertColumns();
// The values of insertColumns(), in their order.
QVariantList values(const PayRecord &record);
PayRecord read(Sql &query);

// Reads many records of one select: the columns are found once, by name,
// and every row is then read by position.
class Reader
{
public:
    explicit Reader(const QSqlRecord &columns);
    PayRecord read(const QSqlQuery &row) const;

private:
    QList<int> m_indexes;
};

}
