// A picture of the pay-period screen as a user sees it: opened from its menu
// command in a 1366x768 main window, with a period of the demo firm shown,
// the employee picker open and the list of periods. The pictures go under
// the build folder (see ScreenShots.h).
#include "ScreenShots.h"

#include "common/ScriptedPrompt.h"
#include "payroll/screens/Tgen_pay.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

TEST(PayPeriodScreenshot, FromItsMenuCommandWithAPeriodShown)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main({30, QDate(2026, 11, 1), {}});
    auto *screen = qobject_cast<Tgen_pay *>(main.openFromMenu("สร้างตารางจ่ายเงินเดือน - ผลตอบแทน"));
    ASSERT_NE(screen, nullptr);
    screen->firstDayCalendar()->setSelectedDate(QDate(2026, 11, 1));
    screen->lastDayCalendar()->setSelectedDate(QDate(2026, 11, 30));
    prompt.answer(true);
    screen->findChild<QPushButton *>("create_all")->click();
    settleEvents();
    ASSERT_GT(screen->periodGrid()->model()->rowCount(), 0) << prompt.lastText().toStdString();
    main.shoot("tgen_pay_period");

    screen->findChild<QPushButton *>("add_one")->click();
    main.shoot("tgen_pay_picker");
    screen->findChild<QPushButton *>("picker_cancel")->click();
    screen->findChild<QPushButton *>("find_period")->click();
    main.shoot("tgen_pay_periods");
}
