#pragma once

#include "payroll/PayRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// The money columns of a pay record by name, each with the member of
// PayRecord that holds it. The pay screens describe their boxes by column
// and the service writes the columns a screen edits through this one table,
// so a box, its column and its place in the totals cannot drift apart.
struct PayField
{
    const char *column;
    double &(*of)(PayRecord &);

    double value(const PayRecord &record) const { return of(const_cast<PayRecord &>(record)); }
};

namespace PayFields {

const QList<PayField> &all();
// The field of a column; nullptr for a column that is not a money column.
const PayField *find(const QString &column);

}

// Which pay screen edits a record: the pay table (TRef_Pay_Easy) or
// piece-rate pay (TRef_Pay_Piece_Easy). Each edits its own set of amounts.
enum class PayEdit { PayTable, PieceRate };

namespace PayFields {

// The columns an operator may change on the screen, in their Enter order.
// Neither screen edits min_social: the contribution is deducted through
// aft_public by the rule of the settings, and a second box for it would
// deduct it twice.
const QStringList &editedColumns(PayEdit edit);
// The columns a save writes: the edited ones, the fixed deductions that the
// totals count and the totals themselves.
QStringList writtenColumns(PayEdit edit);

}
