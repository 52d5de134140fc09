// No help document or video is shipped: every help button of every screen
// and every help command of the menu opens the user guide at a section that
// the guide holds, never nothing.
#include "ScreenShots.h"

#include "app/MainMenu.h"
#include "app/ScreenRegistry.h"
#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "ui/UserGuide.h"
#include "ui/UserGuideWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The section the guide window shows, after closing any guide left open.
QString sectionOpenedBy(const std::function<void()> &click)
{
    if (UserGuideWindow *open = UserGuide::openWindow())
        delete open;
    click();
    settleEvents(2);
    UserGuideWindow *guide = UserGuide::openWindow();
    if (!guide || !guide->isVisible())
        return QStringLiteral("<no guide>");
    if (guide->browser()->source().fragment() != guide->section())
        return QStringLiteral("<not at its section>");
    return guide->section();
}

// Runs the test in a working folder without help files, as installed.
class WorkingFolderWithoutHelpFiles
{
public:
    WorkingFolderWithoutHelpFiles() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~WorkingFolderWithoutHelpFiles() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

}

TEST(Help, EveryHelpButtonOfEveryScreenOpensASectionOfTheGuide)
{
    WorkingFolderWithoutHelpFiles working;
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    QStringList sectionsOpened;
    for (const MenuItemDef &item : MainMenu::items()) {
        if (item.screen.isEmpty() || !ScreenRegistry::has(item.screen))
            continue;
        main.window().run(item); // hidden commands too: their screens have help buttons as well
        settleEvents();
        QMdiSubWindow *sub = main.activeSubWindow();
        ASSERT_NE(sub, nullptr) << item.screen.toStdString();
        const QList<QToolButton *> buttons = sub->widget()->findChildren<QToolButton *>("help_video");
        for (QToolButton *help : buttons) {
            const QString section = sectionOpenedBy([help] { help->click(); });
            EXPECT_TRUE(UserGuide::hasSection(section))
                << item.caption.toStdString() << " (" << item.screen.toStdString() << "): " << section.toStdString();
            sectionsOpened << section;
        }
        main.closeAll();
        prompt.clear();
    }
    // Each screen of the menu with a help icon, both modes of the twin screens.
    for (const char *section : {"ps_login", "ps_ref_posi", "ps_ref_person", "ps_ref_posi_his", "ps_ref_edu_his",
                                "ps_ref_train_his", "ps_ref_good_his", "ps_ref_bad_his", "ps_ref_like", "ps_ref_retire",
                                "ps_gen_work_day", "ps_edit_gen_work_day", "ps_check_in", "ps_check_out",
                                "ps_check_leave", "ps_gen_pay", "ps_pay_easy", "ps_pay_piece", "ps_ref_sys"})
        EXPECT_TRUE(sectionsOpened.contains(QString::fromLatin1(section))) << section;
    if (UserGuideWindow *open = UserGuide::openWindow()) {
        open->resize(900, 680);
        saveScreenshot(open, QStringLiteral("user_guide_section"));
        delete open;
    }
}

TEST(Help, EveryHelpCommandOfTheMenuOpensASectionOfTheGuide)
{
    WorkingFolderWithoutHelpFiles working;
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    int commands = 0;
    for (const MenuItemDef &item : MainMenu::items()) {
        if (item.document.isEmpty())
            continue;
        ++commands;
        const QString section = sectionOpenedBy([&] { main.window().run(item); });
        EXPECT_TRUE(UserGuide::hasSection(section)) << item.document.toStdString() << ": " << section.toStdString();
    }
    EXPECT_GT(commands, 0);
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();

    // "วิธีใช้งาน" opens the guide at its contents.
    EXPECT_EQ(sectionOpenedBy([&] { main.window().action(QStringLiteral("วิธีใช้งาน"))->trigger(); }), "HB_Personal");
    UserGuideWindow *guide = UserGuide::openWindow();
    ASSERT_NE(guide, nullptr);
    guide->resize(900, 680);
    saveScreenshot(guide, QStringLiteral("user_guide_contents"));
    delete guide;
}

// A picture the guide names but the program does not carry shows as a broken box.
TEST(Help, EveryPictureOfTheGuideIsInTheProgram)
{
    QFile page(QStringLiteral(":/guide/index.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    static const QRegularExpression picture(QStringLiteral("<img\\s+src=\"([^\"]+)\""));
    int pictures = 0;
    for (auto it = picture.globalMatch(html); it.hasNext(); ++pictures) {
        const QString file = it.next().captured(1);
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/guide/") + file)) << file.toStdString();
    }
    EXPECT_GT(pictures, 0);
}
