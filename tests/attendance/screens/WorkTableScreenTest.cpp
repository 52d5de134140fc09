#include "TestDataFolder.h"
#include "TypeText.h"

#include "attendance/SignInSheet.h"
#include "attendance/screens/Tgen_ot.h"
#include "attendance/screens/Tgen_work_day.h"
#include "attendance/WorkTableService.h"
#include "common/ScriptedPrompt.h"
#include "data/Sql.h"
#include "ui/PrefixSearchPage.h"
#include "gui/RecordErrors.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include "ui/GridView.h"
#include <QTableView>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QDate kDay(2026, 12, 1);

struct Twin
{
    const char *name;
    bool overtime;
};

void PrintTo(const Twin &t, std::ostream *os)
{
    *os << t.name;
}

void addEmployee(const Database &db, const QString &perNo, const QString &name, const QString &status = "1")
{
    Sql q(db);
    q << "insert into person (per_no, per_name, posi_status, round_no, salary, type_work)"
      << "values (:pno, :pname, :pstatus, '1', 15000, '3')";
    q.bind("pno", perNo).bind("pname", name).bind("pstatus", status).exec();
}

}

class WorkTableScreenTest : public ::testing::TestWithParam<Twin>
{
protected:
    void SetUp() override
    {
        shared.gDataPath = folder.path() + "/";
        addEmployee(folder.db(), "A01", "สมชาย ใจดี");
        addEmployee(folder.db(), "A02", "มานะ ขยัน");
        addEmployee(folder.db(), "B01", "สมหญิง รักงาน", "0");
    }
    void TearDown() override { delete screen; }

    const WorkTableConfig &config() const
    {
        return GetParam().overtime ? WorkTables::overtimeTable() : WorkTables::dayTable();
    }

    void open(int mode)
    {
        shared.*config().mode = mode;
        if (GetParam().overtime)
            screen = new Tgen_ot(shared);
        else
            screen = new Tgen_work_day(shared);
        screen->setPreview([this](const PageModel &pages) { previewed.append(pages); });
        screen->show();
        screen->activate();
    }

    void chooseDay(const QDate &day)
    {
        screen->calendar()->setSelectedDate(day);
        emit screen->calendar()->clicked(day);
    }

    QPushButton *button(const char *name) const { return screen->findChild<QPushButton *>(name); }
    QString box(const char *name) const { return screen->findChild<QLineEdit *>(name)->text(); }
    int listed() const { return screen->rowList()->model()->rowCount(); }
    QString listed(int row, int column) const { return GridView::text(screen->rowList(), row, column); }
    int stored() { return scalar(folder.db(), "select count(*) from work_day").toInt(); }

    // A made day whose rows have times of their own, unlike the settings.
    void storeRows(const QDate &day, const QString &fgDay, const QTime &start, const QTime &end)
    {
        Sql q(folder.db());
        q << "insert into work_day (wk_day, per_no, per_name, fg_day, fg_round, wk_start, wk_end)"
          << "values (:pday, :pno, 'x', :pfg_day, :pround, :pstart, :pend)";
        for (const char *no : {"A01", "A02"})
            q.bind("pday", day).bind("pno", no).bind("pfg_day", fgDay).bind("pround", config().fgRound)
                .bind("pstart", start).bind("pend", end).exec();
    }

    TestDataFolder folder;
    Shared shared;
    ScopedScriptedPrompt prompt;
    WorkTableScreen *screen = nullptr;
    QList<PageModel> previewed;
};

INSTANTIATE_TEST_SUITE_P(Twins, WorkTableScreenTest,
                         ::testing::Values(Twin{"work_day", false}, Twin{"overtime", true}),
                         [](const ::testing::TestParamInfo<Twin> &i) { return std::string(i.param.name); });

