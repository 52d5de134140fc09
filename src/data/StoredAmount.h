#pragma once

#include <QString>

// An amount read from the database before anything counts it. A damaged row
// (NaN, an infinity, a figure beyond PlainAmount::kLimit, as another program
// or a bad import may leave) stops the job with a DbError (Other) naming the
// row and the column, instead of printing "nan" on a slip or a file; every
// screen that reads the database already shows such an error and goes on.
namespace StoredAmount {

// `owner` names the row for the operator ("พนักงานรหัส 001 ชื่อ ...").
double checked(double value, const QString &column, const QString &owner);

}
