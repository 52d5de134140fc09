#include "TestDataFolder.h"

#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "data/Sql.h"
#include "ui/ChildScreen.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CountingScreen : public ChildScreen
{
public:
    explicit CountingScreen(const QString &folder) : ChildScreen(folder, "d_test") {}
    int first = 0;
    int again = 0;

protected:
    void firstActivation() override { ++first; }
    void reactivated() override { ++again; }
};

}

// A screen inside the main window runs its set-up once and hears of a later
// activation of its window after another connection wrote (the employee
// register re-reads then).
TEST(ScreenActivation, AScreenInsideTheMainWindowHearsItsLaterActivations)
{
    TestDataFolder folder;
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.show();
    auto *a = new CountingScreen(folder.path());
    QMdiSubWindow *first = w.showScreen(a);
    auto *b = new CountingScreen(folder.path());
    w.showScreen(b);
    QApplication::processEvents();
    EXPECT_EQ(a->first, 1);
    EXPECT_EQ(b->first, 1);
    const int before = a->again;
    Sql(folder.db(), "insert into nation (nation_no, nation_name) values ('01', 'ไทย')").exec();
    w.mdiArea()->setActiveSubWindow(first);
    QApplication::processEvents();
    EXPECT_GT(a->again, before);
    EXPECT_EQ(a->first, 1);
}