TEST_P(WorkTableScreenTest, ModeDecidesTitleAndButtons)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        open(mode);
        EXPECT_EQ(screen->windowTitle(), config().titles[mode]);
        EXPECT_EQ(button("create_all")->isVisibleTo(screen), mode == 0);
        for (const char *b : {"add_one", "edit", "delete"})
            EXPECT_EQ(button(b)->isVisibleTo(screen), mode == 1) << b;
        EXPECT_TRUE(button("show_table")->isVisibleTo(screen));
        EXPECT_FALSE(button("print")->isEnabled());
        EXPECT_FALSE(screen->pickerPanel()->isVisibleTo(screen));
        // Only the daily work table has help videos.
        EXPECT_EQ(screen->findChild<QToolButton *>("help_video") != nullptr, !GetParam().overtime);
        delete screen;
        screen = nullptr;
    }
}

TEST_P(WorkTableScreenTest, OnlyTheTablesOwnWorkTimeTypeCanBeChosen)
{
    open(0);
    const int accepted = config().fgRound.toInt();
    EXPECT_TRUE(screen->roundChoice(accepted)->isChecked());
    for (int code = 0; code < 6; ++code) {
        if (code == accepted)
            continue;
        SCOPED_TRACE(code);
        prompt.clear();
        screen->roundChoice(code)->click();
        EXPECT_EQ(prompt.texts(), QStringList{config().roundRefusal});
        EXPECT_TRUE(screen->roundChoice(accepted)->isChecked());
    }
    // The accepted type shows the day's rows.
    storeRows(screen->calendar()->selectedDate(), "0", QTime(7, 0), QTime(16, 0));
    prompt.clear();
    screen->roundChoice(accepted)->click();
    EXPECT_TRUE(prompt.isEmpty());
    EXPECT_EQ(listed(), 2);
    EXPECT_EQ(listed(0, 2), config().fgRound);
}

// The daily work table shows the first row's times, or the ordinary-day
// settings; the overtime table shows the current row's, or midnight.
TEST_P(WorkTableScreenTest, ScheduleBoxesFollowTheTablesOwnRule)
{
    storeRows(kDay, "0", QTime(7, 0), QTime(16, 30));
    open(1);
    const bool ot = GetParam().overtime;
    EXPECT_EQ(box("wk_start"), ot ? "00:00:00" : "08:00:00");
    EXPECT_EQ(box("minutes"), ot ? "0" : "540");

    chooseDay(kDay);
    EXPECT_EQ(listed(), 2);
    EXPECT_EQ(box("wk_start"), "07:00:00");
    EXPECT_EQ(box("wk_end"), "16:30:00");
    EXPECT_EQ(box("minutes"), "570");
    EXPECT_EQ(box("total_minutes"), "570");

    // The holiday has no rows: the daily table shows the ordinary-day
    // settings (whatever the day type) and keeps the list; the overtime
    // table re-reads the list first and so shows midnight.
    screen->dayTypeChoice(1)->click();
    EXPECT_EQ(listed(), ot ? 0 : 2);
    EXPECT_EQ(box("wk_start"), ot ? "00:00:00" : "08:00:00");
    EXPECT_EQ(box("wk_end"), ot ? "00:00:00" : "17:00:00");

    // A day without rows chosen on the calendar.
    screen->dayTypeChoice(0)->click();
    chooseDay(kDay.addDays(1));
    EXPECT_EQ(listed(), 0);
    EXPECT_EQ(box("wk_start"), ot ? "00:00:00" : "08:00:00");
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_P(WorkTableScreenTest, CreateForAllAsksMakesTheDayAndTellsTheCount)
{
    open(0);
    chooseDay(kDay);
    prompt.answer(false);
    button("create_all")->click();
    EXPECT_EQ(prompt.lastText(), "ไม่ต้องการสร้างตารางประจำวัน ...");
    EXPECT_EQ(stored(), 0);

    prompt.clear();
    prompt.answer(true);
    button("create_all")->click();
    EXPECT_EQ(prompt.texts(), (QStringList{" ต้องการสร้างตาราง พร้อมพนักงานทั้งหมด ? ",
                                           "สร้างตารางเรียบร้อยแล้ว จำนวน 2 รายการ"}));
    ASSERT_EQ(listed(), 2);
    EXPECT_EQ(listed(0, 3), "A01");
    EXPECT_EQ(listed(1, 4), "มานะ ขยัน");
    EXPECT_TRUE(button("print")->isEnabled());
    // The boxes hold the schedule that was written.
    EXPECT_EQ(box("wk_start"), GetParam().overtime ? "17:00:00" : "08:00:00");

    prompt.clear();
    prompt.answer(true);
    button("create_all")->click();
    EXPECT_EQ(prompt.lastText(), config().duplicateMessage);
    EXPECT_EQ(stored(), 2);
}

TEST_P(WorkTableScreenTest, CreateForAllRefusesWithoutActiveEmployeesOrMinutes)
{
    open(0);
    Sql(folder.db(), "update person_sys set minute_day = 0").exec();
    prompt.answer(true);
    button("create_all")->click();
    EXPECT_TRUE(prompt.lastText().contains("MINUTE_DAY")) << prompt.lastText().toStdString();

    Sql(folder.db(), "update person_sys set minute_day = 480").exec();
    Sql(folder.db(), "update person set posi_status = '0'").exec();
    prompt.clear();
    prompt.answer(true);
    button("create_all")->click();
    EXPECT_TRUE(prompt.lastText().startsWith("ไม่มีพนักงานที่ปฏิบัติงานอยู่")) << prompt.lastText().toStdString();

    // A start time of the settings that cannot be read is named before anything is asked.
    const char *startSetting = GetParam().overtime ? "BOT1_TIME" : "BEGIN_TIME";
    Sql(folder.db(), QStringLiteral("update person_sys set %1 = null").arg(startSetting)).exec();
    prompt.clear();
    button("create_all")->click();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.lastText().contains(startSetting)) << prompt.lastText().toStdString();
    EXPECT_EQ(stored(), 0);
}

