// The screens of a month's attendance, through their widgets and opened
// from their menu commands in a 1366x768 main window over the demo firm's
// week (2 to 6 November 2026): the holiday calendar, a range of day tables
// being made, leave over a range, and the clock-in station from its menu.
// Each is photographed (see ScreenShots.h).
#include "ScreenShots.h"

#include "app/TMAIN_PAYROLL.h"
#include "attendance/screens/Tgen_arrive_easy.h"
#include "attendance/screens/Tworking.h"
#include "attendance/screens/WorkTableScreen.h"
#include "attendance/screens/TRef_Holiday.h"
#include "common/ScriptedPrompt.h"
#include "ui/GridView.h"
#include "data/Sql.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const DemoData::Options kDemo{60, QDate(2026, 11, 4), {}};

}

TEST(MonthScreens, HolidayCalendarFillsTheFixedDatesAndTakesTheMovingOnes)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main(kDemo);
    auto *screen = qobject_cast<TRef_Holiday *>(main.openFromMenu("mm_ref_holiday"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), "วันหยุดประจำปี");
    screen->yearBox()->setValue(2027);
    EXPECT_EQ(screen->list()->model()->rowCount(), 0);
    EXPECT_TRUE(screen->findChild<QLabel *>("count")->text().contains("ยังไม่ครบ"));
    screen->findChild<QPushButton *>("fill_fixed")->click();
    EXPECT_TRUE(prompt.lastText().contains("15 วัน")) << prompt.lastText().toStdString();
    EXPECT_EQ(screen->list()->model()->rowCount(), 15);
    EXPECT_EQ(GridView::text(screen->list(), 0, 2), "วันขึ้นปีใหม่");
    // A moving holiday, typed in.
    screen->dateBox()->setDate(QDate(2027, 2, 20));
    screen->nameBox()->setText("วันมาฆบูชา");
    screen->findChild<QPushButton *>("add")->click();
    EXPECT_EQ(screen->list()->model()->rowCount(), 16);
    EXPECT_EQ(GridView::text(screen->list(), screen->list()->currentIndex().row(), 2), "วันมาฆบูชา");
    EXPECT_EQ(GridView::text(screen->list(), screen->list()->currentIndex().row(), 1), "เสาร์");
    EXPECT_FALSE(screen->findChild<QLabel *>("count")->text().contains("ยังไม่ครบ"));
    // The same date again is refused with its message.
    prompt.clear();
    screen->findChild<QPushButton *>("add")->click();
    EXPECT_TRUE(prompt.lastText().contains("เป็นวันหยุดอยู่แล้ว")) << prompt.lastText().toStdString();
    // Saturday too is a weekly day off from now on.
    EXPECT_TRUE(screen->weekdayBox(7)->isChecked()) << "Sunday by default";
    screen->weekdayBox(6)->setChecked(true);
    screen->findChild<QPushButton *>("save_week")->click();
    EXPECT_EQ(scalar(main.folder().db(), "select week_off from person_sys"), "67");
    EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << main.fitProblems(screen).join("; ").toStdString();
    main.shoot("holiday_calendar");
}

// November 2026 from the calendar's first to the 30th: the demo week is
// skipped and counted, Sundays are left out, every other day is made; the
// progress shows the day being made.
TEST(MonthScreens, DayTablesOfARangeFromTheScreen)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main(kDemo);
    auto *screen = qobject_cast<WorkTableScreen *>(main.openFromMenu("mm_add_day_table"));
    ASSERT_NE(screen, nullptr);
    screen->calendar()->setSelectedDate(QDate(2026, 11, 1));
    screen->lastDayBox()->setDate(QDate(2026, 11, 30));
    EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << main.fitProblems(screen).join("; ").toStdString();
    prompt.answer(true);
    QString progressText;
    QTimer::singleShot(0, [&] {
        if (auto *progress = screen->findChild<QProgressDialog *>("range_progress")) {
            progressText = progress->labelText();
            main.shoot("work_day_range_progress");
            // The progress is a window of its own: its own picture too.
            saveScreenshot(progress, "work_day_range_progress_dialog");
        }
    });
    screen->findChild<QPushButton *>("create_range")->click();
    EXPECT_TRUE(progressText.contains("กำลังสร้างตารางวันที่")) << progressText.toStdString();
    const int active = scalar(main.folder().db(), "select count(*) from person where posi_status = '1'").toInt();
    // 30 days: 5 Sundays off, 5 days made already, 20 made now.
    EXPECT_TRUE(prompt.lastText().startsWith(QStringLiteral("สร้างตารางเรียบร้อยแล้ว 20 วัน จำนวน %1 รายการ").arg(20 * active)))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().contains("ข้ามวันที่มีตารางอยู่แล้ว 5 วัน : 02/11/2026")) << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().contains("วันหยุดประจำสัปดาห์ (ไม่สร้างตาราง) 5 วัน"));
    EXPECT_EQ(scalar(main.folder().db(), "select count(distinct wk_day) from work_day").toInt(), 25);
    main.shoot("work_day_range");
}

