#include "common/AttendanceCodes.h"
#include "AttendanceFixture.h"
#include "TypeText.h"
#include "WindowButton.h"

#include "attendance/AttendanceStampService.h"
#include "attendance/screens/Tgen_arrive_easy.h"
#include "common/ScriptedPrompt.h"
#include "ui/GridView.h"
#include "common/report/PageModel.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace AttendanceFixture;

class Tgen_arrive_easyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shared.gDataPath = folder.path() + "/";
        shared.gUserLevel = "1";
        addEmployee(folder.db(), "A01", "สมชาย ใจดี");
        addEmployee(folder.db(), "A02", "มานะ ขยัน");
        first = addRow(folder.db(), "A01", "สมชาย ใจดี");
        second = addRow(folder.db(), "A02", "มานะ ขยัน");
    }
    void TearDown() override { delete screen; }

    void open(int mode)
    {
        delete screen;
        shared.gAttendanceEntryMode = mode;
        screen = new Tgen_arrive_easy(shared);
        screen->setPreview([this](const PageModel &pages) { previewed.append(pages); });
        screen->show();
        screen->activate();
    }
    void chooseDay(const QDate &day = kDay)
    {
        screen->calendar()->setSelectedDate(day);
        emit screen->calendar()->clicked(day);
    }
    template<typename W = QWidget>
    W *child(const char *name) const
    {
        W *w = screen->findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QLineEdit *box(const char *name) const { return child<QLineEdit>(name); }
    void clickRow(int row)
    {
        screen->rowList()->setCurrentIndex(screen->rowList()->model()->index(row, 0));
        emit screen->rowList()->clicked(screen->rowList()->model()->index(row, 0));
    }
    void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
    void typeInto(QLineEdit *b, const QString &text)
    {
        b->clear();
        typeText(b, text);
    }
    WorkDayRow stored(int id) { return *AttendanceStampService(folder.db()).row(id); }

    TestDataFolder folder;
    Shared shared;
    ScopedScriptedPrompt prompt;
    QPointer<Tgen_arrive_easy> screen; // empties when a window-button close frees it
    QList<PageModel> previewed;
    int first = 0;
    int second = 0;
};

