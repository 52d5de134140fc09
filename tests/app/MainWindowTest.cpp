#include "ScreenShots.h"
#include "TestDataFolder.h"

#include "app/services/ApplicationSetUp.h"
#include "app/MenuAccess.h"
#include "app/ScreenRegistry.h"
#include "app/StartUp.h"
#include "app/TMAIN_PAYROLL.h"
#include "ui/ChildScreen.h"
#include "personnel/screens/TRef_Posi_His.h"
#include "common/Cp874Codec.h"
#include "common/ScriptedPrompt.h"
#include "data/DataFolder.h"
#include "data/Sql.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QStringList topLevelCaptions(TMAIN_PAYROLL &w)
{
    QStringList out;
    for (QAction *a : w.menuBar()->actions())
        out << a->text();
    return out;
}

}

TEST(StartUpPath, TrailingBlanksAndLineBreaksAreTrimmedAndASeparatorAdded)
{
    const QList<std::pair<QString, QString>> cases = {
        {"D:\\Pay\\", "D:\\Pay\\"}, {"D:\\Pay", "D:\\Pay/"}, {"/srv/pay/\n", "/srv/pay/"},
        {"/srv/pay  \r\n\r\n", "/srv/pay/"}, {"", ""}};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(StartUp::dataPathFromText(text), expected) << text.toStdString();
}

TEST(StartUpPath, AppPathIsReadAsUtf8OrElseAsThaiCodePage874)
{
    const QString thai = QStringLiteral("D:\\เงินเดือน\\");
    EXPECT_EQ(StartUp::decodeAppPath(thai.toUtf8()), thai);
    EXPECT_EQ(StartUp::decodeAppPath("\xEF\xBB\xBF" + thai.toUtf8()), thai);
    EXPECT_EQ(StartUp::decodeAppPath(Cp874Codec::encode(thai)), thai);
    EXPECT_EQ(StartUp::decodeAppPath("/srv/pay/"), "/srv/pay/");
    EXPECT_THROW(StartUp::decodeAppPath("D:\\\xDB\xFC"), Cp874Error); // neither UTF-8 nor defined in CP874
}

// A Thai folder name written by a Windows tool arrives in CP874; the program
// finds the folder and its database.
TEST(MainWindow, AnAppPathWrittenInCodePage874FindsItsThaiFolder)
{
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("เงินเดือน"));
    DataFolder::create({folder, "admin", "admin", {}});
    QTemporaryDir work;
    writeFile(work.filePath("app_path.txt"), Cp874Codec::encode(folder + "/"));
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    EXPECT_EQ(w.startUpResult(), StartUp::Result::Loaded) << prompt.lastText().toStdString();
    EXPECT_EQ(w.shared().gDataPath, folder + "/");
}

TEST(MainWindow, StartUpCopiesTheSettingsAndOfficeRows)
{
    TestDataFolder folder;
    Sql(folder.db(), "update person_sys set prn_top = 12.5, prn_copy = 2, com_port = '3'").exec();
    Sql(folder.db(), "update kastosys set of_name = 'บริษัท ทดสอบ จำกัด', of_tel = '02-1'").exec();
    QTemporaryDir work;
    writeFile(work.filePath("app_path.txt"), (folder.path() + "\r\n").toUtf8());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    EXPECT_EQ(w.startUpResult(), StartUp::Result::Loaded);
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
    EXPECT_EQ(w.shared().gDataPath, folder.path() + "/");
    EXPECT_EQ(w.shared().gDatabaseFile, folder.path() + "/dat_payroll.abs");
    EXPECT_EQ(w.shared().gPrintTop, 12.5);
    EXPECT_EQ(w.shared().gPrintCopies, 2);
    EXPECT_EQ(w.shared().gComPort, 3);
    EXPECT_EQ(w.shared().gOfficeName, "บริษัท ทดสอบ จำกัด");
    EXPECT_EQ(w.shared().gOfficeTel, "02-1");
    EXPECT_EQ(w.shared().gCurrentPerNo, "007");
    EXPECT_EQ(w.shared().gUserLevel, "0");
    EXPECT_EQ(w.windowTitle(), " Velta QuorviSTAFF 2.02 < โปรแกรมบริหารงานบุคคล >");
}

