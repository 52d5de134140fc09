#pragma once

#include "payroll/PayRecord.h"

#include <QList>

// What the bank-file screens tell the operator before a file is written:
// the records whose net is 0 or less, which the file leaves out (number,
// name, net). Returns false, after saying so, when no record is left to
// transfer, so that no file of headers alone is written.
namespace TransferableCheck {

bool tellBeforeWriting(const QList<PayRecord> &records);

}
