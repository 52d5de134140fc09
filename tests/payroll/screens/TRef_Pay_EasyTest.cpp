#include "PayrollFixture.h"
#include "TestDataFolder.h"
#include "TypeText.h"

#include "common/ScriptedPrompt.h"
#include "ui/ReportPreview.h"
#include "payroll/screens/AttendanceToPayPreview.h"
#include "payroll/screens/SlipPrinter.h"
#include "payroll/screens/TRef_Pay_Easy.h"
#include "payroll/screens/TRef_Pay_Piece_Easy.h"
#include "ui/PrefixSearchPage.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class PayScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shared.gDataPath = folder.path() + QLatin1Char('/');
        addRecord(1, "001", "สมชาย ใจดี", 20000, 19250);
        addRecord(1, "002", "สมหญิง รักงาน", 15000, 14250);
        addRecord(1, "003", "มานะ อดทน", 0, 0);
        addRecord(2, "001", "สมชาย ใจดี", 20000, 19250);
    }

    void addRecord(int workId, const QString &perNo, const QString &name, double salary, double aftPublic)
    {
        PayrollRows::insert(folder.db(), "process",
                            {{"work_id", workId}, {"per_no", perNo}, {"per_name", name}, {"posi_no", "P" + perNo},
                             {"salary", salary}, {"aft_public", aftPublic}, {"total", aftPublic},
                             {"grandtotal", aftPublic}, {"salary_date_beg", QDate(2026, workId, 1)},
                             {"salary_date_end", QDate(2026, workId, 28)}});
    }

    void setMinusTax(double value)
    {
        Sql(folder.db(), QStringLiteral("update person_sys set minus_tax = :p")).bind("p", value).exec();
    }

    template<typename Screen>
    std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>(shared);
        screen->show();
        screen->activateWindow();
        QApplication::setActiveWindow(screen.get());
        screen->activate();
        return screen;
    }

    static bool enabled(QWidget &s, const char *name)
    {
        auto *w = s.findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w && w->isEnabled();
    }
    static void click(QWidget &s, const char *name)
    {
        auto *b = s.findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        b->click();
    }
    static void retype(PayRecordScreen &s, const char *column, const QString &text)
    {
        QLineEdit *box = s.box(QString::fromLatin1(column));
        box->clear();
        typeText(box, text);
    }
    QString stored(const QString &column, const QString &perNo, int workId = 1)
    {
        return scalar(folder.db(), QStringLiteral("select %1 from process where work_id = %2 and per_no = '%3'")
                                       .arg(column).arg(workId).arg(perNo));
    }

    TestDataFolder folder;
    Shared shared;
};

}

