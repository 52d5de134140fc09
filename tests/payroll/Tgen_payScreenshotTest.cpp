// A screenshot of the pay-period screen for looking at it as a user would:
// opened from its menu command in a 1366x768 main window, with a period of
// the demo firm shown and the employee picker open. Not part of the normal
// run:
//   QT_QPA_PLATFORM=offscreen build/tests/test_payroll --gtest_also_run_disabled_tests
//     --gtest_filter='*PayPeriodScreenshot*'
// Pictures go to QS_SHOT_DIR (default: the working folder, build/tests under ctest).
#include "TestDataFolder.h"

#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "data/DemoData.h"
#include "payroll/Tgen_pay.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString shotPath(const QString &name)
{
    return qEnvironmentVariable("QS_SHOT_DIR", QDir::currentPath()) + "/" + name + ".png";
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

}

TEST(PayPeriodScreenshot, DISABLED_FromItsMenuCommandWithAPeriodShown)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {30, QDate(2026, 11, 1), {}});
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(0);
    settle();
    QAction *command = w.action("สร้างตารางจ่ายเงินเดือน - ผลตอบแทน");
    ASSERT_TRUE(command);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    settle();
    auto *screen = qobject_cast<Tgen_pay *>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_TRUE(screen);
    screen->firstDayCalendar()->setSelectedDate(QDate(2026, 11, 1));
    screen->lastDayCalendar()->setSelectedDate(QDate(2026, 11, 30));
    prompt.answer(true);
    screen->findChild<QPushButton *>("create_all")->click();
    settle();
    ASSERT_GT(screen->periodGrid()->rowCount(), 0) << prompt.lastText().toStdString();
    w.grab().save(shotPath("tgen_pay_period"));

    screen->findChild<QPushButton *>("add_one")->click();
    settle();
    w.grab().save(shotPath("tgen_pay_picker"));
    screen->findChild<QPushButton *>("picker_cancel")->click();
    screen->findChild<QPushButton *>("find_period")->click();
    settle();
    w.grab().save(shotPath("tgen_pay_periods"));
}
