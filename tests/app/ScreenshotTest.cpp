// Screenshots for looking at the screens as a user would. Not part of the
// normal run: xvfb-run build/tests/test_app --gtest_also_run_disabled_tests
//   --gtest_filter='*Screenshot*'  (with QT_QPA_PLATFORM=xcb); pictures go to
// QS_SHOT_DIR (default /tmp).
#include "TestDataFolder.h"

#include "app/TMAIN_PAYROLL.h"
#include "app/Tpassword_payroll.h"
#include "common/ScriptedPrompt.h"
#include "data/DemoData.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString shotPath(const QString &name)
{
    const QString dir = qEnvironmentVariable("QS_SHOT_DIR", "/tmp");
    return dir + "/" + name + ".png";
}

void settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

}

TEST(Screenshot, DISABLED_MainWindowWithThaiMenuOpen)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {});
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(0); // level 1 column
    w.openScreen("Tpassword_payroll");
    settle();
    QMenu *menu = w.findChild<QMenu *>("mm_per");
    auto under = [&w](QMenu *m) { return w.menuBar()->mapToGlobal(w.menuBar()->actionGeometry(m->menuAction()).bottomLeft()); };
    menu->popup(under(menu));
    settle();
    QApplication::primaryScreen()->grabWindow(0).save(shotPath("main_window"));
    menu->hide();
    for (const char *name : {"mm_ref", "mm_pay"}) {
        QMenu *m = w.findChild<QMenu *>(name);
        m->popup(under(m));
        settle();
        QApplication::primaryScreen()->grabWindow(0).save(shotPath(QString("main_window_") + name));
        m->hide();
    }
}

TEST(Screenshot, DISABLED_ScreensInsideTheMainWindow)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {});
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(0);
    for (const char *screen : {"TRef_Nation", "TRef_Posi", "TRef_Office", "TRef_Sys_Payroll"}) {
        w.openScreen(screen);
        settle();
        QApplication::primaryScreen()->grabWindow(0).save(shotPath(QString("mdi_") + screen));
        w.mdiArea()->closeAllSubWindows();
        settle();
    }
    auto *login = static_cast<Tpassword_payroll *>(w.openScreen("Tpassword_payroll"));
    settle();
    login->loginName()->setText("admin");
    login->password()->setText("admin");
    login->loginButton()->click();
    settle();
    QApplication::primaryScreen()->grabWindow(0).save(shotPath("mdi_Tpassword_payroll"));
    w.mdiArea()->closeAllSubWindows();
    settle();
    w.action("เกี่ยวกับโปรแกรม")->trigger();
    settle();
    QApplication::primaryScreen()->grabWindow(0).save(shotPath("mdi_TAboutMe"));
}
