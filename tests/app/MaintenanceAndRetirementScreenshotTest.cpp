// Pictures of the retirement and database maintenance screens as a user
// sees them: opened from their menu commands in a 1366x768 main window, at
// the size they open with. They are written to screenshots/ under the build
// folder.
#include "TestDataFolder.h"

#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "data/DemoData.h"
#include "data/Sql.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString shotPath(const QString &name)
{
    const QString dir = QCoreApplication::applicationDirPath() + "/../screenshots";
    QDir().mkpath(dir);
    return QDir(dir).absoluteFilePath(name + ".png");
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

// The screen's sub-window lies wholly inside the main window's working area.
void expectFits(TMAIN_PAYROLL &w)
{
    QMdiSubWindow *sub = w.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    const QRect area(QPoint(0, 0), w.mdiArea()->viewport()->size());
    EXPECT_TRUE(area.contains(sub->geometry())) << sub->geometry().width() << "x" << sub->geometry().height();
}

}

TEST(MaintenanceAndRetirementScreenshot, BothScreensFromTheirMenuCommands)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {});
    Sql(folder.db(), "insert into retire (retire_no, retire_name) values ('01', 'ลาออก')").exec();
    Sql(folder.db(), "insert into retire (retire_no, retire_name) values ('02', 'เกษียณอายุ')").exec();
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(0);
    w.mdiArea()->closeAllSubWindows();
    settle();

    w.actionNamed("mm_retire")->trigger();
    settle();
    expectFits(w);
    QWidget *retire = w.mdiArea()->activeSubWindow()->widget();
    ASSERT_EQ(QString(retire->metaObject()->className()), "TRef_Retire");
    for (int i = 0; i < 40 && retire->findChild<QLineEdit *>("posi_status")->text() != "1"; ++i)
        retire->findChild<QAbstractButton *>("nav_prior")->click();
    settle();
    EXPECT_TRUE(w.grab().save(shotPath("retire_position")));
    retire->findChild<QPushButton *>("end_employment")->click();
    retire->findChild<QLineEdit *>("end_date")->setText("31/12/2026");
    settle();
    expectFits(w);
    EXPECT_TRUE(w.grab().save(shotPath("retire_end_panel")));
    retire->findChild<QPushButton *>("end_cancel")->click();
    retire->findChild<QPushButton *>("take_back")->click();
    settle();
    EXPECT_TRUE(w.grab().save(shotPath("retire_take_back")));
    retire->findChild<QPushButton *>("takeback_cancel")->click();
    retire->findChild<QAbstractButton *>("find_by_name")->click();
    settle();
    EXPECT_TRUE(w.grab().save(shotPath("retire_search")));
    w.mdiArea()->closeAllSubWindows();
    settle();

    w.actionNamed("mm_service")->trigger();
    settle();
    expectFits(w);
    QWidget *tools = w.mdiArea()->activeSubWindow()->widget();
    ASSERT_EQ(QString(tools->metaObject()->className()), "Tdata_payroll_tools");
    tools->findChild<QPushButton *>("compact")->click();
    settle();
    EXPECT_TRUE(w.grab().save(shotPath("data_tools")));
    EXPECT_EQ(prompt.lastText(), "เสร็จแล้ว ...");
}
