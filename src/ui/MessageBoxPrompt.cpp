#include "ui/MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The application title. It is not Qt's application display name, which Qt
// would add to every window title.
QString title()
{
    return QStringLiteral("Velta QuorviSTAFF 2.0");
}
}

void MessageBoxPrompt::information(const QString &text)
{
    QMessageBox::information(m_parent, title(), text);
}

void MessageBoxPrompt::warning(const QString &text)
{
    QMessageBox::warning(m_parent, title(), text);
}

void MessageBoxPrompt::error(const QString &text)
{
    QMessageBox::critical(m_parent, title(), text);
}

bool MessageBoxPrompt::askYesNo(const QString &text, Icon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title());
    box.setText(text);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Escape and the window button of the box mean "stay": nothing typed is
// lost by a box closed in passing.
Prompt::UnsavedEdit MessageBoxPrompt::askUnsavedEdit(const QString &text)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title());
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    QPushButton *save = box.addButton(QStringLiteral("บันทึก"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("ไม่บันทึก"), QMessageBox::DestructiveRole);
    QPushButton *stay = box.addButton(QStringLiteral("กลับไปแก้ไข"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedEdit::Save;
    if (box.clickedButton() == discard)
        return UnsavedEdit::Discard;
    return UnsavedEdit::Stay;
}
