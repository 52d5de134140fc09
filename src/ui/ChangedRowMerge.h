#pragma once

#include <QString>

class QComboBox;
class QLineEdit;

// After another user saved the row being edited (the save was refused as
// changed by another user and the row read again): a box the user left as
// it was read shows the row's new value, one the user changed keeps what was
// typed. Saving again then keeps both users' changes.
namespace ChangedRowMerge {

// `asRead` and `fresh` are the texts the box would show for the row as it was
// read and as it is now.
void take(QLineEdit *box, const QString &asRead, const QString &fresh);
void take(QComboBox *box, const QString &asRead, const QString &fresh);

}
