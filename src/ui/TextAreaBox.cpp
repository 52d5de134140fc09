#include "ui/TextAreaBox.h"

#include <QTextCursor>

TextAreaBox::TextAreaBox(const char *objectName, const QString &caption, int maxLength, QWidget *parent)
    : QPlainTextEdit(parent), m_maxLength(maxLength)
{
    setObjectName(QString::fromLatin1(objectName));
    setAccessibleName(caption);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &TextAreaBox::cutToLimit);
}

void TextAreaBox::setText(const QString &text)
{
    setPlainText(text);
}

void TextAreaBox::cutToLimit()
{
    const QString text = toPlainText();
    if (text.size() <= m_maxLength)
        return;
    QTextCursor cursor = textCursor();
    const int position = std::min(int(cursor.position()), m_maxLength);
    setPlainText(text.left(m_maxLength));
    cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}
