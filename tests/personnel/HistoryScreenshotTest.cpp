// Screenshots of the education, training, conduct and hobby histories, each
// opened from its menu command inside a 1366x768 main window, and the first
// page of each report, for looking at them as a user would. Not part of the
// normal run:
//   QT_QPA_PLATFORM=offscreen build/tests/test_personnel --gtest_also_run_disabled_tests
//     --gtest_filter='*HistoryScreenshot*'
// Pictures go to the folder "shots" beside the test program.
#include "TestDataFolder.h"

#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "common/report/ReportPainter.h"
#include "data/DemoData.h"
#include "personnel/ConductService.h"
#include "personnel/CourseHistoryScreen.h"
#include "personnel/CourseHistoryService.h"
#include "personnel/HobbyService.h"
#include "personnel/TRef_Good_His.h"
#include "personnel/TRef_Hobby.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Creates the folder on each call; mkpath() also succeeds when it is already there, so callers
// need no set-up step.
QString shotDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + "/shots";
    QDir().mkpath(dir);
    return dir;
}

// Runs the event loop ten times with a 20 ms wait after each, about 200 ms in all, so that queued
// layout, paint and close events are handled before the next step. A picture taken without it
// could show a half-drawn window.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

void savePage(const PageModel &model, const QString &name)
{
    const QString pdf = shotDir() + "/" + name + ".pdf";
    ASSERT_TRUE(ReportPainter(model).savePdf(pdf));
    // Turns page 1 alone into a PNG at 80 dpi. With -singlefile no page number is added to the
    // name, so the picture is name.png beside name.pdf.
    QProcess::execute("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf,
                                   shotDir() + "/" + name});
}

// Gives one employee an entry in each of the histories. The employee must already be in the
// register, since saving a course for an unknown one fails.
void seed(const Database &db, const QString &perNo)
{
    auto course = [&](const CourseHistoryConfig &config, const QString &no, const QString &name, const QDate &from,
                      const QDate &to, const QString &school, const QString &grade) {
        CourseHistoryRow r;
        r.person = perNo;
        r.courseNo = no;
        r.courseName = name;
        r.forPosition = "1";
        r.qualification = "ประกาศนียบัตร";
        r.school = school;
        r.beginDate = from;
        r.endDate = to;
        r.grade = grade;
        r.remark = "ทุนบริษัท";
        CourseHistoryService(db, config).save(r);
    };
    // The later course is saved first, so date order on the screen cannot come from the order of
    // entry.
    course(CourseHistories::education(), "04", "ปริญญาตรี บริหารธุรกิจ (การบัญชี)", QDate(2008, 6, 1),
           QDate(2012, 3, 31), "มหาวิทยาลัยเชียงใหม่", "3.25");
    course(CourseHistories::education(), "01", "มัธยมศึกษาตอนปลาย", QDate(2002, 5, 16), QDate(2008, 3, 31),
           "โรงเรียนยุพราชวิทยาลัย", "3.50");
    course(CourseHistories::training(), "01", "ความปลอดภัยในการทำงาน", QDate(2021, 2, 1), QDate(2021, 2, 3),
           "กรมสวัสดิการและคุ้มครองแรงงาน", "ผ่าน");
    const ConductService conduct(db);
    // Id 0 makes a new entry; the last field is the kind, "1" for good conduct and "2" for
    // misconduct.
    conduct.save({0, perNo, "พนักงานดีเด่นประจำปี 2568", "ได้รับโล่และเงินรางวัล 5,000 บาท จากกรรมการผู้จัดการ", "1"});
    conduct.save({0, perNo, "มาทำงานสาย 3 ครั้งในเดือนมีนาคม", "ตักเตือนด้วยวาจา ครั้งที่ 1", "2"});
    HobbyService(db).add({perNo, "สะสมแสตมป์ เหรียญที่ระลึก และฟังเพลงลูกทุ่ง",
                          "ภาษาอังกฤษ ภาษาจีนกลาง ขับรถยนต์ได้ มีใบอนุญาตขับขี่"});
}

}

// The DISABLED_ prefix keeps googletest from running this unless it is asked to. A failed ASSERT
// in the loop ends the whole tour, so the commands after it get no pictures.
TEST(HistoryScreenshot, DISABLED_FourScreensFromTheMenuAndTheirReports)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {12, QDate(2026, 11, 1), {}});
    // Takes the lowest number the demo data holds instead of a fixed one, so the test does not
    // depend on how that data is numbered.
    const QString perNo = scalar(folder.db(), "select per_no from person order by per_no limit 1");
    seed(folder.db(), perNo);
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;

    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(0);
    // Set before any screen is opened; this is the same employee that seed() gave the entries to.
    w.shared().gCurrentPerNo = perNo;
    for (const char *command : {"mm_h_edu", "mm_h_train", "mm_h_good", "mm_h_bad", "mm_h_hobby"}) {
        SCOPED_TRACE(command);
        QAction *action = w.actionNamed(command);
        // Checked before use: a renamed command would otherwise end in a null pointer, and
        // triggering a disabled action does nothing.
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        settle();
        ASSERT_NE(w.mdiArea()->activeSubWindow(), nullptr);
        QWidget *screen = w.mdiArea()->activeSubWindow()->widget();
        // Nothing is typed first, so Return acts on what the search box already holds.
        QTest::keyClick(screen->findChild<QLineEdit *>("employee_search"), Qt::Key_Return);
        settle();
        w.grab().save(shotDir() + "/" + command + ".png");

        // The screen's own type decides which report is saved. Only the course screens are also
        // pictured in their add state.
        if (auto *courses = qobject_cast<CourseHistoryScreen *>(screen)) {
            savePage(courses->historyReport(), QString(command) + "_report");
            screen->findChild<QPushButton *>("add")->click();
            settle();
            w.grab().save(shotDir() + "/" + command + "_add.png");
            // Leaves the add state again before the window is closed, so no entry is still open at
            // that point.
            screen->findChild<QPushButton *>("cancel")->click();
        } else if (auto *conduct = qobject_cast<TRef_Good_His *>(screen)) {
            savePage(conduct->entryReport(), QString(command) + "_report");
        } else if (auto *hobby = qobject_cast<TRef_Hobby *>(screen)) {
            savePage(hobby->hobbyReport(), QString(command) + "_report");
        }
        // With the old screen gone, the active window in the next round can only be one that the
        // next command opened.
        w.mdiArea()->closeAllSubWindows();
        settle();
    }
    // If the prompt is not empty after the tour, its last text is printed with the failure.
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}
