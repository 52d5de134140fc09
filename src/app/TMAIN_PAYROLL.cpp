#include "app/TMAIN_PAYROLL.h"

#include "app/services/AccountService.h"
#include "app/MenuAccess.h"
#include "app/StationLeaveLogin.h"
#include "attendance/screens/Tworking.h"
#include "common/PasswordHash.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "app/FirstPaintHook.h"
#include "app/ScreenRegistry.h"
#include "app/SubWindowFit.h"
#include "app/TAboutMe.h"
#include "app/Tpassword_payroll.h"
#include "common/Prompt.h"
#include "ui/HelpVideo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

const char *MakerWebSite = "https://www.velta-quorvistaff.co.th";

}

TMAIN_PAYROLL::TMAIN_PAYROLL(const QString &workingFolder, QWidget *parent)
    : TMAIN_PAYROLL(workingFolder, Loading::Now, {}, parent)
{
}

TMAIN_PAYROLL::TMAIN_PAYROLL(const QString &workingFolder, Loading loading, std::function<void()> afterLoading,
                             QWidget *parent)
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
    // No rights until someone logs in.
    applyLevel(MenuAccess::AtStart);
    if (loading == Loading::Now) {
        loadStartUp();
        return;
    }
    FirstPaintHook::after(this, [this, afterLoading] {
        loadStartUp();
        if (afterLoading)
            afterLoading();
    });
}

void TMAIN_PAYROLL::loadStartUp()
{
    m_startUp = StartUp::load(m_shared, m_workingFolder);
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
    // One login window at a time: a second would keep the account panel of
    // whoever logged in there while another user logs in here.
    if (screenClass == QLatin1String("Tpassword_payroll"))
        for (QMdiSubWindow *w : m_mdi->subWindowList())
            if (auto *login = qobject_cast<Tpassword_payroll *>(w->widget())) {
                m_mdi->setActiveSubWindow(w);
                return login;
            }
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

// Rights follow the login at every moment: a screen opened with the rights
// of the user before keeps none of them. Every screen but the login window
// itself is closed at once, without the questions a screen may ask when the
// user closes it: the user who could answer them has just left.
void TMAIN_PAYROLL::applyLevel(int column)
{
    MenuAccess::apply(menuBar(), MenuAccess::Column(column));
    // The screen goes at once (its window follows it, see showScreen).
    for (QMdiSubWindow *w : m_mdi->subWindowList())
        if (QWidget *screen = w->widget(); screen && !qobject_cast<Tpassword_payroll *>(screen))
            delete screen;
}

void TMAIN_PAYROLL::openLoginAtStart()
{
    if (m_startUp == StartUp::Result::Loaded)
        openScreen(QStringLiteral("Tpassword_payroll"));
}

Tworking *TMAIN_PAYROLL::startStation()
{
    if (m_startUp != StartUp::Result::Loaded)
        return nullptr;
    m_shared.gClockMode = 1;
    auto *station = qobject_cast<Tworking *>(openScreen(QStringLiteral("Tworking")));
    if (!station)
        return nullptr;
    menuBar()->hide();
    station->setLeaveGuard([this] { return stationMayClose(); });
    if (QWidget *window = station->parentWidget())
        window->showMaximized();
    return station;
}

bool TMAIN_PAYROLL::stationMayClose()
{
    std::optional<std::pair<QString, QString>> login =
        m_stationLogin ? m_stationLogin() : StationLeaveLogin::ask(this);
    if (!login)
        return false;
    AccountService::LoginResult result{AccountService::Outcome::Empty, {}, 0};
    try {
        auto db = Database::open(m_shared.gDataPath, QStringLiteral("d_station_leave"));
        result = AccountService(*db).login(login->first, login->second);
    } catch (const DbError &e) {
        PasswordHash::wipe(login->second);
        Prompt::current().error(e.message());
        return false;
    }
    PasswordHash::wipe(login->second);
    if (result.outcome == AccountService::Outcome::Waiting || (result.waitSeconds > 0)) {
        Prompt::current().warning(
            QStringLiteral("ใส่รหัสผ่านผิดหลายครั้ง กรุณารอ %1 วินาที แล้วลองใหม่").arg(result.waitSeconds));
        return false;
    }
    if (result.outcome != AccountService::Outcome::Success) {
        Prompt::current().warning(QStringLiteral("รหัสผู้ใช้งาน หรือ รหัสผ่าน ไม่ถูกต้อง ..."));
        return false;
    }
    const int level = result.account.level;
    if (level != 1 && level != 2) {
        Prompt::current().warning(StationLeaveLogin::levelRefusal(level));
        return false;
    }
    // The one who let the station go is logged in from here on.
    m_shared.gLoginLevel = level;
    m_shared.gLoginName = result.account.usrname;
    m_shared.gUserLevel = QString::number(level);
    menuBar()->show();
    QTimer::singleShot(0, this, [this, level] { applyLevel(MenuAccess::columnFor(level)); });
    return true;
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
