#include "app/TMAIN_PAYROLL.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/ThaiFonts.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuorviSTAFF"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velta QuorviSTAFF 2.0"));
    ThaiFonts::install();
    MessageBoxPrompt prompt;
    Prompt::install(&prompt);
    TMAIN_PAYROLL window(QDir::currentPath());
    window.showMaximized();
    window.openLoginAtStart();
    const int code = app.exec();
    Prompt::install(nullptr);
    return code;
}
