// Pictures of the attendance report screens as a user sees them: each
// opened from its menu command in a 1366x768 main window and its list read
// for the demo firm's week, and the first page of each report. They are
// written under the build folder (build/tests/screenshots) to be looked at.
#include "TestDataFolder.h"

#include "app/MenuAccess.h"
#include "app/TMAIN_PAYROLL.h"
#include "attendance/AttendanceReportDatePicker.h"
#include "attendance/AttendanceReportScreen.h"
#include "attendance/Trep_working_person.h"
#include "common/ScriptedPrompt.h"
#include "common/report/ReportPainter.h"
#include "data/DemoData.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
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

void savePage(const PageModel &pages, const QString &name)
{
    const QString pdf = shotFolder() + "/" + name + ".pdf";
    ASSERT_TRUE(ReportPainter(pages).savePdf(pdf));
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf, shotFolder() + "/" + name});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        GTEST_SKIP() << "pdftoppm is not available";
}

struct Command
{
    const char *caption;
    const char *shot;
};

}

TEST(AttendanceReportScreenshot, EachScreenFromItsMenuCommandAndEachReport)
{
    TestDataFolder folder;
    const DemoData::Options options{60, QDate(2026, 11, 1), {}};
    DemoData::fill(folder.db(), options);
    const QDate monday = DemoData::attendanceMonday(options);
    QTemporaryDir work;
    folder.writeAppPath(work.path());
    ScopedScriptedPrompt prompt;
    TMAIN_PAYROLL w(work.path());
    w.resize(1366, 768);
    w.show();
    w.applyLevel(MenuAccess::Level1);
    const Command commands[] = {
        {"มา /  ลา / ขาด (ทั้งหมด)", "rep_working_99"}, {"ขาด", "rep_working_0"},       {"มาปกติ", "rep_working_1"},
        {"สาย", "rep_working_2"},                      {"ลากิจ", "rep_working_3"},      {"ลาป่วย", "rep_working_4"},
        {"ลาคลอด", "rep_working_5"},                   {"ลาอุปสมบท", "rep_working_6"},  {"ลาศึกษาต่อ", "rep_working_7"},
        {"ลาพักร้อน", "rep_working_8"},                 {"ลาอื่น ๆ", "rep_working_9"},    {"กลับก่อนเวลา", "rep_out_10"},
        {"กลับปกติ", "rep_out_11"},                    {"ประวัติการมาทำงาน (โดยพนักงาน)", "rep_working_person"},
    };
    for (const Command &c : commands) {
        SCOPED_TRACE(c.shot);
        QAction *action = w.action(QString::fromUtf8(c.caption));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        settle();
        QWidget *screen = w.mdiArea()->activeSubWindow()->widget();
        screen->findChild<AttendanceReportDatePicker *>("date_from")->setDate(monday);
        screen->findChild<AttendanceReportDatePicker *>("date_to")->setDate(monday.addDays(4));
        if (auto *person = qobject_cast<Trep_working_person *>(screen))
            person->dayTypeChoice(0)->click(); // reads the names of the week
        screen->findChild<QPushButton *>("process")->click();
        settle();
        const QRect frame = screen->parentWidget()->geometry();
        EXPECT_TRUE(w.mdiArea()->rect().contains(frame));
        EXPECT_TRUE(w.grab().save(shotFolder() + "/" + c.shot + ".png"));
        if (auto *report = qobject_cast<AttendanceReportScreen *>(screen)) {
            const QString shot = QString::fromLatin1(c.shot);
            if (shot == "rep_working_99" || shot == "rep_working_2" || shot == "rep_out_10")
                savePage(report->printedList(), shot + "_report");
            if (shot == "rep_working_99")
                savePage(report->summaryReport(), "rep_working_summary");
        } else if (auto *person = qobject_cast<Trep_working_person *>(screen)) {
            savePage(person->printedList(), "rep_working_person_report");
        }
        w.mdiArea()->closeAllSubWindows();
        settle();
    }
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}
