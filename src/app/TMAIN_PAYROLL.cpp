#include "app/TMAIN_PAYROLL.h"

#include "app/MenuAccess.h"
#include "app/ScreenRegistry.h"
#include "app/SubWindowFit.h"
#include "app/TAboutMe.h"
#include "common/Prompt.h"
#include "ui/HelpVideo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QUrl>
#include <algorithm>

namespace {

const char *MakerWebSite = "https://www.velta-quorvistaff.co.th";

}

TMAIN_PAYROLL::TMAIN_PAYROLL(const QString &workingFolder, QWidget *parent)
    : QMainWindow(parent), m_workingFolder(workingFolder)
{
    setWindowTitle(QStringLiteral(" Velta QuorviSTAFF 2.02 < โปรแกรมบริหารงานบุคคล >"));
    QFont thai = font(); // the desktop's size, in the program's Thai face
    thai.setFamily(QStringLiteral("CordiaUPC"));
    setFont(thai);
    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(Qt::black);
    setCentralWidget(m_mdi);
    buildMenu();
    m_startUp = StartUp::load(m_shared, workingFolder);
    // No rights until someone logs in.
    applyLevel(MenuAccess::AtStart);
}

void TMAIN_PAYROLL::buildMenu()
{
    QList<QMenu *> stack;
    for (const MenuItemDef &item : MainMenu::items()) {
        QMenu *current = stack.isEmpty() ? nullptr : stack.last();
        switch (item.kind) {
        case MenuItemDef::Kind::Menu: {
            QMenu *menu = current ? current->addMenu(item.caption) : menuBar()->addMenu(item.caption);
            menu->setObjectName(item.name);
            menu->setFont(font()); // pop-ups are windows of their own and do not inherit it
            menu->menuAction()->setObjectName(item.name);
            if (item.hidden) {
                menu->menuAction()->setVisible(false);
                menu->menuAction()->setEnabled(false);
            }
            stack.append(menu);
            break;
        }
        case MenuItemDef::Kind::EndMenu: stack.removeLast(); break;
        case MenuItemDef::Kind::Separator: {
            QAction *s = current->addSeparator();
            s->setVisible(!item.hidden);
            break;
        }
        case MenuItemDef::Kind::Command: {
            QAction *a = current ? current->addAction(item.caption) : menuBar()->addAction(item.caption);
            a->setObjectName(item.name);
            if (item.special == MenuItemDef::Special::PictureItem)
                a->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
            if (item.special == MenuItemDef::Special::CannotReadThai)
                a->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
            const bool unavailable = !item.screen.isEmpty() && !ScreenRegistry::has(item.screen);
            a->setProperty(MenuAccess::UnavailableProperty, unavailable);
            a->setVisible(!item.hidden);
            a->setEnabled(!item.hidden && !unavailable);
            connect(a, &QAction::triggered, this, [this, &item] { run(item); });
            break;
        }
        }
    }
}

void TMAIN_PAYROLL::run(const MenuItemDef &item)
{
    if (item.setMode)
        item.setMode(m_shared);
    if (!item.screen.isEmpty()) {
        openScreen(item.screen);
        return;
    }
    if (!item.document.isEmpty()) {
        HelpVideo::open(item.document);
        return;
    }
    switch (item.special) {
    case MenuItemDef::Special::About: {
        // A single border and no caption buttons: the picture closes it.
        QMdiSubWindow *box = showScreen(new TAboutMe);
        box->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        box->show();
        break;
    }
    case MenuItemDef::Special::Quit: close(); break;
    case MenuItemDef::Special::CannotReadThai:
        Prompt::current().information(
            QStringLiteral("หากอ่านภาษาไทยไม่ได้ โปรดดูวิธีแก้ไขในเมนู Help หรือที่เว็บไซต์ของผู้ผลิต"));
        break;
    case MenuItemDef::Special::WebSite: QDesktopServices::openUrl(QUrl(QString::fromLatin1(MakerWebSite))); break;
    default: break;
    }
}

QWidget *TMAIN_PAYROLL::openScreen(const QString &screenClass)
{
    ScreenContext context{m_shared, [this](MenuAccess::Column c) { applyLevel(c); },
                          [this](const QString &other) { openScreen(other); }};
    QWidget *screen = ScreenRegistry::create(screenClass, context);
    if (screen)
        showScreen(screen);
    return screen;
}

// A screen places itself (its own position) and frees itself on close; its
// sub-window goes with it. The window is as large as the screen asked for
// and its content needs, within the working area.
QMdiSubWindow *TMAIN_PAYROLL::showScreen(QWidget *screen)
{
    const QPoint position = screen->pos();
    const QSize requested = SubWindowFit::requestedSize(screen);
    QMdiSubWindow *window = m_mdi->addSubWindow(screen);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &QObject::destroyed, window, &QWidget::close);
    window->move(position);
    window->show();
    SubWindowFit::fit(window, requested, m_mdi);
    return window;
}

void TMAIN_PAYROLL::applyLevel(int column)
{
    MenuAccess::apply(menuBar(), MenuAccess::Column(column));
}

void TMAIN_PAYROLL::openLoginAtStart()
{
    if (m_startUp == StartUp::Result::Loaded)
        openScreen(QStringLiteral("Tpassword_payroll"));
}

QAction *TMAIN_PAYROLL::action(const QString &caption) const
{
    for (QAction *a : menuBar()->findChildren<QAction *>())
        if (a->text() == caption)
            return a;
    return nullptr;
}

QAction *TMAIN_PAYROLL::actionNamed(const QString &objectName) const
{
    for (QAction *a : menuBar()->findChildren<QAction *>())
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

// A screen that stays open (its operator chose to go on with an edit)
// keeps the program open too.
void TMAIN_PAYROLL::closeEvent(QCloseEvent *event)
{
    m_mdi->closeAllSubWindows();
    const QList<QMdiSubWindow *> open = m_mdi->subWindowList();
    if (std::any_of(open.begin(), open.end(), [](QMdiSubWindow *w) { return w->isVisible(); })) {
        event->ignore();
        return;
    }
    Prompt::current().information(QStringLiteral("วันนี้คุณ.. สำรองข้อมูล หรือยัง...\r\rอ่านวิธีสำรองข้อมูลได้ที่ Help"));
    event->accept();
}