TEST_P(WorkTableScreenTest, PickerFindsByCodeOrNameAndAddSavesTheChosenEmployee)
{
    open(1);
    chooseDay(kDay);
    button("add_one")->click();
    ASSERT_TRUE(screen->pickerPanel()->isVisibleTo(screen));
    PrefixSearchPage *picker = screen->picker();
    // Every employee, active or not, by code; nobody chosen yet.
    ASSERT_EQ(picker->grid()->model()->rowCount(), 3);
    EXPECT_EQ(screen->findChild<QLineEdit *>("picked_no")->text(), "");
    button("save")->click();
    EXPECT_EQ(prompt.lastText(), "ยังไม่ได้เลือกพนักงาน ... เลือกพนักงานจากรายชื่อก่อน");
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(picker->caption()->text(), "รหัสที่ต้องการค้นหา");

    picker->searchBox()->setText("B");
    QTest::keyClick(picker->searchBox(), Qt::Key_Return);
    EXPECT_EQ(picker->searchBox()->text(), "B01");
    EXPECT_EQ(screen->findChild<QLineEdit *>("picked_no")->text(), "B01");
    EXPECT_EQ(screen->findChild<QLineEdit *>("picked_name")->text(), "สมหญิง รักงาน");

    screen->findChild<QRadioButton *>("search_by_name")->click();
    EXPECT_EQ(picker->caption()->text(), "ชื่อที่ต้องการค้นหา");
    picker->searchBox()->clear();
    typeText(picker->searchBox(), "มา");
    QTest::keyClick(picker->searchBox(), Qt::Key_Return);
    EXPECT_EQ(picker->searchBox()->text(), "มานะ ขยัน");
    EXPECT_EQ(screen->findChild<QLineEdit *>("picked_no")->text(), "A02");

    // A click on a row puts its name (the chosen search) into the box.
    emit picker->grid()->clicked(picker->grid()->model()->index(0, 0));
    EXPECT_EQ(picker->searchBox()->text(), GridView::text(picker->grid(), 0, 1));

    picker->searchBox()->setText("ไม่มี");
    QTest::keyClick(picker->searchBox(), Qt::Key_Return);
    EXPECT_EQ(prompt.lastText(), "ไม่พบข้อมูลที่ค้นหา");
    EXPECT_EQ(screen->findChild<QLineEdit *>("picked_no")->text(), "A02");

    button("save")->click();
    EXPECT_FALSE(screen->pickerPanel()->isVisibleTo(screen));
    ASSERT_EQ(listed(), 1);
    EXPECT_EQ(listed(0, 3), "A02");
    EXPECT_EQ(scalar(folder.db(), "select wk_unit from work_day").toDouble(), GetParam().overtime ? 180 : 540);
    EXPECT_EQ(scalar(folder.db(), "select fg_round from work_day"), config().fgRound);
}

