/*
 * Drives the payroll period screen through its own buttons, against a data folder holding three
 * known employees, and checks each outcome by the messages shown, the state of the widgets and the
 * rows written to the process table. The fixture fills the database and open() brings up an active
 * screen set to January 2026. The tests install the scripted prompt before opening the screen and
 * queue the answers before the click that asks, because the questions are answered in the order
 * they come. Grid order, button states and row counts are compared together, so a change to one of
 * them in the screen usually shows in several tests.
 */
#include "PayrollFixture.h"
#include "TestDataFolder.h"
#include "TypeText.h"

#include "common/ScriptedPrompt.h"
#include "payroll/screens/Tgen_pay.h"
#include "ui/GridView.h"
#include "ui/PrefixSearchPage.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Tgen_payTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path ends in a slash, so that a file name can be appended to it directly.
        shared.gDataPath = folder.path() + QLatin1Char('/');
        // 001 and 002 belong to the round that create_all takes. 003, added below with round "1",
        // is outside it, which is why creation for all reports 2 records and why 003 serves as the
        // employee added by hand.
        PayrollRows::addHolder(folder.db(), "001", 20000, {{"for_posi", 1000}});
        PayrollRows::addHolder(folder.db(), "002", 15000);
        PayrollRows::addPosition(folder.db(), "P003", "", "0");
        PayrollRows::addEmployee(folder.db(), "003", 9000, "P003", "1", {{"per_name", "สมหญิง รักงาน"}});
    }

    std::unique_ptr<Tgen_pay> open()
    {
        auto screen = std::make_unique<Tgen_pay>(shared);
        screen->show();
        screen->activateWindow();
        // The window has to be active for focus to be reported: the test of the picker compares
        // QApplication::focusWidget() with the save button.
        QApplication::setActiveWindow(screen.get());
        screen->activate();
        // Set after activate(), so that the dates used are these and not whatever the screen chose
        // on opening. The expected texts, such as "01/01/2026", rest on them.
        screen->firstDayCalendar()->setSelectedDate(QDate(2026, 1, 1));
        screen->lastDayCalendar()->setSelectedDate(QDate(2026, 1, 31));
        return screen;
    }

    // findChild looks for the object name, so the names used in the tests must be the ones the
    // screen gives its buttons. An unknown name yields null, which the callers dereference.
    static QPushButton *button(Tgen_pay &s, const char *name) { return s.findChild<QPushButton *>(name); }
    static bool enabled(Tgen_pay &s, const char *name) { return button(s, name)->isEnabled(); }

    // Chooses an employee in the open picker by typing the number and Enter.
    static void pick(Tgen_pay &s, const QString &perNo)
    {
        QLineEdit *box = s.picker()->searchBox();
        // The box may still hold the number of an earlier pick, and typed keys would be added to
        // it.
        box->clear();
        typeText(box, perNo);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Reads column 3, the employee number, from top to bottom. The result keeps the grid's order,
    // so comparing it also checks the sorting.
    QStringList gridNumbers(Tgen_pay &s)
    {
        QStringList out;
        for (int r = 0; r < s.periodGrid()->model()->rowCount(); ++r)
            out << GridView::text(s.periodGrid(), r, 3);
        return out;
    }

    // Counts the records of all periods together, not just those of the period shown: two periods
    // of two employees give 4.
    int rows() { return scalar(folder.db(), "select count(*) from process").toInt(); }

    // The screens are locals of the test bodies, so they are gone before these members are
    // destroyed. The folder is declared first and therefore goes last.
    TestDataFolder folder;
    Shared shared;
};

}

TEST_F(Tgen_payTest, OpensWithTheCreationButtonsAndNoPanels)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    EXPECT_EQ(s->windowTitle(), " สร้างตารางเงินเดือน / ค่าจ้าง");
    for (const char *on : {"create_all", "create_one_by_one", "find_period", "close"})
        EXPECT_TRUE(enabled(*s, on)) << on;
    // Nothing is shown yet, so the commands that need a period or a record start disabled, while
    // those that begin or find a period are enabled.
    EXPECT_FALSE(enabled(*s, "delete_period"));
    EXPECT_FALSE(enabled(*s, "remake_one"));
    EXPECT_FALSE(s->rowButtons()->isVisible());
    EXPECT_FALSE(s->pickerPanel()->isVisible());
    EXPECT_FALSE(s->periodListPanel()->isVisible());
    EXPECT_TRUE(prompt.isEmpty());
}

