#pragma once

#include <QPlainTextEdit>

// A multi-line text box that holds at most a given number of characters:
// typing or pasting beyond it is cut there, as a line box's length limit
// does.
class TextAreaBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    TextAreaBox(const char *objectName, const QString &caption, int maxLength, QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }
    QString text() const { return toPlainText(); }
    void setText(const QString &text);

private:
    void cutToLimit();

    int m_maxLength;
};
