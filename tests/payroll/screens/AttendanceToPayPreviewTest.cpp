// The preview of attendance into pay: what it shows, that closing it writes
// nothing, and that its confirmation writes the records; and its picture
// over the demo firm's main window.
#include "PayrollFixture.h"
#include "ScreenShots.h"

#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "data/DemoData.h"
#include "payroll/screens/AttendanceToPayPreview.h"
#include "payroll/PayPeriodService.h"
#include "payroll/screens/TRef_Pay_Easy.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QApplication>

namespace {

const QDate kMonday(2026, 11, 2);

}

class AttendanceToPayPreviewTest : public PayrollFixture
{
protected:
    // E1 came 15 minutes late on Monday; E2 came 10 minutes late and has a
    // lateness deduction of 40 typed by hand; E3 has no work day.
    void SetUp() override
    {
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        setPercentage(5);
        for (const char *perNo : {"E1", "E2", "E3"})
            addHolder(perNo, 15000);
        Sql(db(), "update person set cfg_late = 2").exec();
        for (const auto &[perNo, late] : {std::pair{"E1", QTime(0, 15)}, std::pair{"E2", QTime(0, 10)}})
            insert("work_day", {{"wk_day", kMonday}, {"per_no", perNo}, {"fg_day", "0"}, {"fg_round", "0"},
                                {"fg_arrive", "2"}, {"wk_start", QTime(8, 0)},
                                {"wk_end", QTime(17, 0)}, {"count_late", late}});
        workId = PayPeriodService(db()).createForAll(kMonday, kMonday.addDays(6))->workId;
        Sql(db(), "update process set min_late = 40, sum_min = sum_min + 40, total = total - 40, "
                  "grandtotal = grandtotal - 40 where per_no = 'E2'")
            .exec();
    }
    double lateOf(const QString &perNo)
    {
        Sql q(db(), "select min_late from process where per_no = :p");
        q.bind("p", perNo).exec();
        return q.next() ? q.number(0) : -1;
    }

    int workId = 0;
};
QS_INSTANTIATE_BACKENDS(AttendanceToPayPreviewTest);

TEST_P(AttendanceToPayPreviewTest, ShowsTheCountsAndMarksTheAmountTypedByHand)
{
    ScopedScriptedPrompt prompt;
    AttendanceToPayPreview preview(db(), workId, nullptr, kMonday.addDays(7));
    const QAbstractItemModel *t = preview.table()->model();
    const auto cell = [t](int row, int column) { return t->index(row, column).data().toString(); };
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(cell(0, 0), "E1");
    EXPECT_EQ(cell(0, 2), "15");
    EXPECT_EQ(cell(0, 3), "30.00");
    EXPECT_EQ(cell(0, 4), "0.00");
    EXPECT_EQ(cell(0, 17), "14,220.00");
    EXPECT_EQ(cell(0, AttendanceToPayPlan::markColumn()), "");
    EXPECT_EQ(cell(1, 2), "10");
    EXPECT_EQ(cell(1, 3), "40.00") << "kept as typed";
    EXPECT_EQ(cell(1, 4), "40.00");
    EXPECT_EQ(cell(1, AttendanceToPayPlan::markColumn()), "แก้ไขด้วยมือ เก็บไว้ : สาย");
    EXPECT_EQ(cell(2, AttendanceToPayPlan::markColumn()), "ไม่มีข้อมูลเวลาทำงาน ไม่เปลี่ยน");
    // The marks: the typed amount itself, the rest of its record, a record left as it is.
    const auto background = [t](int row, int column) { return t->index(row, column).data(Qt::BackgroundRole); };
    const int late = AttendanceToPayPlan::countedColumn(AttendanceUnits::Late);
    EXPECT_FALSE(background(0, 0).isValid());
    EXPECT_NE(background(1, late), background(1, 0));
    EXPECT_TRUE(background(1, 0).isValid());
    EXPECT_TRUE(background(2, 0).isValid());
    EXPECT_NE(background(2, 0), background(1, 0));
    EXPECT_TRUE(preview.summary()->text().contains("จะเปลี่ยน 1 รายการ")) << preview.summary()->text().toStdString();
    EXPECT_FALSE(preview.overwriteChoice()->isChecked());

    // Ticking the choice shows what writing over would give.
    preview.overwriteChoice()->click();
    EXPECT_EQ(cell(1, 3), "20.00");
    EXPECT_EQ(cell(1, AttendanceToPayPlan::markColumn()), "แก้ไขด้วยมือ จะถูกเขียนทับ : สาย");
    EXPECT_TRUE(preview.summary()->text().contains("จะเปลี่ยน 2 รายการ")) << preview.summary()->text().toStdString();
    EXPECT_TRUE(prompt.isEmpty());
}

