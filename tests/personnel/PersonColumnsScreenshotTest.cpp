// Pictures of the bank-account editor and of the per-unit amounts as a user
// sees them: each opened from its menu command in a 1366x768 main window,
// browsing, editing and searching. They are written under the build folder
// (build/tests/screenshots) to be looked at.
#include "TestDataFolder.h"

#include "app/MenuAccess.h"
#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "data/DemoData.h"
#include "data/Sql.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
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

void savePortrait(const QString &path)
{
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(QColor(225, 235, 245));
    QPainter p(&image);
    p.setBrush(QColor(70, 110, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(90, 60, 120, 150);
    p.drawRoundedRect(40, 230, 220, 200, 80, 80);
    p.end();
    image.save(path, "JPG");
}

}

TEST(PersonColumnsScreenshot, BothScreensFromTheirMenuCommandsBrowsingAndEditing)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {40, QDate(2026, 11, 1), {}});
    const QString last = scalar(folder.db(), "select max(per_no) from person");
    Sql(folder.db(), "update person set cfg_late = 5, cfg_leave = 120.5, cfg_lost = 400, cfg_ot1 = 62.5,"
                     " cfg_ot2 = 93.75 where per_no = '" + last + "'").exec();
    if (scalar(folder.db(), "select count(*) from bank") == "0")
        Sql(folder.db(), "insert into bank (bank_code, bank_name, bank_branch)"
                         " values ('002', 'ธนาคารกรุงเทพ', 'สาขาสีลม')").exec();
    const QString bank = scalar(folder.db(), "select min(bank_code) from bank");
    Sql(folder.db(), "update person set per_bank_no = '" + bank + "', per_bank_account = '1234567890'"
                     " where per_no = '" + last + "'").exec();
    savePortrait(folder.path() + "/picture/" + last + ".jpg");
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(MenuAccess::Level1);
    w.shared().gUserLevel = "1";
    for (const auto &[action, shot] : {std::pair{"mm_person_bank", "person_bank"},
                                       std::pair{"mm_person_cfg", "person_cfg"}}) {
        QAction *a = w.actionNamed(action);
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
        settle();
        QWidget *screen = w.mdiArea()->activeSubWindow()->widget();
        ASSERT_NE(screen, nullptr) << action;
        // The whole screen fits the main window's working area.
        EXPECT_TRUE(w.mdiArea()->rect().contains(screen->parentWidget()->geometry())) << shot;
        EXPECT_TRUE(w.grab().save(shotFolder() + "/" + shot + "_browse.png"));
        screen->findChild<QPushButton *>("edit")->click();
        settle();
        EXPECT_TRUE(w.grab().save(shotFolder() + "/" + shot + "_edit.png"));
        screen->findChild<QPushButton *>("cancel")->click();
        screen->findChild<QToolButton *>("find_by_name")->click();
        settle();
        EXPECT_TRUE(w.grab().save(shotFolder() + "/" + shot + "_search.png"));
        w.mdiArea()->closeAllSubWindows();
        settle();
    }
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}
