#include "ui/MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>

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