// Qt appends an application display name, once one is set, to every window
// title the window system shows. With the program's set-up none is set (the
// display name then follows the application name), so the main window reads
// exactly its caption.
TEST(MainWindow, TitleIsExactlyTheCaptionWithNothingAppended)
{
    ApplicationSetUp::apply();
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("probe");
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(displayName, "probe");

    ScopedScriptedPrompt prompt;
    QTemporaryDir work;
    TMAIN_PAYROLL w(work.path());
    EXPECT_EQ(w.windowTitle(), " Velta QuorviSTAFF 2.02 < โปรแกรมบริหารงานบุคคล >");
}

TEST(MainWindow, ADrawerPortThatIsNotANumberCountsAsZeroAndTheOfficeStillLoads)
{
    TestDataFolder folder;
    Sql(folder.db(), "update person_sys set com_port = 'x'").exec();
    Sql(folder.db(), "update kastosys set of_name = 'ร้านค้า'").exec();
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    EXPECT_EQ(w.shared().gComPort, 0);
    EXPECT_EQ(w.shared().gOfficeName, "ร้านค้า");
}

TEST(MainWindow, MissingAppPathOrDatabaseIsReportedAndTheMenusStillOpen)
{
    ScopedScriptedPrompt prompt;
    QTemporaryDir work;
    {
        TMAIN_PAYROLL w(work.path());
        EXPECT_EQ(w.startUpResult(), StartUp::Result::NoAppPath);
        EXPECT_TRUE(prompt.lastText().contains("app_path.txt")) << prompt.lastText().toStdString();
        EXPECT_TRUE(w.actionNamed("mm_log")->isEnabled());
    }
    QTemporaryDir empty;
    writeFile(work.filePath("app_path.txt"), empty.path().toUtf8());
    TMAIN_PAYROLL w(work.path());
    EXPECT_EQ(w.startUpResult(), StartUp::Result::NoDatabase);
    EXPECT_TRUE(prompt.lastText().contains("dat_payroll.abs")) << prompt.lastText().toStdString();
    EXPECT_EQ(topLevelCaptions(w).size(), 9);
}

TEST(MainWindow, MenuBarHasItsItemsInOrderWithHiddenOnesPresent)
{
    ScopedScriptedPrompt prompt;
    QTemporaryDir work;
    TMAIN_PAYROLL w(work.path());
    EXPECT_EQ(topLevelCaptions(w),
              QStringList({"", "เริ่มต้น / เลิก", "งานบุคคลากร", "การลงเวลาทำงาน", "เครื่องบันทึกเวลา",
                           "งานการเงิน-ธนาคาร", "ข้อมูลอ้างอิง", "รายงาน", "Help"}));
    QMenu *start = w.findChild<QMenu *>("mm_login");
    ASSERT_NE(start, nullptr);
    QStringList captions;
    for (QAction *a : start->actions())
        captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions, QStringList({"Login", "-", "เริมต้นที่นี่", "Cannot Read THAI", "-", "จัดการฐานข้อมูล",
                                     "บันทึกการเปลี่ยนแปลงข้อมูล", "-", "เลิกการทำงาน"}));
    struct Item { const char *caption; const char *name; bool visible; };
    for (const Item &i : {Item{"ทะเบียนตำแหน่ง - ระดับ / เงินเดือน", "mm_posi", true},
                          Item{"ทะเบียนพนักงาน - เจ้าหน้าที่ - แต่งตั้ง - ย้าย ", "mm_person", true},
                          Item{"จ่ายผลตอบแทน คิดเป็นรายชิ้น", "mm_pay_piece", true},
                          Item{"กำหนดเลขที่บัญชีให้พนักงาน", "mm_person_bank", true},
                          Item{"กำหนดอัตราค่าตอบแทนต่อหน่วยของการหักเงิน และของการทำงานล่วงเวลา (OT)",
                               "mm_person_cfg", true},
                          Item{"กำหนดหน่วยของการหักเงิน และหน่วย OT", "mm_ref_person_cfg", true},
                          Item{"กำหนด  กะ  ให้พนักงาน", "", false},
                          Item{"***ลงบันทึก / แก้ไข การออกนอกที่ทำงาน", "", false},
                          Item{"ลาอื่น ๆ", "", true}}) {
        QAction *a = w.action(i.caption);
        ASSERT_NE(a, nullptr) << i.caption;
        EXPECT_EQ(a->objectName(), i.name);
        EXPECT_EQ(a->isVisible(), i.visible) << i.caption;
        if (!i.visible) {
            EXPECT_FALSE(a->isEnabled()) << i.caption;
        }
    }
    // The clock-in station is reachable: its menu and commands are shown,
    // the commands enabled by the level table as the attendance entry is.
    QAction *clock = w.menuBar()->actions().at(4);
    EXPECT_TRUE(clock->isVisible());
    for (const char *name : {"mm_clock_in", "mm_clock_out"}) {
        QAction *a = w.actionNamed(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isVisible()) << name;
        EXPECT_FALSE(a->isEnabled()) << name << ": no rights before a login";
        for (int level = 1; level <= 5; ++level) {
            w.applyLevel(MenuAccess::columnFor(level));
            EXPECT_EQ(a->isEnabled(), w.actionNamed("mm_in")->isEnabled()) << name << " level " << level;
        }
    }
    EXPECT_TRUE(w.action("วันหยุดประจำปี")->isVisible());
}

