// The leave screen as a user meets it: opened from the attendance menu over
// the demo firm with some leave taken this year, and from the employee
// register on the employee shown; its report previewed; the firm's paid days
// refused below the law and saved above it. Pictures go under the build folder.
#include "ScreenShots.h"

#include "attendance/screens/LeaveBalanceScreen.h"
#include "attendance/screens/LeavePolicyDialog.h"
#include "common/ScriptedPrompt.h"
#include "ui/GridView.h"
#include "PageFit.h"
#include "data/Sql.h"
#include "personnel/screens/TRef_Person.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Leave of this year for the first three employees of the register (their
// leave of the demo week taken out): sick days beyond the paid 30, personal
// leave with a half day, annual leave without a date of first employment.
QStringList addLeave(const Database &db)
{
    const int year = QDate::currentDate().year();
    Sql first(db, "select per_no from person order by per_no");
    first.exec();
    QStringList perNos;
    while (first.next() && perNos.size() < 3)
        perNos << first.string(0);
    auto add = [&](const QString &perNo, QDate day, int count, const QString &code, int half = 0) {
        for (; count > 0; day = day.addDays(1)) {
            if (day.dayOfWeek() > 5)
                continue;
            Sql q(db, "insert into work_day (wk_day, per_no, per_name, fg_day, fg_round, fg_arrive, leave_half) "
                      "values (:d, :p, 'x', '0', '0', :c, :h)");
            q.bind("d", day).bind("p", perNo).bind("c", code).bind("h", half).exec();
            --count;
        }
    };
    for (const QString &perNo : perNos)
        Sql(db, "delete from work_day where per_no = :p and fg_arrive in ('3', '4', '5', '6', '7', '8', '9')")
            .bind("p", perNo)
            .exec();
    add(perNos[0], QDate(year, 2, 2), 32, "4");
    add(perNos[1], QDate(year, 3, 2), 1, "3", 1);
    add(perNos[1], QDate(year, 3, 9), 3, "3");
    add(perNos[2], QDate(year, 5, 4), 4, "8");
    Sql(db, "update person set person_in = null where per_no = :p").bind("p", perNos[2]).exec();
    return perNos;
}

// The grid's row of an employee's kind; -1 when none.
int rowOf(const QTableView *grid, const QString &perNo, const QString &kind)
{
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (GridView::text(grid, r, 0) == perNo && GridView::text(grid, r, 2) == kind)
            return r;
    return -1;
}

}

TEST(LeaveBalanceScreen, FromTheAttendanceMenuItListsTheLeaveOfTheYearAndPreviewsItsReport)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    const QStringList perNos = addLeave(main.folder().db());
    auto *screen = qobject_cast<LeaveBalanceScreen *>(main.openFromMenu("mm_leave_balance"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), " วันลาและสิทธิ์การลา");
    const QTableView *grid = screen->grid();
    const int sick = rowOf(grid, perNos[0], "ลาป่วย"), personal = rowOf(grid, perNos[1], "ลากิจ"),
              annual = rowOf(grid, perNos[2], "ลาพักร้อน");
    ASSERT_GE(sick, 0) << prompt.lastText().toStdString();
    ASSERT_GE(personal, 0);
    ASSERT_GE(annual, 0);
    EXPECT_EQ(GridView::text(grid, sick, 6), "2");        // sick days unpaid
    EXPECT_EQ(GridView::text(grid, personal, 3), "3.5");  // half a day of personal leave
    EXPECT_TRUE(GridView::text(grid, annual, 8).contains("ไม่มีวันที่เริ่มงาน"));
    main.shoot("mdi_LeaveBalanceScreen");
    EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << main.fitProblems(screen).join('\n').toStdString();
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();

    QList<PageModel> previews;
    screen->setPreview([&](const PageModel &pages) { previews.append(pages); });
    screen->findChild<QPushButton *>("print")->click();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].documentName(), QStringLiteral("รายงานการลาประจำปี พ.ศ. %1").arg(QDate::currentDate().year() + 543));
    EXPECT_TRUE(textsFit(previews[0]));
    saveReport(previews[0], "LeaveBalance_demo");
}

TEST(LeaveBalanceScreen, FromTheEmployeeRegisterItOpensOnTheEmployeeShownWithEveryKind)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    auto *reg = qobject_cast<TRef_Person *>(main.openFromMenu("mm_person"));
    ASSERT_NE(reg, nullptr);
    ASSERT_TRUE(reg->leaveButton()->isEnabled());
    ASSERT_NE(reg->current(), nullptr);
    const QString perNo = reg->current()->perNo;
    reg->leaveButton()->click();
    settleEvents();
    auto *screen = qobject_cast<LeaveBalanceScreen *>(main.activeSubWindow()->widget());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->employeeBox()->currentData().toString(), perNo);
    EXPECT_EQ(screen->grid()->model()->rowCount(), 11);
    main.shoot("mdi_LeaveBalanceScreen_employee");
}

TEST(LeavePolicyDialog, RefusesFewerPaidDaysThanTheLawAndSavesMore)
{
    ScopedScriptedPrompt prompt;
    TestDataFolder folder;
    LeavePolicyDialog dialog(folder.db());
    QAbstractItemModel *table = dialog.table()->model();
    auto rowOf = [&](const QString &name) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->index(r, 0).data().toString() == name)
                return r;
        return -1;
    };
    // As the grid's editor hands in what was typed.
    auto type = [&](int row, const QString &typed) {
        EXPECT_TRUE(table->flags(table->index(row, LeavePolicyDialog::FirmColumn)) & Qt::ItemIsEditable);
        table->setData(table->index(row, LeavePolicyDialog::FirmColumn), typed);
    };
    auto text = [&](int row, int column) { return table->index(row, column).data().toString(); };
    const int sick = rowOf("ลาป่วย"), annual = rowOf("ลาพักร้อน");
    ASSERT_GE(sick, 0);
    for (int r = 0; r < table->rowCount(); ++r) {
        if (text(r, 1) == "ตามแพทย์รับรอง") { // a kind without a figure to set takes none
            EXPECT_FALSE(table->flags(table->index(r, LeavePolicyDialog::FirmColumn)) & Qt::ItemIsEditable) << r;
        }
    }
    type(sick, "20");
    type(annual, "10");
    EXPECT_FALSE(dialog.save());
    EXPECT_TRUE(prompt.lastText().contains("อย่างน้อย 30 วัน")) << prompt.lastText().toStdString();
    EXPECT_EQ(text(annual, 3), "6") << "nothing saved while one figure is refused";
    type(sick, "");
    EXPECT_TRUE(dialog.save());
    EXPECT_EQ(text(annual, 3), "10");
    saveScreenshot(&dialog, "LeavePolicyDialog");
}