TEST_P(WorkTableScreenTest, EditMovesTheRowToTheChosenEmployeeAndDeleteAsks)
{
    WorkTableService(folder.db(), config()).createDay(kDay, "0");
    Sql(folder.db(), "update work_day set fg_arrive = '2', wk_in = '08:20:00'").exec();
    open(1);
    chooseDay(kDay);
    ASSERT_EQ(listed(), 2);
    screen->rowList()->setCurrentIndex(screen->rowList()->model()->index(1, 0));
    button("edit")->click();
    EXPECT_EQ(screen->findChild<QLineEdit *>("picked_no")->text(), "A02");
    screen->picker()->grid()->selectRow(2);
    button("save")->click();
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
    EXPECT_EQ(listed(1, 3), "B01");
    EXPECT_EQ(screen->rowList()->currentIndex().row(), 1);
    // The edited row keeps its arrival and counts it against its schedule:
    // late on the day (08:00), early for the overtime window (17:00).
    EXPECT_EQ(column(folder.db(), "select fg_arrive from work_day order by work_id"),
              (QStringList{"2", GetParam().overtime ? "1" : "2"}));
    // The edit wrote the row's own times back.
    EXPECT_EQ(column(folder.db(), "select wk_unit from work_day order by work_id"),
              (QStringList(2, GetParam().overtime ? "180" : "540")));

    // A second row of A01's day is refused, by add as by edit; the picker stays open.
    button("add_one")->click();
    screen->picker()->grid()->selectRow(0);
    ASSERT_EQ(screen->findChild<QLineEdit *>("picked_no")->text(), "A01");
    button("save")->click();
    EXPECT_TRUE(prompt.lastText().contains("มีรายการของวันที่ 01/12/2026")) << prompt.lastText().toStdString();
    EXPECT_TRUE(screen->pickerPanel()->isVisibleTo(screen));
    button("cancel")->click();
    EXPECT_EQ(stored(), 2);

    prompt.answer(false);
    button("delete")->click();
    EXPECT_EQ(prompt.lastText(), "ต้องการลบข้อมูลนี้ ?");
    EXPECT_EQ(stored(), 2);
    prompt.answer(true);
    button("delete")->click();
    EXPECT_EQ(column(folder.db(), "select per_no from work_day"), QStringList{"A01"});
    EXPECT_EQ(listed(), 1);
}

TEST_P(WorkTableScreenTest, FailedSaveKeepsThePickerOpen)
{
    open(1);
    chooseDay(kDay);
    button("add_one")->click();
    screen->picker()->grid()->selectRow(0);
    // Another workstation holds the write lock.
    auto other = folder.open(QStringLiteral("d_other"));
    QSqlQuery lock(other->connection());
    ASSERT_TRUE(lock.exec(other->dialect().beginStatement()));
    ASSERT_TRUE(lock.exec("insert into nation (nation_no, nation_name) values ('99', 'x')"));
    button("save")->click();
    EXPECT_EQ(prompt.lastText(), RecordErrors::lockMessage());
    EXPECT_TRUE(screen->pickerPanel()->isVisibleTo(screen));
    EXPECT_EQ(screen->findChild<QLineEdit *>("picked_no")->text(), "A01");
    lock.exec("ROLLBACK");
    button("save")->click();
    EXPECT_FALSE(screen->pickerPanel()->isVisibleTo(screen));
    EXPECT_EQ(stored(), 1);
}