TEST(MainWindow, StartsWithNoRightsUntilALogin)
{
    ScopedScriptedPrompt prompt;
    QTemporaryDir work;
    TMAIN_PAYROLL w(work.path());
    for (const char *name : {"mm_service", "mm_posi", "mm_person", "mm_h_posi", "mm_in", "mm_bank", "mm_ref", "mm_report"})
        EXPECT_FALSE(w.actionNamed(name)->isEnabled()) << name;
    for (const char *caption : {"Login", "เริมต้นที่นี่", "เลิกการทำงาน", "วิธีใช้งาน", "เกี่ยวกับโปรแกรม"})
        EXPECT_TRUE(w.action(caption)->isEnabled()) << caption;
}

TEST(MainWindow, ChoosingACommandTwiceGivesTwoWindowsAndModesAreSet)
{
    TestDataFolder folder;
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    // The login window is the one exception: there is one at a time.
    w.actionNamed("mm_log")->trigger();
    w.actionNamed("mm_log")->trigger();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    // The report commands are disabled until a login: run them as the menu would.
    auto item = [](const QString &caption) {
        for (const MenuItemDef &d : MainMenu::items())
            if (d.caption == caption)
                return d;
        return MenuItemDef();
    };
    w.run(item("ลาป่วย"));
    w.run(item("ลาป่วย"));
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 3);
    w.run(item("ประวัติการมาทำงาน (โดยพนักงาน)"));
    EXPECT_EQ(w.shared().gAttendanceReportKind, 4);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 4);
    w.action("เกี่ยวกับโปรแกรม")->trigger();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 5);
    EXPECT_EQ(w.mdiArea()->subWindowList().last()->windowTitle(), " Korinex");
}

TEST(MainWindow, TheLoginScreenOpensAtStartWhenTheDataFolderIsRead)
{
    ScopedScriptedPrompt prompt;
    QTemporaryDir work;
    {
        TMAIN_PAYROLL w(work.path());
        w.openLoginAtStart();
        EXPECT_EQ(w.mdiArea()->subWindowList().size(), 0); // no data folder: no login screen either
    }
    TestDataFolder folder;
    folder.writeAppPath(work.path());
    TMAIN_PAYROLL w(work.path());
    w.openLoginAtStart();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w.mdiArea()->subWindowList().first()->windowTitle(), " รหัสผ่าน");
}

