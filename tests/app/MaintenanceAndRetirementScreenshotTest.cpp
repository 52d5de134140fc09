// The retirement screen's end panel, take-back and search pages and the
// maintenance screen after a compact, opened from their menu commands in a
// 1366x768 main window: pictures under the build folder (see ScreenShots.h),
// and no widget cut off or squeezed in any of these states.
#include "ScreenShots.h"

#include "common/ScriptedPrompt.h"
#include "data/Sql.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

void expectFits(MainWindowUnderTest &main, QWidget *screen, const char *state)
{
    const QStringList problems = main.fitProblems(screen);
    EXPECT_TRUE(problems.isEmpty()) << state << ":\n" << problems.join(QLatin1Char('\n')).toStdString();
}

}

TEST(Screenshot, RetirementPagesFitTheirWindow)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    Sql(main.folder().db(), "insert into retire (retire_no, retire_name) values ('01', 'ลาออก')").exec();
    Sql(main.folder().db(), "insert into retire (retire_no, retire_name) values ('02', 'เกษียณอายุ')").exec();
    QWidget *retire = main.openFromMenu(QStringLiteral("mm_retire"));
    ASSERT_NE(retire, nullptr);
    ASSERT_EQ(QString::fromLatin1(retire->metaObject()->className()), "TRef_Retire");
    for (int i = 0; i < 40 && retire->findChild<QLineEdit *>("posi_status")->text() != "1"; ++i)
        retire->findChild<QAbstractButton *>("nav_prior")->click();
    settleEvents();
    main.shoot(QStringLiteral("retire_position"));

    retire->findChild<QPushButton *>("end_employment")->click();
    retire->findChild<QLineEdit *>("end_date")->setText("31/12/2026");
    settleEvents();
    main.shoot(QStringLiteral("retire_end_panel"));
    expectFits(main, retire, "end panel");
    retire->findChild<QPushButton *>("end_cancel")->click();

    retire->findChild<QPushButton *>("take_back")->click();
    settleEvents();
    main.shoot(QStringLiteral("retire_take_back"));
    expectFits(main, retire, "take-back page");
    retire->findChild<QPushButton *>("takeback_cancel")->click();

    retire->findChild<QAbstractButton *>("find_by_name")->click();
    settleEvents();
    main.shoot(QStringLiteral("retire_search"));
    expectFits(main, retire, "search page");
    EXPECT_EQ(prompt.texts(), QStringList{"ไม่มีการแก้ไขข้อมูล ..."});
}

TEST(Screenshot, MaintenanceScreenAfterACompact)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    QWidget *tools = main.openFromMenu(QStringLiteral("mm_service"));
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(QString::fromLatin1(tools->metaObject()->className()), "Tdata_payroll_tools");
    tools->findChild<QPushButton *>("compact")->click();
    settleEvents();
    main.shoot(QStringLiteral("data_tools_after_compact"));
    expectFits(main, tools, "after compact");
    EXPECT_EQ(prompt.texts(), QStringList{"เสร็จแล้ว ..."});
    EXPECT_FALSE(tools->findChild<QLineEdit *>("of_name")->text().isEmpty());
}
