#pragma once

#include "app/MainMenu.h"
#include "common/Shared.h"
#include "app/StartUp.h"

#include <QMainWindow>
#include <functional>
#include <optional>
#include <utility>

class QMdiArea;
class QMdiSubWindow;
class Tworking;

// The main window: a multiple-document area on a black background and the
// menu bar, the only way into the screens.
class TMAIN_PAYROLL : public QMainWindow
{
    Q_OBJECT
public:
    // When the data folder is read: at once, or once the window has been
    // painted for the first time, so that the program's window appears
    // without waiting for the database; `afterLoading` then runs (the login
    // or the station). Before that the start-up result is NotYet.
    enum class Loading { Now, AfterFirstPaint };
    explicit TMAIN_PAYROLL(const QString &workingFolder, QWidget *parent = nullptr);
    TMAIN_PAYROLL(const QString &workingFolder, Loading loading, std::function<void()> afterLoading = {},
                  QWidget *parent = nullptr);

    Shared &shared() { return m_shared; }
    StartUp::Result startUpResult() const { return m_startUp; }
    QMdiArea *mdiArea() const { return m_mdi; }
    // The menu command with this caption (the first, in menu order).
    QAction *action(const QString &caption) const;
    QAction *actionNamed(const QString &objectName) const;

    // Runs a menu command as a click would.
    void run(const MenuItemDef &item);
    // Opens a new instance of a screen inside the main window.
    QWidget *openScreen(const QString &screenClass);
    QMdiSubWindow *showScreen(QWidget *screen);

    void applyLevel(int column);
    // The program starts with no rights: once the window is shown, the login
    // screen opens (when the data folder could be read).
    void openLoginAtStart();
    // The clock-in station at the door (quorvistaff --station): the station
    // of clock-in mode fills the window, the menu bar is hidden, and only
    // the login of a level-1 or level-2 account leaves it (that user is then
    // logged in, with the menu). Null when the data folder could not be read.
    Tworking *startStation();
    // The login asked before the station may close; tests give their own.
    using StationLogin = std::function<std::optional<std::pair<QString, QString>>()>;
    void setStationLogin(StationLogin ask) { m_stationLogin = std::move(ask); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void loadStartUp();
    bool stationMayClose();

    Shared m_shared;
    StartUp::Result m_startUp = StartUp::Result::NotYet;
    QMdiArea *m_mdi = nullptr;
    QString m_workingFolder;
    StationLogin m_stationLogin;
};