TEST_F(Tgen_payTest, NewPeriodForAllAsksAndShowsItsRecords)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    prompt.answer(false);
    button(*s, "create_all")->click();
    // Refusing gives two texts: the question itself and then the notice that no table is wanted.
    EXPECT_EQ(prompt.texts(), (QStringList{" ต้องการสร้างตาราง ? ", "ไม่ต้องการสร้างตารางประจำวัน ..."}));
    EXPECT_EQ(rows(), 0);

    // Empties the recorded texts as well, so that later checks see only what the next click
    // causes.
    prompt.clear();
    prompt.answer(true);
    button(*s, "create_all")->click();
    EXPECT_EQ(prompt.lastText(), "สร้างตารางเลขที่งวด : 1 เรียบร้อยแล้ว จำนวน 2 รายการ");
    EXPECT_EQ(s->shownPeriod(), 1);
    EXPECT_EQ(gridNumbers(*s), (QStringList{"001", "002"}));
    EXPECT_EQ(GridView::text(s->periodGrid(), 0, 1), "01/01/2026");
    EXPECT_TRUE(s->rowButtons()->isVisible());
    for (const char *on : {"add_one", "remake_one", "delete_one", "delete_period"})
        EXPECT_TRUE(enabled(*s, on)) << on;
    // Saving belongs to the picker, which stays closed when a period is made for everyone.
    EXPECT_FALSE(enabled(*s, "picker_save"));
}

TEST_F(Tgen_payTest, ALastDayBeforeTheFirstIsAskedAbout)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    s->lastDayCalendar()->setSelectedDate(QDate(2025, 12, 31));
    // The two answers go to two questions in this order: whether to create at all, then whether
    // the reversed dates are meant. The second No must leave the table empty.
    prompt.answers({true, false});
    button(*s, "create_all")->click();
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.texts()[1], "วันสิ้นสุด 31/12/2025 อยู่ก่อนวันเริ่มต้น 01/01/2026 ต้องการสร้างตารางงวดนี้ต่อไป ?");
    EXPECT_EQ(rows(), 0);
    // Yes to both makes the period in spite of its dates, so the order of the days is a warning
    // and not a ban.
    prompt.answers({true, true});
    button(*s, "create_all")->click();
    EXPECT_EQ(rows(), 2);
}

TEST_F(Tgen_payTest, OneByOneAddRemakeAndDuplicate)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    prompt.answer(true);
    button(*s, "create_one_by_one")->click();
    EXPECT_EQ(prompt.lastText(), "กำลังสร้างตารางเลขที่งวด :1");
    EXPECT_TRUE(s->pickerPanel()->isVisible());
    EXPECT_TRUE(enabled(*s, "picker_save"));
    // While the picker is open for a new period, creation for all is locked out.
    EXPECT_FALSE(enabled(*s, "create_all"));

    // The employee of another round, found by number; Enter puts the focus on save.
    pick(*s, "003");
    EXPECT_EQ(QApplication::focusWidget(), button(*s, "picker_save"));
    prompt.clear();
    prompt.answer(true);
    button(*s, "picker_save")->click();
    // The question is looked up as the first text, so the check holds even if saving adds a
    // message after it.
    EXPECT_EQ(prompt.texts().first(), " ต้องการสร้างข้อมูลเฉพาะพนักงาน ชื่อ  สมหญิง รักงาน ใหม่ ... ? ");
    EXPECT_EQ(s->shownPeriod(), 1);
    EXPECT_EQ(gridNumbers(*s), QStringList{"003"});
    EXPECT_FALSE(s->pickerPanel()->isVisible());
    EXPECT_TRUE(s->rowButtons()->isVisible());

    // A second record of the same employee is refused, naming the employee.
    button(*s, "add_one")->click();
    pick(*s, "003");
    prompt.clear();
    prompt.answer(true);
    button(*s, "picker_save")->click();
    EXPECT_TRUE(prompt.lastText().contains("รหัส 003 ชื่อ สมหญิง รักงาน")) << prompt.lastText().toStdString();
    // The picker stays open after the refusal, so the next pick needs no new click on add_one.
    EXPECT_TRUE(s->pickerPanel()->isVisible());
    pick(*s, "001");
    prompt.answer(true);
    button(*s, "picker_save")->click();
    // 001 was saved after 003 and yet comes first: the grid is ordered by employee number, not by
    // the order of saving.
    EXPECT_EQ(gridNumbers(*s), (QStringList{"001", "003"}));

    // "*แก้ไข" opens on the selected record's employee and replaces the record.
    Sql(folder.db(), "update person set salary = 21000 where per_no = '001'").exec();
    // Row 0 is 001 because of that ordering. Its salary was changed to 21000 just before, after
    // its record had been made, so only a remade record can show the new figure.
    s->periodGrid()->selectRow(0);
    button(*s, "remake_one")->click();
    // An assertion, since the next line dereferences the selected row.
    ASSERT_TRUE(s->picker()->selectedRow());
    EXPECT_EQ(s->picker()->selectedRow()->number, "001");
    prompt.clear();
    prompt.answer(true);
    button(*s, "picker_save")->click();
    EXPECT_EQ(gridNumbers(*s), (QStringList{"001", "003"}));
    EXPECT_EQ(scalar(folder.db(), "select salary from process where per_no = '001'").toDouble(), 21000);
    // Still 2: remaking takes the place of the old record and adds none.
    EXPECT_EQ(rows(), 2);
}