TEST_F(Tgen_arrive_easyTest, EachModeShowsItsTitleAndEntryPage)
{
    struct Mode
    {
        int mode;
        const char *title;
        int page;
    };
    const Mode modes[] = {{1, " ลงบันทึก / แก้ไข การมาทำงาน", 0},
                          {4, " ลงบันทึก / แก้ไข การกลับ (เลิกงาน)", 1},
                          {15, " ลงบันทึก / แก้ไข การไม่มาทำงาน  (ลา / ขาด)", 2}};
    for (const Mode &m : modes) {
        SCOPED_TRACE(m.mode);
        open(m.mode);
        EXPECT_EQ(screen->windowTitle(), m.title);
        EXPECT_EQ(screen->pages()->currentIndex(), m.page);
        EXPECT_NE(screen->findChild<QToolButton *>("help_video"), nullptr);
        // The list stays empty until it is loaded; the edit buttons with it.
        EXPECT_EQ(screen->rowList()->model()->rowCount(), 0);
        EXPECT_FALSE(button("edit")->isVisibleTo(screen));
        // One caption over the status codes under the list.
        EXPECT_EQ(child<QLabel>("legend")->text(), AttendanceCodes::listLegend());
        chooseDay();
        EXPECT_EQ(screen->rowList()->model()->rowCount(), 2);
        EXPECT_EQ(child<QLabel>("count")->text(), "จำนวน : 2 รายการ");
        EXPECT_EQ(child<QLabel>("description")->text(),
                  "วันที่ 01/12/2026   ประเภทวันธรรมดา   เวลาปกติ   เริ่ม 08:00:00  เลิก 17:00:00");
        EXPECT_TRUE(button("edit")->isVisibleTo(screen));
        EXPECT_TRUE(button("edit")->isEnabled());
        EXPECT_FALSE(button("save")->isEnabled());
        EXPECT_FALSE(button("cancel")->isEnabled());
    }
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(Tgen_arrive_easyTest, UserAboveLevelTwoWorksOnTodaysOrdinaryRowsOnly)
{
    for (const char *level : {"1", "2", "3", "5"}) {
        SCOPED_TRACE(level);
        shared.gUserLevel = level;
        open(1);
        const bool locked = QString(level).toInt() > 2;
        EXPECT_EQ(screen->calendar()->isEnabled(), !locked);
        EXPECT_EQ(child<QGroupBox>("round_choice")->isEnabled(), !locked);
        EXPECT_EQ(child<QGroupBox>("day_type_choice")->isEnabled(), !locked);
        EXPECT_EQ(screen->calendar()->selectedDate(), QDate::currentDate());
    }
}

TEST_F(Tgen_arrive_easyTest, OnlyNormalAndOvertimeHoursCanBeChosen)
{
    open(1);
    chooseDay();
    child<QRadioButton>("round_2")->click();
    EXPECT_EQ(prompt.texts(),
              QStringList{"เลือกประเภทเวลาทำงานไม่ถูกต้อง...  เวลาที่เลือก ระบบยังไม่รองรับ..."});
    EXPECT_TRUE(child<QRadioButton>("round_0")->isChecked());
    EXPECT_EQ(screen->rowList()->model()->rowCount(), 2);
    child<QRadioButton>("round_5")->click();
    EXPECT_EQ(screen->rowList()->model()->rowCount(), 0);
    EXPECT_EQ(child<QLabel>("description")->text(),
              "วันที่ 01/12/2026   ประเภทวันธรรมดา   นอกเวลา OT   เริ่ม   เลิก ");
}

TEST_F(Tgen_arrive_easyTest, TypedArrivalTimesAreReadAsTheOperatorMeansThem)
{
    struct Typed
    {
        const char *text;
        const char *shown;
        QTime stored;
        const char *status;
    };
    const Typed cases[] = {{"8.31", "8:31", QTime(8, 31), "สาย"},
                           {"9", "9", QTime(9, 0), "สาย"},
                           {"7:30", "7:30", QTime(7, 30), "ปกติ"},
                           {"8", "8", QTime(8, 0), "ปกติ"},
                           {"17:30", "17:30", QTime(17, 30), "สาย"}};
    open(1);
    chooseDay();
    for (const Typed &c : cases) {
        SCOPED_TRACE(c.text);
        clickRow(0);
        button("edit")->click();
        ASSERT_TRUE(screen->isEditing());
        EXPECT_FALSE(screen->rowList()->isEnabled());
        EXPECT_EQ(screen->focusWidget(), box("arrival_time"));
        typeInto(box("arrival_time"), c.text);
        enter(box("arrival_time"));
        EXPECT_EQ(box("arrival_time")->text(), c.shown);
        EXPECT_EQ(box("arrival_status")->text(), c.status);
        EXPECT_EQ(screen->focusWidget(), button("save"));
        enter(button("save"));
        EXPECT_FALSE(screen->isEditing());
        EXPECT_EQ(stored(first).wkIn, c.stored);
        EXPECT_EQ(stored(first).fgArrive, c.stored > kStart ? "2" : "1");
        // Back on the saved row, showing its time; the list has the focus.
        EXPECT_EQ(screen->rowList()->currentIndex().row(), 0);
        EXPECT_EQ(box("arrival_time")->text(), c.stored.toString("HH:mm:ss"));
        EXPECT_EQ(GridView::text(screen->rowList(), 0, 2), c.stored.toString("HH:mm:ss"));
        EXPECT_EQ(screen->focusWidget(), screen->rowList());
    }
    EXPECT_EQ(stored(second).fgArrive, "0");
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(Tgen_arrive_easyTest, TimeThatCannotBeReadNamesItsBoxAndWritesNothing)
{
    open(1);
    chooseDay();
    button("edit")->click();
    typeInto(box("arrival_time"), "8.75");
    button("save")->click();
    EXPECT_EQ(prompt.lastText(), "ช่อง \"เวลามาทำงาน\" ไม่ใช่เวลา (รูปแบบ ชช:นน:วว) : \"8:75\"");
    EXPECT_TRUE(screen->isEditing());
    EXPECT_FALSE(stored(first).wkIn.isValid());
    EXPECT_EQ(stored(first).fgArrive, "0");
    // Cancel leaves it so; the focus goes where the choice says.
    child<QRadioButton>("after_to_search")->click();
    button("cancel")->click();
    EXPECT_FALSE(screen->isEditing());
    EXPECT_EQ(screen->focusWidget(), box("search_text"));
    EXPECT_FALSE(stored(first).wkIn.isValid());
}

TEST_F(Tgen_arrive_easyTest, DepartureIsSavedWithoutTouchingTheArrival)
{
    AttendanceStampService(folder.db()).arrive(second, QTime(8, 5));
    open(4);
    chooseDay();
    clickRow(1);
    EXPECT_EQ(box("departure_status")->text(), "กลับก่อนเวลา");
    button("edit")->click();
    EXPECT_EQ(screen->focusWidget(), box("departure_time"));
    typeInto(box("departure_time"), "16.59");
    enter(box("departure_time"));
    EXPECT_EQ(box("departure_status")->text(), "กลับก่อนเวลา");
    child<QRadioButton>("after_to_search")->click();
    button("save")->click();
    const WorkDayRow r = stored(second);
    EXPECT_EQ(r.wkOut, QTime(16, 59));
    EXPECT_EQ(r.fgOut, "0");
    EXPECT_EQ(r.countBefore, QTime(0, 1));
    EXPECT_EQ(r.fgArrive, "2");
    EXPECT_EQ(r.wkIn, QTime(8, 5));
    EXPECT_EQ(r.countLate, QTime(0, 5));
    EXPECT_EQ(screen->rowList()->currentIndex().row(), 1);
    EXPECT_EQ(box("departure_time")->text(), "16:59:00");
    EXPECT_EQ(screen->focusWidget(), box("search_text"));
}

TEST_F(Tgen_arrive_easyTest, AbsencePageRefusesAbsentAndRecordsLeave)
{
    AttendanceStampService(folder.db()).arrive(first, QTime(8, 0));
    open(15);
    chooseDay();
    clickRow(0);
    button("edit")->click();
    auto *list = child<QListWidget>("absence_status");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(screen->focusWidget(), list);
    list->setCurrentRow(0); // "ขาด"
    emit list->itemClicked(list->currentItem());
    EXPECT_EQ(screen->focusWidget(), button("save"));
    button("save")->click();
    EXPECT_EQ(prompt.lastText(), "ข้อมูลสถานะการมาทำงาน ไม่ถูกต้อง...");
    EXPECT_TRUE(screen->isEditing());
    EXPECT_EQ(stored(first).fgArrive, "1");

    list->setCurrentRow(4); // "ลาป่วย"
    button("save")->click();
    EXPECT_FALSE(screen->isEditing());
    const WorkDayRow r = stored(first);
    EXPECT_EQ(r.fgArrive, "4");
    EXPECT_EQ(r.fgOut, "0");
    EXPECT_EQ(r.wkIn, QTime(0, 0));
    EXPECT_EQ(r.wkOut, QTime(0, 0));
    EXPECT_EQ(r.countEarly, QTime(0, 0));
    EXPECT_EQ(GridView::text(screen->rowList(), 0, 3), "4");
}

TEST_F(Tgen_arrive_easyTest, SearchFindsByNumberOrNameBeginning)
{
    open(1);
    QLineEdit *search = box("search_text");
    // An empty list only greys the box.
    typeInto(search, "A02");
    enter(search);
    EXPECT_TRUE(prompt.isEmpty());
    EXPECT_TRUE(search->styleSheet().contains("lightgray"));

    chooseDay();
    EXPECT_FALSE(search->styleSheet().contains("lightgray"));
    typeInto(search, "a02");
    enter(search);
    EXPECT_EQ(screen->rowList()->currentIndex().row(), 1);
    EXPECT_EQ(screen->focusWidget(), button("edit"));
    typeInto(search, "A0");
    enter(search);
    EXPECT_EQ(prompt.lastText(), "ไม่พบรายการที่ค้นหา...");

    child<QRadioButton>("search_by_name")->click();
    EXPECT_EQ(screen->focusWidget(), search);
    typeInto(search, "มานะ");
    enter(search);
    EXPECT_EQ(screen->rowList()->currentIndex().row(), 1);
    // A click on a row copies its name (number mode: its number) into the box.
    clickRow(0);
    EXPECT_EQ(search->text(), "สมชาย ใจดี");
    child<QRadioButton>("search_by_no")->click();
    clickRow(1);
    EXPECT_EQ(search->text(), "A02");
}

TEST_F(Tgen_arrive_easyTest, EmptyListHasNothingToEdit)
{
    open(1);
    chooseDay(kDay.addDays(1));
    EXPECT_FALSE(button("edit")->isVisibleTo(screen));
    enter(screen->rowList());
    EXPECT_EQ(prompt.lastText(), "ไม่มีข้อมูลให้แก้ไข...");
    EXPECT_FALSE(screen->isEditing());
}

TEST_F(Tgen_arrive_easyTest, RowDeletedMeanwhileIsToldAndTheListReloaded)
{
    open(1);
    chooseDay();
    button("edit")->click();
    Sql(folder.db(), "delete from work_day where work_id = :pid").bind("pid", first).exec();
    typeInto(box("arrival_time"), "8");
    button("save")->click();
    EXPECT_EQ(prompt.lastText(), "Record ถูกลบ โดยผู้ใช้คนอื่น . ข้อมูลจะถูกปรับปรุง ให้เป็นปัจจุบัน");
    EXPECT_FALSE(screen->isEditing());
    EXPECT_EQ(screen->rowList()->model()->rowCount(), 1);
    EXPECT_EQ(scalar(folder.db(), "select count(*) from work_day").toInt(), 1);
}

TEST_F(Tgen_arrive_easyTest, PrintPreviewsTheModesReportAndReloadsTheList)
{
    AttendanceStampService(folder.db()).arrive(first, QTime(8, 0));
    for (int mode : {1, 15}) {
        SCOPED_TRACE(mode);
        previewed.clear();
        open(mode);
        chooseDay();
        button("print")->click();
        ASSERT_EQ(previewed.size(), 1);
        const QStringList texts = previewed[0].texts(0);
        EXPECT_EQ(texts.contains("A01"), mode == 1);
        EXPECT_EQ(texts.contains("A02"), mode == 15);
        EXPECT_EQ(screen->rowList()->model()->rowCount(), 2);
    }
}

// The window button during an edit asks as the screen's own buttons would:
// stay keeps the typed time, save stores it.
TEST_F(Tgen_arrive_easyTest, TheWindowButtonDuringAnEditAsksToSaveDiscardOrStay)
{
    AttendanceStampService(folder.db()).arrive(first, QTime(8, 0));
    open(4);
    WindowButton host(screen);
    chooseDay();
    clickRow(0);
    button("edit")->click();
    typeInto(box("departure_time"), "17.05");
    prompt.clear();
    prompt.answerUnsavedEdit(Prompt::UnsavedEdit::Stay);
    EXPECT_FALSE(host.close());
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(prompt.texts(), QStringList{ChildScreen::unsavedEditQuestion()});
    EXPECT_EQ(box("departure_time")->text(), "17.05");
    EXPECT_NE(stored(first).wkOut, QTime(17, 5));

    prompt.answerUnsavedEdit(Prompt::UnsavedEdit::Save);
    EXPECT_TRUE(host.close());
    EXPECT_TRUE(screen.isNull());
    EXPECT_EQ(stored(first).wkOut, QTime(17, 5));
}