TEST_F(PayScreenTest, OpensOnTheLowestPeriodWithThePrintSettingsRead)
{
    Sql(folder.db(), QStringLiteral("update person_sys set prn_top = 7.5, prn_left = 2, prn_copy = 3, slip_type = '1'")).exec();
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    EXPECT_EQ(s->windowTitle(), " เงินเดือน - ค่าจ้าง <Pay>");
    EXPECT_EQ(s->mode(), "normal");
    EXPECT_EQ(s->shownPeriod(), 1);
    EXPECT_EQ(s->periodChoice()->count(), 2);
    EXPECT_EQ(s->periodCaption()->text(), "เลขที่งวด 1 วันที่ 01/01/2026 ถึงวันที่ 28/01/2026");
    EXPECT_EQ(s->box("per_no")->text(), "001");
    EXPECT_EQ(s->box("aft_public")->text(), "19250");
    EXPECT_EQ(s->firstDayBox()->date(), QDate(2026, 1, 1));
    for (const char *on : {"edit", "refresh", "close", "report", "personal_slip", "period_slips", "bank_export",
                           "find_by_no", "show_period", "nav_next", "nav_last"})
        EXPECT_TRUE(enabled(*s, on)) << on;
    for (const char *off : {"save", "cancel", "nav_first", "nav_prior"})
        EXPECT_FALSE(enabled(*s, off)) << off;
    EXPECT_TRUE(s->box("ot_1")->isReadOnly());
    EXPECT_EQ(shared.gPrintTop, 7.5);
    EXPECT_EQ(shared.gPrintLeft, 2);
    EXPECT_EQ(shared.gPrintCopies, 3);
    EXPECT_EQ(shared.gSlipType, "1");
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(PayScreenTest, EditModeOpensTheTypedAmountsOnly)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    click(*s, "edit");
    EXPECT_EQ(s->mode(), "edit");
    for (const char *off : {"edit", "refresh", "close", "personal_slip", "find_by_no", "find_by_name", "show_period",
                            "nav_next", "nav_last"})
        EXPECT_FALSE(enabled(*s, off)) << off;
    EXPECT_TRUE(enabled(*s, "save"));
    EXPECT_TRUE(enabled(*s, "cancel"));
    EXPECT_TRUE(s->box("ot_1")->hasFocus());
    for (const char *typed : {"ot_1", "ot_6", "commission", "min_late", "min_l_etc3", "per_piece", "qty_piece",
                              "for_posi", "for_etc2", "min_etc1", "min_etc3", "sum_tax"})
        EXPECT_FALSE(s->box(typed)->isReadOnly()) << typed;
    for (const char *shown : {"per_no", "per_name", "salary", "aft_public", "sum_piece", "sum_plus", "sum_min",
                              "grandtotal", "min_social", "min_tax91"})
        EXPECT_TRUE(s->box(shown)->isReadOnly()) << shown;
    // Enter walks the typed amounts in their order.
    QTest::keyClick(s->box("ot_1"), Qt::Key_Return);
    EXPECT_TRUE(s->box("ot_2")->hasFocus());

    retype(*s, "ot_1", "999");
    click(*s, "cancel");
    EXPECT_EQ(s->mode(), "normal");
    EXPECT_EQ(s->box("ot_1")->text(), "0");
    EXPECT_TRUE(s->box("ot_1")->isReadOnly());
}

TEST_F(PayScreenTest, SaveStoresTheTotalsAndStaysOnTheRecord)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    click(*s, "nav_next");
    click(*s, "edit");
    retype(*s, "ot_1", "500");
    retype(*s, "min_late", "100");
    retype(*s, "for_posi", "1,000");
    retype(*s, "per_piece", "12.5");
    retype(*s, "qty_piece", "100");
    s->box("qty_piece")->setFocus();
    s->box("commission")->setFocus(); // leaving the quantity shows the piece amount
    EXPECT_EQ(s->box("sum_piece")->text(), "1250");
    click(*s, "save");
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
    EXPECT_EQ(s->mode(), "normal");
    EXPECT_EQ(s->box("per_no")->text(), "002");
    EXPECT_EQ(s->box("sum_plus")->text(), "1500");
    EXPECT_EQ(s->box("sum_min")->text(), "100");
    EXPECT_EQ(s->box("grandtotal")->text(), "16900");
    EXPECT_EQ(stored("grandtotal", "002").toDouble(), 16900);
    EXPECT_EQ(stored("total", "002").toDouble(), 16900);
    EXPECT_EQ(stored("ot_1", "001").toDouble(), 0);
}

TEST_F(PayScreenTest, AnAmountThatIsNoNumberIsNamedAndNothingIsWritten)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    click(*s, "edit");
    retype(*s, "ot_1", "500");
    retype(*s, "ot_2", "12x");
    click(*s, "save");
    EXPECT_EQ(prompt.lastText(), "ช่อง \"OT (2)\" ไม่ใช่ตัวเลข : \"12x\"");
    EXPECT_EQ(s->mode(), "edit");
    EXPECT_TRUE(s->box("ot_2")->hasFocus());
    EXPECT_EQ(stored("ot_1", "001").toDouble(), 0);
}

TEST_F(PayScreenTest, ARecordDeletedMeanwhileIsReportedNotSaved)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    click(*s, "edit");
    retype(*s, "ot_1", "500");
    Sql(folder.db(), QStringLiteral("delete from process where per_no = '001'")).exec();
    click(*s, "save");
    EXPECT_EQ(prompt.lastText(), "Record ถูกลบ โดยผู้ใช้คนอื่น . ข้อมูลจะถูกปรับปรุง ให้เป็นปัจจุบัน");
    EXPECT_EQ(s->mode(), "normal");
    EXPECT_EQ(s->records().size(), 2);
    EXPECT_EQ(s->box("per_no")->text(), "002");
}

