// The first start of an installed program offers a demo data folder when its
// working folder names none.
#include "app/DemoFolderOffer.h"
#include "app/StartUp.h"
#include "common/ScriptedPrompt.h"
#include "data/Database.h"
#include "TestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray appPathText(const QString &working)
{
    QFile f(QDir(working).filePath("app_path.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

TEST(DemoFolderOffer, NoLeavesEverythingAsItWas)
{
    QTemporaryDir working, home;
    ScopedScriptedPrompt prompt;
    prompt.answer(false);
    DemoFolderOffer offer(working.path(), home.filePath("demo"));
    ASSERT_TRUE(offer.applies());
    EXPECT_FALSE(offer.offer());
    EXPECT_EQ(prompt.texts(), QStringList{DemoFolderOffer::question(home.filePath("demo"))});
    EXPECT_FALSE(QFile::exists(working.filePath("app_path.txt")));
    EXPECT_FALSE(QDir(home.filePath("demo")).exists());
}

TEST(DemoFolderOffer, YesMakesADemoFolderThatTheNextStartOpensAndReusesIt)
{
    QTemporaryDir working, home;
    ScopedScriptedPrompt prompt;
    prompt.answer(true);
    const QString demo = home.filePath("demo");
    DemoFolderOffer offer(working.path(), demo);
    ASSERT_TRUE(offer.offer());
    EXPECT_EQ(prompt.messages().size(), 1) << prompt.lastText().toStdString();
    EXPECT_EQ(appPathText(working.path()), (demo + "/").toUtf8());
    EXPECT_FALSE(DemoFolderOffer(working.path(), demo).applies());

    Shared shared;
    EXPECT_EQ(StartUp::load(shared, working.path()), StartUp::Result::Loaded);
    {
        auto db = Database::open(demo, "d_demo_offer");
        EXPECT_EQ(scalar(*db, "select count(*) from market where usrname = 'admin'"), "1");
        EXPECT_NE(scalar(*db, "select count(*) from person"), "0");
    }

    // app_path.txt lost: the demo made before is named again, not refused.
    QFile::remove(working.filePath("app_path.txt"));
    prompt.clear();
    prompt.answer(true);
    EXPECT_TRUE(DemoFolderOffer(working.path(), demo).offer());
    EXPECT_EQ(prompt.messages().size(), 1) << prompt.lastText().toStdString();
    EXPECT_EQ(appPathText(working.path()), (demo + "/").toUtf8());
}
