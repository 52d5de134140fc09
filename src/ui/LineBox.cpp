#include "ui/LineBox.h"

#include <QLineEdit>

namespace LineBox {

QLineEdit *setUp(QLineEdit *box, const LineBoxDef &def, int height)
{
    box->setObjectName(QString::fromLatin1(def.column));
    box->setAccessibleName(QString::fromUtf8(def.caption));
    if (def.maxLength > 0)
        box->setMaxLength(def.maxLength);
    box->setFixedSize(def.width, height);
    return box;
}

}