TEST_F(PayScreenTest, TheTaxBoxIsShownWhereTaxIsWithheld)
{
    for (double minusTax : {0.0, 1.0}) {
        SCOPED_TRACE(minusTax);
        setMinusTax(minusTax);
        ScopedScriptedPrompt prompt;
        auto s = open<TRef_Pay_Easy>();
        EXPECT_EQ(s->box("sum_tax")->isVisible(), minusTax > 0);
        EXPECT_EQ(s->caption("sum_tax")->isVisible(), minusTax > 0);
        EXPECT_EQ(s->caption("sum_tax")->text(), "หัก (ภงด.1) ");
        EXPECT_EQ(shared.gMinusTax, minusTax);
    }
}

TEST_F(PayScreenTest, TheNavigatorAndThePeriodChoiceMoveTheRecord)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    click(*s, "nav_last");
    EXPECT_EQ(s->box("per_no")->text(), "003");
    EXPECT_FALSE(enabled(*s, "nav_next"));
    click(*s, "nav_prior");
    EXPECT_EQ(s->box("per_name")->text(), "สมหญิง รักงาน");
    click(*s, "nav_first");
    EXPECT_EQ(s->box("per_no")->text(), "001");

    s->periodChoice()->setCurrentIndex(1);
    click(*s, "show_period");
    EXPECT_EQ(s->shownPeriod(), 2);
    EXPECT_EQ(s->records().size(), 1);
    EXPECT_EQ(s->periodCaption()->text(), "เลขที่งวด 2 วันที่ 01/02/2026 ถึงวันที่ 28/02/2026");
    EXPECT_EQ(s->firstDayBox()->date(), QDate(2026, 2, 1));
}

TEST_F(PayScreenTest, PeriodNumberZeroAndAnEmptyPeriodAreRefused)
{
    PayrollRows::insert(folder.db(), "process", {{"work_id", 0}, {"per_no", "009"}});
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    EXPECT_EQ(s->shownPeriod(), 1); // the lowest real period opens
    EXPECT_TRUE(prompt.isEmpty());
    s->periodChoice()->setCurrentIndex(0);
    EXPECT_EQ(s->periodChoice()->currentText(), "0");
    click(*s, "show_period");
    EXPECT_EQ(prompt.lastText(), "ไม่มีรายการเลขที่  หรือข้อมูลไม่ถูกต้อง...");
    EXPECT_EQ(s->shownPeriod(), 1);

    Sql(folder.db(), QStringLiteral("delete from process where work_id = 2")).exec();
    s->periodChoice()->setCurrentIndex(2);
    click(*s, "show_period");
    EXPECT_EQ(prompt.lastText(), "ไม่พบข้อมูลนี้ ...");
}

TEST_F(PayScreenTest, TheSearchFindsByNameOrNumberAndReturnsOnTheRecord)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    click(*s, "find_by_name");
    ASSERT_EQ(s->pages()->currentWidget(), s->searchPage());
    EXPECT_EQ(s->searchPage()->caption()->text(), "ชื่อที่ต้องการค้นหา");
    typeText(s->searchPage()->searchBox(), "สมห");
    QTest::keyClick(s->searchPage()->searchBox(), Qt::Key_Return);
    EXPECT_TRUE(s->searchPage()->backButton()->hasFocus());
    s->searchPage()->backButton()->click();
    EXPECT_EQ(s->pages()->currentIndex(), 0);
    EXPECT_EQ(s->box("per_no")->text(), "002");

    click(*s, "find_by_no");
    typeText(s->searchPage()->searchBox(), "9");
    QTest::keyClick(s->searchPage()->searchBox(), Qt::Key_Return);
    EXPECT_EQ(prompt.lastText(), "ไม่พบข้อมูลที่ค้นหา");
}

