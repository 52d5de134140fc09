#include "app/ApplicationSetUp.h"
#include "app/FirstPaintExit.h"
#include "app/TMAIN_PAYROLL.h"
#include "ui/MessageBoxPrompt.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplicationSetUp::apply();
    MessageBoxPrompt prompt;
    Prompt::install(&prompt);
    TMAIN_PAYROLL window(QDir::currentPath());
    FirstPaintExit::watchIfAsked(&window);
    window.showMaximized();
    window.openLoginAtStart();
    const int code = app.exec();
    Prompt::install(nullptr);
    return code;
}
