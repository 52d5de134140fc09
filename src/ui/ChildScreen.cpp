#include "ui/ChildScreen.h"

#include "common/Prompt.h"
#include "ui/EnterPressesButton.h"

#include <QEvent>
#include <QMdiSubWindow>

ChildScreen::ChildScreen(const QString &dataFolder, const QString &alias, QWidget *parent)
    : QWidget(parent), m_dataFolder(dataFolder)
{
    setAttribute(Qt::WA_DeleteOnClose);
    EnterPressesButton::install(this);
    try {
        m_db = Database::open(dataFolder, alias);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

ChildScreen::~ChildScreen() = default;

void ChildScreen::activate()
{
    if (!m_activated) {
        m_activated = true;
        firstActivation();
    } else {
        reactivated();
    }
}

bool ChildScreen::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate || (event->type() == QEvent::Show && !m_activated))
        activate();
    // Inside the main window a screen's own window is activated without a
    // window-activation event of its own: follow the sub-window instead.
    if (event->type() == QEvent::ParentChange)
        if (auto *window = qobject_cast<QMdiSubWindow *>(parentWidget()))
            connect(window, &QMdiSubWindow::aboutToActivate, this, &ChildScreen::activate, Qt::UniqueConnection);
    return handled;
}