TEST_F(PayScreenTest, TheDateBoxesSnapBackToTheRecordsDays)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    s->firstDayBox()->setDate(QDate(2020, 5, 5));
    s->lastDayBox()->calendarWidget()->setSelectedDate(QDate(2020, 6, 6));
    EXPECT_EQ(s->firstDayBox()->date(), QDate(2026, 1, 1));
    EXPECT_EQ(s->lastDayBox()->date(), QDate(2026, 1, 28));
}

TEST_F(PayScreenTest, TheReportListsTheShownPeriod)
{
    Sql(folder.db(), QStringLiteral("update kastosys set of_name = 'บริษัท ทดสอบ จำกัด'")).exec();
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    click(*s, "nav_next");
    std::optional<PageModel> shown;
    s->setPreview([&](const PageModel &m) { shown = m; });
    click(*s, "report");
    ASSERT_TRUE(shown);
    const QStringList texts = shown->texts(0);
    for (const char *t : {"รายงานการจ่ายเงินเดือน", "บริษัท ทดสอบ จำกัด", "เลขที่งวด 1 วันที่ 01/01/2026 ถึงวันที่ 28/01/2026",
                          "001", "002", "003", "750.00", "เจ้าหน้าที่", "ผู้มีอำนาจ"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(s->box("per_no")->text(), "002");
}

TEST_F(PayScreenTest, TheSlipAndBankButtonsHandTheirWorkOn)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    QList<int> asked;
    s->findChild<SlipPrinter *>()->setPreview([](ReportPreview &) {}); // the slips' own tests look at them
    QObject::connect(s.get(), &TRef_Pay_Easy::personalSlipRequested, [&](int id) { asked << -id; });
    QObject::connect(s.get(), &TRef_Pay_Easy::periodSlipsRequested, [&](int w) { asked << w; });
    QObject::connect(s.get(), &TRef_Pay_Easy::bankExportRequested, [&](int w) { asked << 100 + w; });
    click(*s, "personal_slip");
    click(*s, "period_slips");
    click(*s, "bank_export");
    EXPECT_EQ(asked, (QList<int>{-s->current()->processId, 1, 101}));
}

TEST_F(PayScreenTest, PieceRatePayAddsPiecesAndCommission)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Piece_Easy>();
    EXPECT_EQ(s->windowTitle(), " ค่าจ้างรายชิ้น  ");
    for (const char *off : {"start_pay", "salary_certificate", "tax_form", "piece_slip"})
        EXPECT_FALSE(enabled(*s, off)) << off;
    EXPECT_FALSE(s->box("ot_1"));
    click(*s, "nav_last");
    ASSERT_EQ(s->box("per_no")->text(), "003");
    click(*s, "edit");
    EXPECT_TRUE(s->box("per_piece")->hasFocus());
    // The contribution is the one of aft_public, shown beside the salary.
    EXPECT_TRUE(s->box("min_social")->isReadOnly());
    EXPECT_TRUE(s->box("aft_public")->isReadOnly());
    EXPECT_TRUE(s->box("salary")->isReadOnly());
    retype(*s, "per_piece", "20");
    retype(*s, "qty_piece", "150");
    QTest::keyClick(s->box("qty_piece"), Qt::Key_Return); // on to the commission
    EXPECT_TRUE(s->box("commission")->hasFocus());
    EXPECT_EQ(s->box("sum_piece")->text(), "3000");
    retype(*s, "commission", "500");
    click(*s, "save");
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
    EXPECT_EQ(s->box("grandtotal")->text(), "3500");
    EXPECT_EQ(stored("grandtotal", "003").toDouble(), 3500);
    EXPECT_EQ(stored("sum_piece", "003").toDouble(), 3000);
}

