// Pictures of the attendance entry (three modes) and the clock-in station
// (two modes) as a user sees them: each opened from its menu command in a
// 1366x768 main window, and the first page of an entry report. They are
// written under the build folder (build/tests/screenshots) to be looked at.
#include "ScreenShots.h"
#include "TestDataFolder.h"
#include "TypeText.h"

#include "app/MainMenu.h"
#include "app/MenuAccess.h"
#include "app/TMAIN_PAYROLL.h"
#include "attendance/AttendanceStampService.h"
#include "attendance/Tgen_arrive_easy.h"
#include "attendance/Tworking.h"
#include "common/PasswordHash.h"
#include "common/ScriptedPrompt.h"
#include "common/report/ReportPainter.h"
#include "data/DemoData.h"
#include "data/Sql.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {


QString shotFolder()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

void savePage(const PageModel &pages, const QString &name)
{
    const QString pdf = shotFolder() + "/" + name + ".pdf";
    ASSERT_TRUE(ReportPainter(pages).savePdf(pdf));
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf, shotFolder() + "/" + name});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        GTEST_SKIP() << "pdftoppm is not available";
}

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
        const DemoData::Options options{40, QDate(2026, 11, 2), {}};
        DemoData::fill(folder.db(), options);
        shownDay = DemoData::attendanceMonday(options);
        Sql first(folder.db(), "select per_no from work_day where wk_day = :pday order by work_id");
        first.bind("pday", shownDay).exec();
        ASSERT_TRUE(first.next());
        perNo = first.string("per_no");
        // A few more leave days for the absence list and its report.
        Sql day(folder.db(), "select work_id from work_day where wk_day = :pday and fg_day = '0' order by work_id");
        day.bind("pday", shownDay).exec();
        QList<int> ids;
        while (day.next())
            ids << day.integer("work_id");
        ASSERT_GE(ids.size(), 12);
        const AttendanceStampService stamps(folder.db());
        stamps.recordAbsence(ids[3], "4");
        stamps.recordAbsence(ids[7], "3");
        stamps.recordAbsence(ids[11], "8");
        Sql(folder.db(), "update person set per_pass = :ppass where per_no = :pno")
            .bind("ppass", PasswordHash::hash("1234")).bind("pno", perNo).exec();
        QFile::copy(folder.path() + "/picture/temp.jpg", folder.path() + "/picture/" + perNo + ".jpg");
        folder.writeAppPath(work.path());
        window = std::make_unique<TMAIN_PAYROLL>(work.path());
        window->resize(1366, 768);
        window->show();
        window->applyLevel(MenuAccess::Level1);
    }
    void TearDown() override
    {
        if (!window)
            return;
        prompt.answers({true, true, true});
        window->mdiArea()->closeAllSubWindows();
        settle();
    }

    template<typename Screen>
    Screen *active() const
    {
        return qobject_cast<Screen *>(window->mdiArea()->activeSubWindow()->widget());
    }
    void expectFits(QWidget *screen, const char *shot)
    {
        const QRect frame = screen->parentWidget()->geometry();
        EXPECT_TRUE(window->mdiArea()->rect().contains(frame)) << shot;
        EXPECT_EQ(cutOffWidgets(screen), QStringList()) << shot;
        EXPECT_TRUE(window->grab().save(shotFolder() + "/" + shot + ".png"));
    }

    TestDataFolder folder;
    QTemporaryDir work;
    ScopedScriptedPrompt prompt;
    std::unique_ptr<TMAIN_PAYROLL> window;
    QString perNo;
    QDate shownDay;
};

}

TEST_F(AttendanceScreenshot, EntryInEachModeFromItsMenuCommandAndItsReport)
{
    const std::pair<const char *, const char *> commands[] = {
        {"mm_in", "arrive_entry_in"}, {"mm_out", "arrive_entry_out"}, {"mm_leave", "arrive_entry_leave"}};
    for (const auto &[action, shot] : commands) {
        QAction *a = window->actionNamed(action);
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
        settle();
        auto *screen = active<Tgen_arrive_easy>();
        ASSERT_NE(screen, nullptr) << action;
        screen->calendar()->setSelectedDate(shownDay);
        screen->findChild<QPushButton *>("show_table")->click();
        screen->rowList()->setCurrentCell(3, 0);
        emit screen->rowList()->cellClicked(3, 0);
        screen->findChild<QPushButton *>("edit")->click();
        settle();
        expectFits(screen, shot);
        savePage(screen->report(), QString(shot) + "_report");
        window->mdiArea()->closeAllSubWindows();
        settle();
    }
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(AttendanceScreenshot, StationInEachModeFromItsMenuCommand)
{
    const std::pair<const char *, const char *> commands[] = {{"เข้างาน", "station_in"}, {"เลิกงาน", "station_out"}};
    for (const auto &[caption, shot] : commands) {
        const MenuItemDef *item = menuItem(QString::fromUtf8(caption), "Tworking");
        ASSERT_NE(item, nullptr) << caption;
        window->run(*item);
        settle();
        auto *station = active<Tworking>();
        ASSERT_NE(station, nullptr) << caption;
        EXPECT_TRUE(window->grab().save(shotFolder() + "/" + shot + "_setup.png"));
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
        settle();
        expectFits(station, shot);
        EXPECT_TRUE(station->isEditing()) << prompt.lastText().toStdString();
        prompt.answer(true);
        window->mdiArea()->closeAllSubWindows();
        settle();
    }
    EXPECT_TRUE(prompt.texts().filter("ไม่ถูกต้อง").isEmpty()) << prompt.texts().join("|").toStdString();
}