TEST_P(AttendanceToPayPreviewTest, NothingChangesWithoutTheConfirmation)
{
    ScopedScriptedPrompt prompt;
    AttendanceToPayPreview preview(db(), workId, nullptr, kMonday.addDays(7));
    prompt.answer(false);
    QTest::mouseClick(preview.applyButton(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), "ต้องการบันทึกจำนวนเงินจากเวลาทำงานลงในรายการเงินเดือนงวดเลขที่ 1 จำนวน 1 รายการ ?"
                                 "\nมี 1 รายการที่แก้ไขจำนวนเงินด้วยมือไว้ ซึ่งจะเก็บไว้ตามเดิม");
    EXPECT_EQ(lateOf("E1"), 0);
    EXPECT_EQ(lateOf("E2"), 40);
    EXPECT_EQ(preview.result(), QDialog::Rejected);
}

TEST_P(AttendanceToPayPreviewTest, TheConfirmationWritesTheCountsAndKeepsTheTypedAmount)
{
    ScopedScriptedPrompt prompt;
    AttendanceToPayPreview preview(db(), workId, nullptr, kMonday.addDays(7));
    prompt.answer(true);
    QTest::mouseClick(preview.applyButton(), Qt::LeftButton);
    EXPECT_EQ(prompt.lastText(), "บันทึกจำนวนเงินจากเวลาทำงานเรียบร้อยแล้ว จำนวน 1 รายการ");
    EXPECT_EQ(lateOf("E1"), 30);
    EXPECT_EQ(lateOf("E2"), 40);
    EXPECT_EQ(preview.result(), QDialog::Accepted);
}

TEST_P(AttendanceToPayPreviewTest, TheOverwriteChoiceWritesOverTheTypedAmount)
{
    ScopedScriptedPrompt prompt;
    AttendanceToPayPreview preview(db(), workId, nullptr, kMonday.addDays(7));
    preview.overwriteChoice()->click();
    prompt.answer(true);
    QTest::mouseClick(preview.applyButton(), Qt::LeftButton);
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_TRUE(prompt.texts()[0].endsWith("ซึ่งจะถูกเขียนทับ")) << prompt.texts()[0].toStdString();
    EXPECT_EQ(lateOf("E1"), 30);
    EXPECT_EQ(lateOf("E2"), 20);
}

TEST_P(AttendanceToPayPreviewTest, AChangeByAnotherWorkstationIsShownAgainInsteadOfWritten)
{
    ScopedScriptedPrompt prompt;
    AttendanceToPayPreview preview(db(), workId, nullptr, kMonday.addDays(7));
    Sql(db(), "update person set cfg_late = 3 where per_no = 'E1'").exec();
    prompt.answer(true);
    QTest::mouseClick(preview.applyButton(), Qt::LeftButton);
    EXPECT_TRUE(prompt.lastText().contains("ถูกเปลี่ยนแปลงหลังจากแสดงตัวอย่าง ยังไม่ได้บันทึก"));
    EXPECT_EQ(lateOf("E1"), 0);
    EXPECT_EQ(preview.table()->model()->index(0, 3).data().toString(), "45.00") << "the preview shows what is stored now";
}

// Opened from the pay table's command, at the size it opens with, over the
// demo firm's week with its rates set.
TEST(AttendanceToPayPreviewScreenshot, FromThePayTableOverTheDemoFirm)
{
    MainWindowUnderTest main;
    const Database &db = main.folder().db();
    const QDate monday = DemoData::attendanceMonday({});
    Sql rates(db, "update person set cfg_late = :late, cfg_leave = :leave, cfg_lost = :lost, "
                  "cfg_ot1 = salary / 160, cfg_ot2 = salary / 80");
    rates.bind("late", 2.0).bind("leave", 300.0).bind("lost", 500.0).exec();
    PayPeriodService(db).createForAll(monday, monday.addDays(6));
    // The first employee came late once and has a lateness deduction typed by hand: marked.
    Sql late(db, "update work_day set fg_arrive = '2', wk_in = :pin, count_late = :plate where work_id = "
                 "(select min(work_id) from work_day where fg_round = '0' and per_no = (select min(per_no) from process))");
    late.bind("pin", QTime(8, 15)).bind("plate", QTime(0, 15)).exec();
    Sql(db, "update process set min_late = 99 where per_no = (select min(per_no) from process)").exec();

    ScopedScriptedPrompt prompt;
    auto *payTable = qobject_cast<TRef_Pay_Easy *>(main.openFromMenu(QStringLiteral("mm_pay_edit")));
    ASSERT_TRUE(payTable);
    auto *command = payTable->findChild<QPushButton *>("attendance_to_pay");
    ASSERT_TRUE(command && command->isEnabled());
    bool shot = false;
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<AttendanceToPayPreview *>(QApplication::activeModalWidget());
        ASSERT_TRUE(preview);
        settleEvents();
        EXPECT_GT(preview->table()->model()->rowCount(), 0);
        EXPECT_LE(preview->frameGeometry().width(), 1366);
        EXPECT_LE(preview->frameGeometry().height(), 740);
        saveScreenshot(preview, "attendance_to_pay_preview");
        shot = true;
        preview->reject();
    });
    command->click();
    EXPECT_TRUE(shot);
}
