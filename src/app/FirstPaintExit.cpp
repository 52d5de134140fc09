#include "app/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void FirstPaintExit::watchIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsSet("QS_EXIT_AFTER_FIRST_PAINT"))
        qApp->installEventFilter(new FirstPaintExit(window));
}

FirstPaintExit::FirstPaintExit(QWidget *window) : QObject(window), m_window(window) {}

bool FirstPaintExit::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_window) {
        m_painted = true;
        // After the whole paint, and its flush to the screen, are done.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return false;
}
