#include "app/services/ApplicationSetUp.h"
#include "app/DemoFolderOffer.h"
#include "app/FirstPaintExit.h"
#include "app/TMAIN_PAYROLL.h"
#include "common/FileModes.h"
#include "ui/MessageBoxPrompt.h"
#include "ui/PreloadedIconStyle.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    // Before anything is made: pay and personal data are for their owner.
    FileModes::usePrivateModes();
    QApplication app(argc, argv);
    QApplication::setStyle(new PreloadedIconStyle);
    ApplicationSetUp::apply();
    MessageBoxPrompt prompt;
    Prompt::install(&prompt);
    DemoFolderOffer demo(QDir::currentPath(), DemoFolderOffer::defaultDemoFolder());
    if (demo.applies())
        demo.offer();
    // The window appears first; the data folder is read, and the login or the
    // station opened, right after its first paint.
    TMAIN_PAYROLL *mainWindow = nullptr;
    TMAIN_PAYROLL window(QDir::currentPath(), TMAIN_PAYROLL::Loading::AfterFirstPaint, [&mainWindow] {
        // A PC at the door starts straight into the clock-in station.
        if (!QApplication::arguments().contains(QStringLiteral("--station")) || !mainWindow->startStation())
            mainWindow->openLoginAtStart();
    });
    mainWindow = &window;
    FirstPaintExit::watchIfAsked(&window);
    window.showMaximized();
    const int code = app.exec();
    Prompt::install(nullptr);
    return code;
}
