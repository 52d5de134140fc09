// Pictures of the two work tables as a user sees them: each opened from its
// menu command in a 1366x768 main window, and the first page of each
// sign-in sheet. They are written under the build folder
// (build/tests/screenshots) to be looked at.
#include "TestDataFolder.h"

#include "app/MenuAccess.h"
#include "app/TMAIN_PAYROLL.h"
#include "attendance/WorkTableScreen.h"
#include "attendance/WorkTableService.h"
#include "common/ScriptedPrompt.h"
#include "common/report/ReportPainter.h"
#include "data/DemoData.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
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

// The first page of a sheet as PNG, through its PDF as the preview saves it.
void savePage(const PageModel &pages, const QString &name)
{
    const QString pdf = shotFolder() + "/" + name + ".pdf";
    ASSERT_TRUE(ReportPainter(pages).savePdf(pdf));
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf, shotFolder() + "/" + name});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        GTEST_SKIP() << "pdftoppm is not available";
}

struct Command
{
    const char *action;
    const char *shot;
};

}

TEST(WorkTableScreenshot, EachScreenFromItsMenuCommandAndEachSheet)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {60, QDate(2026, 11, 1), {}});
    WorkTableService(folder.db(), WorkTables::overtimeTable()).createDay(QDate(2026, 11, 2), "0");
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(MenuAccess::Level1);
    const Command commands[] = {
        {"mm_add_day_table", "work_day_create"},
        {"mm_edit_day_table", "work_day_edit"},
        {"mm_add_ot_table", "ot_create"},
        {"mm_edit_ot_table", "ot_edit"},
    };
    for (const Command &c : commands) {
        QAction *action = w.actionNamed(c.action);
        ASSERT_NE(action, nullptr) << c.action;
        ASSERT_TRUE(action->isEnabled()) << c.action;
        action->trigger();
        settle();
        auto *screen = qobject_cast<WorkTableScreen *>(w.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(screen, nullptr) << c.action;
        screen->calendar()->setSelectedDate(QDate(2026, 11, 2));
        screen->findChild<QPushButton *>("show_table")->click();
        if (QString(c.shot).endsWith("edit"))
            screen->findChild<QPushButton *>("edit")->click();
        settle();
        // The whole screen fits the main window's working area.
        const QRect frame = screen->parentWidget()->geometry();
        EXPECT_TRUE(w.mdiArea()->rect().contains(frame)) << c.shot;
        EXPECT_TRUE(w.grab().save(shotFolder() + "/" + c.shot + ".png"));
        if (QString(c.shot).endsWith("create"))
            savePage(screen->signInSheet(), QString(c.shot).startsWith("ot") ? "ot_sheet" : "work_day_sheet");
        w.mdiArea()->closeAllSubWindows();
        settle();
    }
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}
