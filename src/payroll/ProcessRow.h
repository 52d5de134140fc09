#pragma once

#include "payroll/PayRecord.h"

#include <QStringList>
#include <QVariantList>

class Sql;

// A PayRecord as a `process` row: the columns an insert writes (every one
// but process_id and process_no, in the order of the pay-period insert) and
// the record read back from a select of the table.
namespace ProcessRow {

const QStringList &insertColumns();
// The values of insertColumns(), in their order.
QVariantList values(const PayRecord &record);
PayRecord read(const Sql &query);
// The amount in `column` of the row being read into `record` (whose
// employee and period are read already), refused when damaged.
double checkedAmount(const Sql &query, const char *column, const PayRecord &record);

}
