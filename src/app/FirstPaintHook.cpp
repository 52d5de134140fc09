#include "app/FirstPaintHook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void FirstPaintHook::after(QWidget *window, std::function<void()> then, Run run)
{
    qApp->installEventFilter(new FirstPaintHook(window, std::move(then), run));
}

FirstPaintHook::FirstPaintHook(QWidget *window, std::function<void()> then, Run run)
    : QObject(window), m_window(window), m_then(std::move(then)), m_run(run)
{
}

bool FirstPaintHook::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_window) {
        m_painted = true;
        qApp->removeEventFilter(this);
        if (m_run == Run::AsItBegins)
            m_then();
        else
            QTimer::singleShot(0, this, m_then);
    }
    return false;
}
