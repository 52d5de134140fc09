// Pictures of the attendance entry (three modes) and the clock-in station
// (two modes) as a user sees them: each opened from its menu command in a
// 1366x768 main window, and the first page of an entry report. They are
// written under the build folder (build/tests/screenshots) to be looked at.
#include "ScreenShots.h"
#include "TypeText.h"

#include "app/MainMenu.h"
#include "app/TMAIN_PAYROLL.h"
#include "attendance/AttendanceStampService.h"
#include "attendance/screens/Tgen_arrive_easy.h"
#include "attendance/screens/Tworking.h"
#include "common/PasswordHash.h"
#include "common/ScriptedPrompt.h"
#include "common/report/PageModel.h"
#include "data/Sql.h"

#include <QCalendarWidget>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const DemoData::Options kDemo{40, QDate(2026, 11, 2), {}};

const MenuItemDef *menuItem(const QString &caption, const QString &screen)
{
    for (const MenuItemDef &item : MainMenu::items())
        if (item.caption == caption && item.screen == screen)
            return &item;
    return nullptr;
}

class AttendanceScreenshot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Database &db = main.folder().db();
        shownDay = DemoData::attendanceMonday(kDemo);
        Sql first(db, "select per_no from work_day where wk_day = :pday order by work_id");
        first.bind("pday", shownDay).exec();
        ASSERT_TRUE(first.next());
        perNo = first.string("per_no");
        // A few more leave days for the absence list and its report.
        Sql day(db, "select work_id from work_day where wk_day = :pday and fg_day = '0' order by work_id");
        day.bind("pday", shownDay).exec();
        QList<int> ids;
        while (day.next())
            ids << day.integer("work_id");
        ASSERT_GE(ids.size(), 12);
        const AttendanceStampService stamps(db);
        stamps.recordAbsence(ids[3], "4");
        stamps.recordAbsence(ids[7], "3");
        stamps.recordAbsence(ids[11], "8");
        Sql(db, "update person set per_pass = :ppass where per_no = :pno")
            .bind("ppass", PasswordHash::hash("1234")).bind("pno", perNo).exec();
        const QString pictures = main.folder().path() + "/picture/";
        QFile::copy(pictures + "temp.jpg", pictures + perNo + ".jpg");
    }
    void TearDown() override
    {
        prompt.answers({true, true, true});
        main.closeAll();
    }

    template<typename Screen>
    Screen *active() const
    {
        return qobject_cast<Screen *>(main.activeSubWindow()->widget());
    }
    void expectFits(QWidget *screen, const char *shot)
    {
        const QRect frame = screen->parentWidget()->geometry();
        EXPECT_TRUE(main.window().mdiArea()->rect().contains(frame)) << shot;
        EXPECT_EQ(cutOffWidgets(screen), QStringList()) << shot;
        main.shoot(shot);
    }

    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main{kDemo};
    QString perNo;
    QDate shownDay;
};

}

TEST_F(AttendanceScreenshot, EntryInEachModeFromItsMenuCommandAndItsReport)
{
    const std::pair<const char *, const char *> commands[] = {
        {"mm_in", "arrive_entry_in"}, {"mm_out", "arrive_entry_out"}, {"mm_leave", "arrive_entry_leave"}};
    for (const auto &[action, shot] : commands) {
        auto *screen = qobject_cast<Tgen_arrive_easy *>(main.openFromMenu(action));
        ASSERT_NE(screen, nullptr) << action;
        screen->calendar()->setSelectedDate(shownDay);
        screen->findChild<QPushButton *>("show_table")->click();
        screen->rowList()->setCurrentIndex(screen->rowList()->model()->index(3, 0));
        emit screen->rowList()->clicked(screen->rowList()->model()->index(3, 0));
        screen->findChild<QPushButton *>("edit")->click();
        settleEvents();
        expectFits(screen, shot);
        EXPECT_FALSE(saveReport(screen->report(), QString(shot) + "_report").isEmpty());
        main.closeAll();
    }
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(AttendanceScreenshot, StationInEachModeFromItsMenuCommand)
{
    const std::pair<const char *, const char *> commands[] = {{"เข้างาน", "station_in"}, {"เลิกงาน", "station_out"}};
    for (const auto &[caption, shot] : commands) {
        const MenuItemDef *item = menuItem(QString::fromUtf8(caption), "Tworking");
        ASSERT_NE(item, nullptr) << caption;
        main.window().run(*item);
        settleEvents();
        auto *station = active<Tworking>();
        ASSERT_NE(station, nullptr) << caption;
        main.shoot(QString(shot) + "_setup");
        const QDate day = shownDay;
        station->setClock([day] { return QDateTime(day, QTime(7, 58, 12)); });
        station->calendar()->setSelectedDate(shownDay);
        station->findChild<QPushButton *>("open_station")->click();
        auto *number = station->findChild<QLineEdit *>("per_no");
        typeText(number, perNo);
        QTest::keyClick(number, Qt::Key_Return);
        auto *password = station->findChild<QLineEdit *>("password");
        typeText(password, "1234");
        QTest::keyClick(password, Qt::Key_Return);
        settleEvents();
        expectFits(station, shot);
        EXPECT_TRUE(station->isEditing()) << prompt.lastText().toStdString();
        prompt.answer(true);
        main.closeAll();
    }
    EXPECT_TRUE(prompt.texts().filter("ไม่ถูกต้อง").isEmpty()) << prompt.texts().join("|").toStdString();
}