// Deleting a visible pay screen while a piece box has the focus moves the
// focus out of that box as the widgets go: nothing may call back into the
// screen then (a crash under a debugger or a memory checker).
TEST_F(PayScreenTest, DeletingTheScreenWithTheFocusInAPieceBoxCallsNothingBack)
{
    ScopedScriptedPrompt prompt;
    for (bool piece : {true, false}) {
        SCOPED_TRACE(piece ? "piece rate" : "pay table");
        std::unique_ptr<PayRecordScreen> s;
        if (piece)
            s = open<TRef_Pay_Piece_Easy>();
        else
            s = open<TRef_Pay_Easy>();
        click(*s, "edit");
        s->box("qty_piece")->setFocus();
        retype(*s, "qty_piece", "3");
        ASSERT_TRUE(s->box("qty_piece")->hasFocus());
        s.reset();
        EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
    }
}

TEST_F(PayScreenTest, ALaterActivationReadsWhatAnotherWorkstationWrote)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    click(*s, "nav_next");
    auto other = folder.open(QStringLiteral("d_other"));
    Sql(*other, QStringLiteral("update process set ot_1 = 250 where per_no = '002' and work_id = 1")).exec();
    PayrollRows::insert(*other, "process", {{"work_id", 7}, {"per_no", "001"}});
    s->activate();
    EXPECT_EQ(s->box("per_no")->text(), "002");
    EXPECT_EQ(s->box("ot_1")->text(), "250");
    EXPECT_EQ(s->periodChoice()->count(), 3);

    click(*s, "edit");
    retype(*s, "ot_1", "300");
    Sql(*other, QStringLiteral("update process set ot_1 = 1 where per_no = '002' and work_id = 1")).exec();
    s->activate();
    EXPECT_EQ(s->box("ot_1")->text(), "300"); // what is typed stays
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(PayScreenTest, APeriodEmptiedMeanwhileLeavesNoRecordOnTheScreen)
{
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    s->periodChoice()->setCurrentIndex(1);
    click(*s, "show_period");
    click(*s, "edit");
    Sql(folder.db(), QStringLiteral("delete from process where work_id = 2")).exec();
    click(*s, "save");
    EXPECT_EQ(prompt.texts(), (QStringList{"Record ถูกลบ โดยผู้ใช้คนอื่น . ข้อมูลจะถูกปรับปรุง ให้เป็นปัจจุบัน",
                                           "ไม่พบข้อมูลนี้ ..."}));
    EXPECT_EQ(s->mode(), "normal");
    EXPECT_EQ(s->current(), nullptr);
    EXPECT_EQ(s->box("per_no")->text(), "0");
    prompt.clear();
    click(*s, "edit");
    EXPECT_EQ(prompt.lastText(), "ไม่มีรายการแก้ไข...");
    EXPECT_EQ(s->mode(), "normal");
}

// The pay table opens the preview of attendance on the shown period; what
// its confirmation writes shows on the record at once.
TEST_F(PayScreenTest, AttendanceIntoPayOpensOnTheShownPeriodAndShowsWhatItWrote)
{
    PayrollRows::insert(folder.db(), "person", {{"per_no", "001"}, {"per_name", "สมชาย ใจดี"}, {"cfg_late", 2.0}});
    PayrollRows::insert(folder.db(), "work_day",
                        {{"wk_day", QDate(2026, 1, 5)}, {"per_no", "001"}, {"fg_day", "0"}, {"fg_round", "0"},
                         {"fg_arrive", "2"}, {"wk_start", QTime(8, 0)}, {"wk_end", QTime(17, 0)},
                         {"count_late", QTime(0, 10)}});
    ScopedScriptedPrompt prompt;
    auto s = open<TRef_Pay_Easy>();
    EXPECT_TRUE(enabled(*s, "attendance_to_pay"));
    prompt.answer(true);
    int rows = -1;
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<AttendanceToPayPreview *>(QApplication::activeModalWidget());
        ASSERT_TRUE(preview);
        rows = preview->table()->model()->rowCount();
        preview->applyButton()->click();
        if (preview->isVisible())
            preview->reject();
    });
    click(*s, "attendance_to_pay");
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(prompt.lastText(), "บันทึกจำนวนเงินจากเวลาทำงานเรียบร้อยแล้ว จำนวน 1 รายการ");
    EXPECT_EQ(s->box("per_no")->text(), "001");
    EXPECT_EQ(s->box("min_late")->text(), "20");
    EXPECT_EQ(stored("min_late", "002").toDouble(), 0);
}
