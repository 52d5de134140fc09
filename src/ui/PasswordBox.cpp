#include "ui/PasswordBox.h"

#include <QProxyStyle>

namespace {

class XPasswordStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return 'x';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}

PasswordBox::PasswordBox(QWidget *parent) : QLineEdit(parent)
{
    auto *style = new XPasswordStyle;
    style->setParent(this);
    setStyle(style);
    setEchoMode(QLineEdit::Password);
}
