#include "TestDataFolder.h"

#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A screen whose content needs 500 x 400 pixels, placed and sized as a
// screen places itself.
QWidget *screenNeeding500x400(QPoint at, QSize asked)
{
    auto *screen = new QWidget;
    auto *layout = new QVBoxLayout(screen);
    auto *content = new QLabel(QStringLiteral("ทะเบียน"));
    content->setMinimumSize(500, 400);
    layout->addWidget(content);
    screen->move(at);
    if (asked.isValid())
        screen->resize(asked);
    return screen;
}

class SubWindowFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.writeAppPath(work.path());
        window = std::make_unique<TMAIN_PAYROLL>(work.path());
        window->resize(1366, 768);
        window->show();
        QApplication::processEvents();
    }

    QSize room() const { return window->mdiArea()->viewport()->size(); }

    ScopedScriptedPrompt prompt;
    TestDataFolder folder;
    QTemporaryDir work;
    std::unique_ptr<TMAIN_PAYROLL> window;
};

}

TEST_F(SubWindowFit, AScreenGetsTheSizeItAsksForButNeverLessThanItsContentNeeds)
{
    QWidget *roomy = screenNeeding500x400({2, 2}, {700, 500});
    window->showScreen(roomy);
    EXPECT_EQ(roomy->size(), QSize(700, 500));
    QWidget *small = screenNeeding500x400({2, 2}, {300, 200});
    window->showScreen(small);
    EXPECT_GE(small->width(), 500);
    EXPECT_GE(small->height(), 400);
    QWidget *unsized = screenNeeding500x400({2, 2}, {});
    window->showScreen(unsized);
    EXPECT_GE(unsized->height(), 400);
}

TEST_F(SubWindowFit, AScreenLargerThanTheWorkingAreaIsBoundedToItAndSeenWhole)
{
    QWidget *huge = screenNeeding500x400({900, 500}, {3000, 2000});
    QMdiSubWindow *sub = window->showScreen(huge);
    EXPECT_TRUE(QRect(QPoint(0, 0), room()).contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y();
    QWidget *placed = screenNeeding500x400({900, 400}, {600, 450});
    sub = window->showScreen(placed);
    EXPECT_TRUE(QRect(QPoint(0, 0), room()).contains(sub->geometry()));
    EXPECT_EQ(placed->size(), QSize(600, 450));
}
