#include "ui/EnterPressesButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// Marks the screens whose buttons take Enter.
const char *const kScreenProperty = "qsEnterPressesButtons";

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QAbstractButton *pushLikeButton(QObject *object)
{
    if (auto *push = qobject_cast<QPushButton *>(object))
        return push;
    if (auto *tool = qobject_cast<QToolButton *>(object))
        return tool;
    return nullptr;
}

// Within its own window only: a dialog that a screen opens keeps the
// dialog's own Enter rules (its default button).
bool onMarkedScreen(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->property(kScreenProperty).toBool())
            return true;
    return false;
}

}

// One filter for the whole program, seeing every key press at the widget it
// is sent to; it acts only on the buttons of marked screens.
void EnterPressesButton::install(QWidget *screen)
{
    static EnterPressesButton *filter = nullptr;
    if (!filter) {
        filter = new EnterPressesButton(qApp);
        qApp->installEventFilter(filter);
    }
    screen->setProperty(kScreenProperty, true);
}

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    QAbstractButton *button = pushLikeButton(watched);
    if (!button || !isEnter(static_cast<QKeyEvent *>(event)) || !button->isEnabled() || !onMarkedScreen(button))
        return false;
    // A held key presses once: a save must not run again with every repeat.
    if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
        button->click();
    return true;
}
