#include "app/FirstPaintExit.h"

#include "app/FirstPaintHook.h"

#include <QCoreApplication>

namespace FirstPaintExit {

void watchIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsSet("QS_EXIT_AFTER_FIRST_PAINT"))
        // The loop ends once this paint and its flush to the screen are done,
        // before anything the paint queued (what the program does after its
        // window appeared). A paint before the loop runs (exit then does
        // nothing) ends it as soon as it starts.
        FirstPaintHook::after(
            window,
            [] {
                QCoreApplication::exit(0);
                QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            },
            FirstPaintHook::Run::AsItBegins);
}

}
