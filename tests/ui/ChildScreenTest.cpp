#include "BackendTest.h"

#include "common/ScriptedPrompt.h"
#include "data/Sql.h"
#include "ui/ChildScreen.h"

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

class ChildScreenTest : public BackendTest {};
QS_INSTANTIATE_BACKENDS(ChildScreenTest);

// A later activation reaches the screen only after another connection wrote;
// activations over an unchanged database cost no re-read.
TEST_P(ChildScreenTest, ALaterActivationIsPassedOnOnlyAfterAnotherConnectionWrote)
{
    ScopedScriptedPrompt prompt;
    CountingScreen screen(folder->path());
    screen.activate();
    screen.activate();
    screen.activate();
    EXPECT_EQ(screen.first, 1);
    EXPECT_EQ(screen.again, 0);

    Sql(db(), "insert into nation (nation_no, nation_name) values ('01', 'ไทย')").exec();
    screen.activate();
    EXPECT_EQ(screen.again, 1);
    screen.activate();
    EXPECT_EQ(screen.again, 1);

    // Another workstation's connection is no different from another screen's.
    auto other = folder->open("d_other");
    Sql(*other, "update nation set nation_name = 'ลาว'").exec();
    screen.activate();
    EXPECT_EQ(screen.again, 2);
}