TEST_P(WorkTableScreenTest, PrintPreviewsTheSheetOfTheListedRows)
{
    WorkTableService(folder.db(), config()).createDay(kDay, "0");
    open(0);
    chooseDay(kDay);
    button("print")->click();
    ASSERT_EQ(previewed.size(), 1);
    const QStringList texts = previewed[0].texts(0);
    EXPECT_EQ(texts.first(), config().sheetTitle);
    EXPECT_TRUE(texts.contains("วันที่  01/12/2026"));
    const int start = int(texts.indexOf("เวลาเริ่ม"));
    ASSERT_GE(start, 0);
    EXPECT_EQ(texts[start + 1], GetParam().overtime ? "17:00:00" : "08:00:00");
    EXPECT_TRUE(texts.contains("สมชาย ใจดี"));

    // With no row chosen the sheet still gives the window of the rows it lists.
    screen->rowList()->setCurrentIndex(QModelIndex());
    button("print")->click();
    ASSERT_EQ(previewed.size(), 2);
    const QStringList again = previewed[1].texts(0);
    const int end = int(again.indexOf("เวลาเลิก"));
    ASSERT_GE(end, 0);
    EXPECT_EQ(again[again.indexOf("เวลาเริ่ม") + 1], GetParam().overtime ? "17:00:00" : "08:00:00");
    EXPECT_EQ(again[end + 1], GetParam().overtime ? "20:00:00" : "17:00:00");
}

TEST(SignInSheet, HeadsEveryPageAndCountsTheRowsAtTheEnd)
{
    QList<WorkDayRow> rows;
    for (int i = 1; i <= 45; ++i) {
        WorkDayRow r;
        r.perNo = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        r.perName = QStringLiteral("พนักงาน %1").arg(i);
        rows.append(r);
    }
    const PageModel pages =
        SignInSheet({"รายชื่อพนักงานมาทำงาน", "01/12/2026", "08:00:00", "17:00:00"}).layout(rows);
    EXPECT_EQ(pages.pageSetup().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(pages.pageSetup().orientation(), QPageLayout::Portrait);
    ASSERT_GE(pages.pageCount(), 2);
    const QStringList heads = {"รายชื่อพนักงานมาทำงาน", "วันที่  01/12/2026", "เวลาเริ่ม", "08:00:00", "เวลาเลิก",
                               "17:00:00", "ที่", "รหัสพนักงาน", "ชื่อพนักงาน", "เวลามา", "เวลากลับ",
                               "ลายเซ็นต์", "หมายเหตุ"};
    for (int page = 0; page < pages.pageCount(); ++page) {
        const QStringList texts = pages.texts(page);
        EXPECT_EQ(texts.mid(0, heads.size()), heads) << page;
        EXPECT_TRUE(texts.contains("หน้า")) << page;
        EXPECT_TRUE(texts.contains(QString::number(page + 1))) << page;
    }
    // Number, code and name of each row, in order; the rows run on across pages.
    EXPECT_EQ(pages.count("045"), 1);
    const int last = pages.pageCount() - 1;
    EXPECT_EQ(pages.pageOf("พนักงาน 45"), last);
    const QStringList end = pages.texts(last);
    const int total = int(end.indexOf("จำนวน"));
    ASSERT_GE(total, 0);
    EXPECT_EQ(end.mid(total, 3), (QStringList{"จำนวน", "45", "รายการ"}));
}
