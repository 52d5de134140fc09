#include "ui/ChildScreen.h"

#include "common/Prompt.h"
#include "ui/EnterPressesButton.h"

#include <QCloseEvent>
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

// The stamp is taken before the screen reads, so a write that lands while it
// reads shows as a change on the next activation rather than being missed.
void ChildScreen::activate()
{
    if (!m_activated) {
        m_activated = true;
        dataMayHaveChanged();
        firstActivation();
    } else if (dataMayHaveChanged()) {
        reactivated();
    }
}

bool ChildScreen::dataMayHaveChanged()
{
    const QVariant now = m_db ? m_db->changeStamp() : QVariant();
    const bool changed = now.isNull() || m_stamp.isNull() || now != m_stamp;
    m_stamp = now;
    return changed;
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

QString ChildScreen::unsavedEditQuestion()
{
    return QStringLiteral("ข้อมูลที่กำลังแก้ไขยังไม่ได้บันทึก ต้องการบันทึกก่อนปิดหน้าจอหรือไม่ ?");
}

bool ChildScreen::mayClose()
{
    if (!m_editHooks.editing || !m_editHooks.editing())
        return true;
    switch (Prompt::current().askUnsavedEdit(unsavedEditQuestion())) {
    case Prompt::UnsavedEdit::Save:
        m_editHooks.save();
        return !m_editHooks.editing(); // a refused save keeps the screen and what was typed
    case Prompt::UnsavedEdit::Discard:
        m_editHooks.discard();
        return true;
    case Prompt::UnsavedEdit::Stay:
        break;
    }
    return false;
}

void ChildScreen::closeEvent(QCloseEvent *event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
