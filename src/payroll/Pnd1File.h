#pragma once

#include "payroll/Pnd1Service.h"

#include <QByteArray>
#include <QList>

// The PND1 import file of the Revenue Department's preparation program: a
// line per employee, "incomecode|seq|taxid|title|first|last|DDMMYYYY|base|tax|condition",
// the date in the Buddhist era, amounts with two decimals and no grouping,
// UTF-8, every line ended by CR LF. Income code "1" is salary under section
// 40(1), "3" a payment made once on leaving employment; condition "1" is tax
// withheld at source.
namespace Pnd1File {

QByteArray text(const QList<Pnd1Service::Line> &lines);
// The lines that are filed: every one but those with nothing paid and
// nothing withheld (both zero to the satang), numbered again from 1.
QList<Pnd1Service::Line> filed(const QList<Pnd1Service::Line> &lines);
// The Thai message that refuses the lines, or empty when they can be written.
QString refusal(const QList<Pnd1Service::Line> &lines);

}