// The program's own window appears before the data folder is read: the
// settings, and then what follows them (the login), come right after its
// first paint; nothing is read before it.
TEST(MainWindow, TheProgramReadsItsDataFolderRightAfterTheFirstPaint)
{
    TestDataFolder folder;
    Sql(folder.db(), "update kastosys set of_name = 'ร้านค้า'").exec();
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    int followed = 0;
    TMAIN_PAYROLL *window = nullptr;
    TMAIN_PAYROLL w(work.path(), TMAIN_PAYROLL::Loading::AfterFirstPaint, [&] {
        ++followed;
        EXPECT_EQ(window->startUpResult(), StartUp::Result::Loaded) << "read before what follows it";
        window->openLoginAtStart();
    });
    window = &w;
    EXPECT_EQ(w.startUpResult(), StartUp::Result::NotYet);
    EXPECT_TRUE(w.shared().gOfficeName.isEmpty());
    w.openLoginAtStart();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 0) << "no login before the folder is read";
    w.resize(1366, 768);
    w.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return followed > 0; }, 5000));
    EXPECT_EQ(w.startUpResult(), StartUp::Result::Loaded);
    EXPECT_EQ(w.shared().gOfficeName, "ร้านค้า");
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w.mdiArea()->subWindowList().first()->windowTitle(), " รหัสผ่าน");
    w.update();
    QTest::qWait(50);
    EXPECT_EQ(followed, 1) << "once, at the first paint only";
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST(MainWindow, ClosingRemindsOfTheBackup)
{
    ScopedScriptedPrompt prompt;
    QTemporaryDir work;
    TMAIN_PAYROLL w(work.path());
    prompt.clear();
    w.close();
    EXPECT_EQ(prompt.texts(), QStringList({"วันนี้คุณ.. สำรองข้อมูล หรือยัง...\r\rอ่านวิธีสำรองข้อมูลได้ที่ Help"}));
}

// Closing the program while a screen is in the middle of an edit asks that
// screen first; staying keeps the program open with what was typed.
TEST(MainWindow, AScreenThatStaysInItsEditKeepsTheProgramOpen)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    QWidget *screen = main.openFromMenu("mm_office");
    ASSERT_NE(screen, nullptr);
    screen->findChild<QPushButton *>("edit")->click();
    prompt.clear();
    prompt.answerUnsavedEdit(Prompt::UnsavedEdit::Stay);
    EXPECT_FALSE(main.window().close());
    EXPECT_EQ(prompt.texts(), QStringList{ChildScreen::unsavedEditQuestion()});
    EXPECT_TRUE(main.window().isVisible());

    prompt.clear();
    prompt.answerUnsavedEdit(Prompt::UnsavedEdit::Discard);
    EXPECT_TRUE(main.window().close());
    EXPECT_EQ(prompt.texts().value(1), "วันนี้คุณ.. สำรองข้อมูล หรือยัง...\r\rอ่านวิธีสำรองข้อมูลได้ที่ Help");
}

// The level table, on a menu bar whose every command is available.
TEST(MenuAccessTable, EachColumnEnablesItsItems)
{
    QMenuBar bar;
    QStringList names = {"mm_service", "mm_posi", "mm_person", "mm_h_good", "mm_retire", "mm_leave",
                         "mm_cash", "mm_pay_piece", "mm_ref", "mm_ref_nation", "mm_sys", "mm_report"};
    for (const QString &n : names)
        bar.addAction(n)->setObjectName(n);
    struct Case { MenuAccess::Column column; QString enabled; };
    // One character per name above: 1 enabled, 0 disabled.
    const QList<Case> cases = {
        {MenuAccess::Level1, "111111111111"}, {MenuAccess::Level2, "011111111111"},
        {MenuAccess::Level3, "111111111110"}, {MenuAccess::Level4, "101101001000"},
        {MenuAccess::Level5, "010000001000"}, {MenuAccess::AfterLogout, "000000001000"},
    };
    for (const Case &c : cases) {
        MenuAccess::apply(&bar, c.column);
        QString got;
        for (QAction *a : bar.actions())
            got += a->isEnabled() ? '1' : '0';
        EXPECT_EQ(got, c.enabled) << int(c.column);
    }
    // Level 0 leaves the pay-piece and reference items as they were.
    MenuAccess::apply(&bar, MenuAccess::Level1);
    MenuAccess::apply(&bar, MenuAccess::Other);
    QString got;
    for (QAction *a : bar.actions())
        got += a->isEnabled() ? '1' : '0';
    EXPECT_EQ(got, "000000010110");
}

