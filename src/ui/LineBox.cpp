#include "ui/LineBox.h"

#include <QLineEdit>

namespace LineBox {

QLineEdit *setUp(QLineEdit *box, const LineBoxDef &def, int height)
{
    box->setObjectName(QString::fromLatin1(def.column));
    box->setAccessibleName(QString::fromUtf8(def.caption));
    if (def.maxLength > 0)
        box->setMaxLength(def.maxLength);
    // The width is the box's own; the height only a floor: a box keeps the
    // height its font needs, also after it takes the main window's font.
    box->setFixedWidth(def.width);
    box->setMinimumHeight(height);
    return box;
}

}