TEST_F(Tgen_payTest, DeleteOneRecordAndTheWholePeriodAfterTheirQuestions)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    prompt.answer(true);
    button(*s, "create_all")->click();
    prompt.clear();
    prompt.answer(false);
    // No row is selected by the test. The record acted on is the first one, 001, as the remaining
    // 002 shows below.
    button(*s, "delete_one")->click();
    EXPECT_EQ(prompt.lastText(), "ต้องการลบข้อมูลนี้ ข้อมูลจะไม่สามารถนำกลับมาได้อีก ... ?");
    EXPECT_EQ(rows(), 2);
    prompt.answer(true);
    button(*s, "delete_one")->click();
    EXPECT_EQ(gridNumbers(*s), QStringList{"002"});

    prompt.clear();
    prompt.answer(true);
    button(*s, "delete_period")->click();
    EXPECT_EQ(prompt.lastText(), "ต้องการลบข้อมูลตารางการจ่ายเงิน นี้.... ข้อมูลจะไม่สามารถนำกลับมาได้อีก ... ?");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(s->periodGrid()->model()->rowCount(), 0);
    // With the last record gone the screen is back in its opening state: row buttons hidden,
    // creation allowed, period deletion disabled.
    EXPECT_FALSE(s->rowButtons()->isVisible());
    EXPECT_TRUE(enabled(*s, "create_all"));
    EXPECT_FALSE(enabled(*s, "delete_period"));
}

TEST_F(Tgen_payTest, FindAPeriodShowsItAndSetsTheCalendars)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    prompt.answer(true);
    button(*s, "create_all")->click();
    s->firstDayCalendar()->setSelectedDate(QDate(2026, 2, 1));
    s->lastDayCalendar()->setSelectedDate(QDate(2026, 2, 28));
    // One answer is enough here, because February shares no day with the January period and so the
    // overlap question does not arise.
    prompt.answer(true);
    button(*s, "create_all")->click();
    ASSERT_EQ(s->shownPeriod(), 2);

    button(*s, "find_period")->click();
    EXPECT_TRUE(s->periodListPanel()->isVisible());
    ASSERT_EQ(s->periodList()->model()->rowCount(), 2);
    EXPECT_EQ(GridView::text(s->periodList(), 0, 1), "01/01/2026");
    // The list starts with the January period, so row 0 is period 1 while the screen still shows
    // period 2. Going back with this row selected is what loads it.
    s->periodList()->selectRow(0);
    button(*s, "period_list_back")->click();
    EXPECT_EQ(s->shownPeriod(), 1);
    // The calendars stood at February before, so January here can only come from the period that
    // was chosen.
    EXPECT_EQ(s->firstDayCalendar()->selectedDate(), QDate(2026, 1, 1));
    EXPECT_EQ(s->lastDayCalendar()->selectedDate(), QDate(2026, 1, 31));
    EXPECT_FALSE(s->periodListPanel()->isVisible());
    EXPECT_TRUE(s->rowButtons()->isVisible());
}

