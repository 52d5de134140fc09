// Screenshots of the position history for looking at it as a user would.
// Not part of the normal run:
//   QT_QPA_PLATFORM=offscreen build/tests/test_personnel --gtest_also_run_disabled_tests
//     --gtest_filter='*PosiHisScreenshot*'
// Pictures go to QS_SHOT_DIR (default /tmp).
#include "TestDataFolder.h"

#include "ui/Shared.h"
#include "common/ScriptedPrompt.h"
#include "data/DemoData.h"
#include "personnel/EmployeeSelector.h"
#include "personnel/TRef_Posi_His.h"
#include "personnel/VacantPositionPicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString shotPath(const QString &name)
{
    return qEnvironmentVariable("QS_SHOT_DIR", "/tmp") + "/" + name + ".png";
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

}

TEST(PosiHisScreenshot, DISABLED_ScreenInA1366x768Window)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {12, QDate(2026, 11, 1), {}});
    Shared shared;
    shared.gDataPath = folder.path() + "/";
    shared.gCurrentPerNo = scalar(folder.db(), "select posi_person from posi_his order by posi_person limit 1");
    ScopedScriptedPrompt prompt;

    // The main window's working area at 1366x768: less its title, menu and the task bar.
    QMdiArea area;
    area.resize(1366, 768 - 90);
    auto *screen = new TRef_Posi_His(shared);
    QMdiSubWindow *sub = area.addSubWindow(screen);
    sub->resize(screen->size() + QSize(0, 30));
    area.show();
    sub->move(2, 2);
    screen->show();
    settle();
    QTest::keyClick(screen->selector()->searchBox(), Qt::Key_Return);
    screen->findChild<QAbstractButton *>("nav_last")->click();
    settle();
    area.grab().save(shotPath("posihis_mdi"));
    screen->grab().save(shotPath("posihis_screen"));

    screen->findChild<QPushButton *>("add")->click();
    screen->findChild<QAbstractButton *>("pick_position")->click();
    settle();
    screen->grab().save(shotPath("posihis_picker"));
    screen->findChild<QPushButton *>("cancel")->click();

    screen->selector()->listButton()->click();
    settle();
    screen->grab().save(shotPath("posihis_list"));
    screen->selector()->listBackButton()->click();
    screen->findChild<QPushButton *>("table")->click();
    settle();
    screen->grab().save(shotPath("posihis_table"));
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}
