#include "ui/ChangedRowMerge.h"

#include <QComboBox>
#include <QLineEdit>

namespace ChangedRowMerge {

// A masked box shows its separators: what is compared is the box's text as
// it would be after setting the text read.
void take(QLineEdit *box, const QString &asRead, const QString &fresh)
{
    if (!box || asRead == fresh)
        return;
    QLineEdit probe;
    probe.setInputMask(box->inputMask());
    probe.setText(asRead);
    if (box->text() == probe.text())
        box->setText(fresh);
}

void take(QComboBox *box, const QString &asRead, const QString &fresh)
{
    if (box && asRead != fresh && box->currentText() == asRead)
        box->setCurrentText(fresh);
}

}
