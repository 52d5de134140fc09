// Screenshots of the pay table and of piece-rate pay for looking at them as a
// user would: opened from their menu commands in a 1366x768 main window on a
// period of the demo firm, and the first page of the payroll list. Not part
// of the normal run:
//   QT_QPA_PLATFORM=offscreen build/tests/test_payroll --gtest_also_run_disabled_tests
//     --gtest_filter='*PayTableScreenshot*'
// Pictures go to QS_SHOT_DIR (default: the working folder, build/tests under ctest).
#include "TestDataFolder.h"

#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "common/report/ReportPainter.h"
#include "data/DemoData.h"
#include "data/Sql.h"
#include "payroll/PayPeriodService.h"
#include "payroll/TRef_Pay_Easy.h"
#include "payroll/TRef_Pay_Piece_Easy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString shotPath(const QString &name, const QString &ext = QStringLiteral(".png"))
{
    return qEnvironmentVariable("QS_SHOT_DIR", QDir::currentPath()) + "/" + name + ext;
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

}

TEST(PayTableScreenshot, DISABLED_BothScreensFromTheirMenuCommandsAndTheListsFirstPage)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {40, QDate(2026, 11, 1), {}});
    PayPeriodService(folder.db()).createForAll(QDate(2026, 11, 1), QDate(2026, 11, 30));
    Sql(folder.db(), QStringLiteral("update person_sys set minus_tax = 1")).exec();
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(0);
    settle();

    QAction *payTable = w.action("จ่ายเงินเดือน - ผลตอบแทน - รายชื่อส่งธนาคาร  ");
    ASSERT_TRUE(payTable);
    ASSERT_TRUE(payTable->isEnabled());
    payTable->trigger();
    settle();
    auto *screen = qobject_cast<TRef_Pay_Easy *>(w.mdiArea()->activeSubWindow()->widget());
    ASSERT_TRUE(screen);
    ASSERT_GT(screen->records().size(), 0) << prompt.lastText().toStdString();
    w.grab().save(shotPath("tref_pay_easy"));
    screen->findChild<QPushButton *>("edit")->click();
    settle();
    w.grab().save(shotPath("tref_pay_easy_edit"));
    screen->findChild<QPushButton *>("cancel")->click();

    std::optional<PageModel> list;
    screen->setPreview([&](const PageModel &m) { list = m; });
    screen->findChild<QPushButton *>("report")->click();
    ASSERT_TRUE(list);
    ASSERT_TRUE(ReportPainter(*list).savePdf(shotPath("payroll_list", ".pdf")));
    QProcess::execute("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile",
                                   shotPath("payroll_list", ".pdf"), shotPath("payroll_list", "")});
    w.mdiArea()->closeAllSubWindows();
    settle();

    QAction *piece = w.action("จ่ายผลตอบแทน คิดเป็นรายชิ้น");
    ASSERT_TRUE(piece);
    ASSERT_TRUE(piece->isVisible());
    ASSERT_TRUE(piece->isEnabled());
    piece->trigger();
    settle();
    ASSERT_TRUE(qobject_cast<TRef_Pay_Piece_Easy *>(w.mdiArea()->activeSubWindow()->widget()));
    w.grab().save(shotPath("tref_pay_piece_easy"));
}