// The employee register's position tab opens the position history inside
// the main window, on the same employee.
TEST(MainWindow, EmployeeRegisterOpensThePositionHistoryOfItsEmployee)
{
    TestDataFolder folder;
    Sql(folder.db(), "insert into person (per_no, per_name) values ('E001', 'สมชาย ใจดี')").exec();
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    QWidget *person = w.openScreen("TRef_Person");
    ASSERT_NE(person, nullptr);
    static_cast<ChildScreen *>(person)->activate();
    auto *button = person->findChild<QPushButton *>("history_edit_1");
    ASSERT_NE(button, nullptr);
    // Every history screen of the tabs is in this build.
    for (int tab = 1; tab <= 6; ++tab)
        EXPECT_TRUE(person->findChild<QPushButton *>(QString("history_edit_%1").arg(tab))->isEnabled()) << tab;
    auto *positions = person->findChild<QTableView *>("tab_list_1");
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(positions->model()->rowCount(), 0);
    w.show();
    button->click();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(w.shared().gCurrentPerNo, "E001");
    EXPECT_NE(w.mdiArea()->subWindowList().last()->findChild<TRef_Posi_His *>(), nullptr);

    // What the history screen saves shows when the register is activated again.
    Sql(folder.db(), "insert into posi_his (posi_person, posi_no, posi_name, salary, posi_date_in)"
                     " values ('E001', 'P1', 'พนักงานขาย', 12000, '2020-01-01')").exec();
    w.mdiArea()->setActiveSubWindow(w.mdiArea()->subWindowList().first());
    QApplication::processEvents();
    EXPECT_EQ(positions->model()->rowCount(), 1);
}

// Every command of the menu bar: at start only the login, the documents and
// the main window's own commands can be used; after a level-1 login every
// visible command whose screen exists can, and hidden ones never.
TEST(MainWindow, EveryCommandIsEnabledByLevelAndByItsScreen)
{
    ScopedScriptedPrompt prompt;
    QTemporaryDir work;
    TMAIN_PAYROLL w(work.path());
    auto check = [&](bool afterLogin) {
        for (const MenuItemDef &item : MainMenu::items()) {
            if (item.kind != MenuItemDef::Kind::Command || item.caption.isEmpty())
                continue;
            QAction *a = w.action(item.caption);
            ASSERT_NE(a, nullptr) << item.caption.toStdString();
            if (a->objectName() != item.name)
                continue; // a duplicate caption elsewhere in the menu
            const bool screenCommand = !item.screen.isEmpty();
            const bool loginCommand = item.screen == "Tpassword_payroll";
            const bool built = ScreenRegistry::has(item.screen);
            const bool expected = !item.hidden && (!screenCommand || loginCommand || (afterLogin && built));
            EXPECT_EQ(a->isVisible(), !item.hidden) << item.caption.toStdString();
            EXPECT_EQ(a->isEnabled(), expected) << item.caption.toStdString() << (afterLogin ? " after login" : " at start");
        }
    };
    check(false);
    w.applyLevel(MenuAccess::Level1);
    check(true);
}

// The report menu's commands have no row of their own: they follow the menu.
TEST(MainWindow, ReportCommandsFollowTheReportMenusLevel)
{
    ScopedScriptedPrompt prompt;
    QTemporaryDir work;
    TMAIN_PAYROLL w(work.path());
    const struct
    {
        MenuAccess::Column column;
        bool enabled;
    } cases[] = {{MenuAccess::Level1, true}, {MenuAccess::Level3, false}, {MenuAccess::Level2, true},
                 {MenuAccess::AfterLogout, false}};
    for (const auto &c : cases) {
        w.applyLevel(c.column);
        for (const char *caption : {"ขาด", "กลับปกติ", "ประวัติการมาทำงาน (โดยพนักงาน)"})
            EXPECT_EQ(w.action(QString::fromUtf8(caption))->isEnabled(), c.enabled) << caption << " " << c.column;
    }
}