// A period over days already in another period is made only when the
// operator says it is meant; the positions whose fixed social-security
// amount was left out are listed once when the period is made.
TEST_F(Tgen_payTest, AnOverlappingPeriodIsAskedAboutAndLeftOutFixedAmountsAreListed)
{
    // Only P001 gets a fixed amount. With minus_public set as well, the record is written with 0
    // instead of 750, and the closing message names the position.
    Sql(folder.db(), "update posi set min_social = 750 where posi_no = 'P001'").exec();
    Sql(folder.db(), "update person_sys set minus_public = 5").exec();
    ScopedScriptedPrompt prompt;
    auto s = open();
    prompt.answer(true);
    button(*s, "create_all")->click();
    EXPECT_TRUE(prompt.lastText().startsWith("สร้างตารางเลขที่งวด : 1 เรียบร้อยแล้ว จำนวน 2 รายการ"));
    EXPECT_TRUE(prompt.lastText().contains("ตำแหน่ง P001")) << prompt.lastText().toStdString();
    EXPECT_EQ(prompt.lastText().count(": หักประกันสังคม 750.00 บาท"), 1);
    EXPECT_EQ(scalar(folder.db(), "select min_social from process where per_no = '001'").toDouble(), 0);

    // 16 to 31 January lie in both periods, which is enough to raise the question.
    s->firstDayCalendar()->setSelectedDate(QDate(2026, 1, 16));
    s->lastDayCalendar()->setSelectedDate(QDate(2026, 2, 15));
    // The No pass leaves the 2 existing records. The Yes pass adds 2 more for the same employees,
    // giving 4, so an employee may stand in two overlapping periods.
    for (bool meant : {false, true}) {
        prompt.clear();
        prompt.answers({true, meant});
        button(*s, "create_all")->click();
        // At least two, not exactly two, since Yes is followed by a further message about the
        // result.
        ASSERT_GE(prompt.texts().size(), 2);
        EXPECT_EQ(prompt.texts()[1], "วันที่ 16/01/2026 - 15/02/2026 ทับกับงวดที่มีอยู่แล้ว :\n"
                                     "งวดเลขที่ 1 (01/01/2026 - 31/01/2026)\n"
                                     "ต้องการสร้างตารางงวดใหม่ที่มีวันซ้ำกันนี้ต่อไป ?");
        EXPECT_EQ(rows(), meant ? 4 : 2);
    }
    EXPECT_EQ(s->shownPeriod(), 2);

    // Employee by employee, the same question before the picker opens.
    prompt.clear();
    prompt.answers({true, false});
    button(*s, "create_one_by_one")->click();
    EXPECT_FALSE(s->pickerPanel()->isVisible());
    EXPECT_EQ(rows(), 4);
}

TEST_F(Tgen_payTest, ARefusedCreationShowsItsMessageAndWritesNothing)
{
    // One employee without a salary refuses the whole creation: 001 could be paid, but gets no
    // record either.
    Sql(folder.db(), "update person set salary = null where per_no = '002'").exec();
    ScopedScriptedPrompt prompt;
    auto s = open();
    prompt.answer(true);
    button(*s, "create_all")->click();
    EXPECT_TRUE(prompt.lastText().contains("ยังไม่มีเงินเดือน")) << prompt.lastText().toStdString();
    EXPECT_EQ(rows(), 0);
    // Zero means that no period is shown.
    EXPECT_EQ(s->shownPeriod(), 0);
}

// The number announced when a period is begun employee by employee is taken
// only when the first record is saved: a period another workstation made
// meanwhile keeps its number, and the operator is told the new one.
TEST_F(Tgen_payTest, ANumberTakenMeanwhileByAnotherWorkstationIsNotShared)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    prompt.answer(true);
    button(*s, "create_one_by_one")->click();
    EXPECT_EQ(prompt.lastText(), "กำลังสร้างตารางเลขที่งวด :1");
    // Makes period 1 through a second connection, after the screen has announced that number but
    // before it has saved anything.
    PayPeriodService(*folder.open("d_other")).createForAll(QDate(2026, 2, 1), QDate(2026, 2, 28));

    pick(*s, "003");
    prompt.answer(true);
    button(*s, "picker_save")->click();
    EXPECT_EQ(prompt.lastText(), "เลขที่งวด 1 ถูกเครื่องอื่นใช้ไปแล้ว ข้อมูลจึงบันทึกเป็นงวดเลขที่ 2");
    EXPECT_EQ(s->shownPeriod(), 2);
    EXPECT_EQ(gridNumbers(*s), QStringList{"003"});
    // Period 1 keeps just the two records of the other workstation. The record of 003 was stored
    // under period 2.
    EXPECT_EQ(scalar(folder.db(), "select count(*) from process where work_id = 1"), "2");
}