// A week of sick leave typed once on the absence page; the Sunday in it is
// not a leave day and has no row to want.
TEST(MonthScreens, LeaveOverARangeInOneEntry)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main(kDemo);
    auto *screen = qobject_cast<Tgen_arrive_easy *>(main.openFromMenu("mm_leave"));
    ASSERT_NE(screen, nullptr);
    screen->calendar()->setSelectedDate(QDate(2026, 11, 3));
    screen->findChild<QPushButton *>("show_table")->click();
    ASSERT_GT(screen->rowList()->model()->rowCount(), 0);
    screen->rowList()->setCurrentIndex(screen->rowList()->model()->index(0, 0));
    const QString perNo = GridView::text(screen->rowList(), 0, 0);
    screen->findChild<QPushButton *>("edit")->click();
    auto *status = screen->findChild<QListWidget *>("absence_status");
    status->setCurrentRow(4); // ลาป่วย
    auto *last = screen->findChild<QDateEdit *>("leave_last");
    ASSERT_TRUE(last->isEnabled());
    last->setDate(QDate(2026, 11, 6));
    EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << main.fitProblems(screen).join("; ").toStdString();
    main.shoot("leave_range_entry");
    screen->findChild<QPushButton *>("save")->click();
    EXPECT_TRUE(prompt.lastText().contains("4 วัน")) << prompt.lastText().toStdString();
    Sql q(main.folder().db(), "select wk_day from work_day where per_no = :p and fg_arrive = '4' and wk_day >= '2026-11-03' "
                              "order by wk_day");
    q.bind("p", perNo).exec();
    QStringList days;
    while (q.next())
        days << q.date(0).toString(Qt::ISODate);
    EXPECT_EQ(days, QStringList({"2026-11-03", "2026-11-04", "2026-11-05", "2026-11-06"}));

    // Half a day: the afternoon of Monday.
    screen->calendar()->setSelectedDate(QDate(2026, 11, 2));
    screen->findChild<QPushButton *>("show_table")->click();
    screen->rowList()->setCurrentIndex(screen->rowList()->model()->index(0, 0));
    screen->findChild<QPushButton *>("edit")->click();
    status->setCurrentRow(3); // ลากิจ
    screen->findChild<QRadioButton *>("leave_half_2")->setChecked(true);
    screen->findChild<QPushButton *>("save")->click();
    Sql half(main.folder().db(), "select fg_arrive, leave_half from work_day where per_no = :p and wk_day = '2026-11-02'");
    half.bind("p", GridView::text(screen->rowList(), 0, 0)).exec();
    ASSERT_TRUE(half.next());
    EXPECT_EQ(half.string(0), "3");
    EXPECT_EQ(half.integer(1), 2);
}

TEST(MonthScreens, StationFromItsMenu)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main(kDemo);
    auto *station = qobject_cast<Tworking *>(main.openFromMenu("mm_clock_in"));
    ASSERT_NE(station, nullptr);
    station->calendar()->setSelectedDate(QDate(2026, 11, 2));
    station->findChild<QPushButton *>("open_station")->click();
    EXPECT_EQ(station->pages()->currentIndex(), 1) << prompt.lastText().toStdString();
    EXPECT_TRUE(main.fitProblems(station).isEmpty()) << main.fitProblems(station).join("; ").toStdString();
    main.shoot("station_from_menu");
    prompt.answer(true);
}
