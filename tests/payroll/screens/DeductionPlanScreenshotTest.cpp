// The deduction plans as a user meets them on the demo firm: the plan
// screen with a form filled in through its widgets, the pay table's plan
// row, a slip with plan lines and the garnishment remittance list. The
// pictures go under the build folder (ScreenShots.h) for looking at.
#include "ScreenShots.h"

#include "common/ScriptedPrompt.h"
#include "ui/GridView.h"
#include "ui/ReportPreview.h"
#include "data/GarnishmentExempt.h"
#include "data/Sql.h"
#include "common/MoneyFormat.h"
#include "payroll/DeductionOrder.h"
#include "payroll/DeductionPlanService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/PayTableService.h"
#include "payroll/screens/SlipPrinter.h"
#include "payroll/screens/TRef_Pay_Easy.h"
#include "payroll/screens/PayPlanLinesRow.h"
#include "payroll/screens/PlanCheckList.h"
#include "payroll/screens/TRef_Deduction_Plan.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QDate kFirst(2026, 11, 1);
const QDate kLast(2026, 11, 30);

// The first employee who gets a record of a period.
QString firstPaid(const Database &db)
{
    Sql q(db, QStringLiteral("select p.per_no from person p join posi s on s.posi_person = p.per_no "
                             "where s.posi_status = '1' and p.round_no = '0' order by p.per_no"));
    q.exec();
    return q.next() ? q.string("per_no") : QString();
}

void choose(QComboBox *box, PlanKind kind)
{
    box->setCurrentIndex(box->findData(PlanKinds::code(kind)));
}

}

TEST(DeductionPlanScreenshot, ThePlanScreenAddsAndRefuses)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    const Database &db = main.folder().db();
    const QString perNo = firstPaid(db);
    ASSERT_FALSE(perNo.isEmpty());
    TRef_Deduction_Plan screen(db, perNo, QStringLiteral("พนักงานทดสอบ"));
    screen.resize(screen.sizeHint());
    screen.show();

    choose(screen.kindBox(), PlanKind::Garnishment);
    screen.referenceBox()->setText(QStringLiteral("ผบ.1234/2569"));
    QTest::keyClicks(screen.amountBox(), QStringLiteral("30%"));
    screen.addButton()->click();
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();

    choose(screen.kindBox(), PlanKind::Loan);
    QTest::keyClicks(screen.amountBox(), QStringLiteral("2000"));
    QTest::keyClicks(screen.totalBox(), QStringLiteral("12000"));
    screen.addButton()->click();
    ASSERT_FALSE(prompt.isEmpty());
    EXPECT_TRUE(prompt.lastText().contains(QStringLiteral("ยินยอม"))) << prompt.lastText().toStdString();
    prompt.clear();
    screen.consentGiven()->setChecked(true);
    screen.addButton()->click();
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();

    ASSERT_EQ(screen.rows().size(), 2);
    EXPECT_EQ(GridView::text(screen.table(), 0, TRef_Deduction_Plan::AmountColumn), QStringLiteral("30%"));
    EXPECT_EQ(GridView::text(screen.table(), 1, TRef_Deduction_Plan::BalanceColumn), QStringLiteral("12,000.00"));
    settleEvents();
    EXPECT_TRUE(cutOffWidgets(&screen).isEmpty()) << cutOffWidgets(&screen).join('\n').toStdString();
    EXPECT_FALSE(saveScreenshot(&screen, QStringLiteral("dialog_TRef_Deduction_Plan")).isEmpty());

    // The loan edited in place: its figures come into the form, the kind,
    // first day and total stay, the new amount is saved.
    screen.table()->selectRow(1);
    screen.editButton()->click();
    EXPECT_EQ(screen.amountBox()->text(), QStringLiteral("2000.00"));
    EXPECT_FALSE(screen.kindBox()->isEnabled());
    EXPECT_FALSE(screen.totalBox()->isEnabled());
    EXPECT_EQ(screen.addButton()->text(), QStringLiteral("บันทึกการแก้ไข"));
    screen.amountBox()->clear();
    QTest::keyClicks(screen.amountBox(), QStringLiteral("1500"));
    screen.referenceBox()->setText(QStringLiteral("สัญญา 7/2569"));
    settleEvents();
    EXPECT_TRUE(cutOffWidgets(&screen).isEmpty()) << cutOffWidgets(&screen).join('\n').toStdString();
    EXPECT_FALSE(saveScreenshot(&screen, QStringLiteral("dialog_TRef_Deduction_Plan_edit")).isEmpty());
    screen.addButton()->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.lastText().contains(QStringLiteral("บันทึกการแก้ไขแล้ว"))) << prompt.lastText().toStdString();
    prompt.clear();
    EXPECT_EQ(GridView::text(screen.table(), 1, TRef_Deduction_Plan::AmountColumn), QStringLiteral("1,500.00"));
    EXPECT_EQ(GridView::text(screen.table(), 1, TRef_Deduction_Plan::RefColumn), QStringLiteral("สัญญา 7/2569"));
    EXPECT_EQ(screen.addButton()->text(), QStringLiteral("เพิ่มแผน"));
    EXPECT_TRUE(screen.kindBox()->isEnabled());

    // A last day before the first is refused with its reason, the plan stays.
    screen.table()->selectRow(1);
    screen.editButton()->click();
    screen.toGiven()->setChecked(true);
    screen.toBox()->setDate(QDate(2000, 1, 31));
    screen.addButton()->click();
    ASSERT_FALSE(prompt.isEmpty());
    EXPECT_TRUE(prompt.lastText().contains(QStringLiteral("วันที่สิ้นสุด"))) << prompt.lastText().toStdString();
    EXPECT_EQ(GridView::text(screen.table(), 1, TRef_Deduction_Plan::ToColumn), QStringLiteral("-"));
}

TEST(DeductionPlanScreenshot, ThePayTableTheSlipAndTheRemittanceList)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    const Database &db = main.folder().db();
    const QString perNo = firstPaid(db);
    const DeductionPlanService plans(db);
    DeductionPlan p;
    p.perNo = perNo;
    p.from = kFirst;
    p.kind = PlanKind::StudentLoan;
    p.reference = QStringLiteral("กยศ.6712345");
    p.amount = 1500;
    plans.add(p);
    p.kind = PlanKind::Garnishment;
    p.reference = QStringLiteral("ผบ.1234/2569");
    p.amount.reset();
    p.share = 10;
    plans.add(p);
    p.kind = PlanKind::Advance;
    p.reference.clear();
    p.share.reset();
    p.amount = 3000;
    p.total = 3000;
    plans.add(p);
    // An exempt amount that holds the garnishment back: on the check list.
    GarnishmentExempt::setRow(db, {QDate(2026, 10, 1), 42000});
    Sql(db, QStringLiteral("update person set salary = 45000 where per_no = :p")).bind("p", perNo).exec();
    PayPeriodService(db).createForAll(kFirst, kLast);

    auto *payTable = qobject_cast<TRef_Pay_Easy *>(main.openFromMenu(QStringLiteral("mm_pay_edit")));
    ASSERT_NE(payTable, nullptr);
    ASSERT_GT(payTable->records().size(), 0);
    ASSERT_EQ(payTable->records().first().perNo, perNo);
    const QString lines = payTable->planRow()->linesText();
    EXPECT_TRUE(lines.contains(QStringLiteral("อายัดเงินเดือน ผบ.1234/2569 "))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("หัก กยศ. กยศ.6712345 1,500.00"))) << lines.toStdString();
    settleEvents();
    main.shoot(QStringLiteral("mdi_TRef_Pay_Easy_plan_lines"));
    EXPECT_TRUE(main.fitProblems(payTable).isEmpty()) << main.fitProblems(payTable).join('\n').toStdString();

    std::optional<PageModel> slip;
    payTable->findChild<SlipPrinter *>()->setPreview([&](ReportPreview &r) { slip = r.model(); });
    Sql(db, QStringLiteral("update person_sys set slip_type = '0'")).exec();
    payTable->findChild<QAbstractButton *>("personal_slip")->click();
    ASSERT_TRUE(slip);
    EXPECT_GE(slip->pageOf(QStringLiteral("อายัดเงินเดือน ผบ.1234/2569")), 0);
    EXPECT_GE(slip->pageOf(QStringLiteral("หักเบิกล่วงหน้า")), 0);
    EXPECT_FALSE(saveReport(*slip, QStringLiteral("report_slip_plan_lines")).isEmpty());

    // The compact slip shows them too.
    slip.reset();
    Sql(db, QStringLiteral("update person_sys set slip_type = '1'")).exec();
    payTable->findChild<QAbstractButton *>("personal_slip")->click();
    ASSERT_TRUE(slip);
    EXPECT_GE(slip->pageOf(QStringLiteral("อายัดเงินเดือน ผบ.1234/2569")), 0);
    EXPECT_GE(slip->pageOf(QStringLiteral("หัก กยศ. กยศ.6712345")), 0);
    EXPECT_GE(slip->pageOf(QStringLiteral("หักเบิกล่วงหน้า")), 0);
    EXPECT_FALSE(saveReport(*slip, QStringLiteral("report_slip_compact_plan_lines")).isEmpty());

    // The period's check list: the garnishment's 10 % held back at the
    // exempt amount of 42,000.
    bool shown = false;
    payTable->planRow()->setCheckListShow([&](PlanCheckList &list) {
        shown = true;
        // A window of its own: measured alone, not against the pay table's row.
        list.setParent(nullptr, Qt::Dialog);
        list.show();
        settleEvents();
        list.resize(list.sizeHint());
        ASSERT_EQ(list.rows().size(), 1);
        const QTableView *grid = list.grid();
        const double gross = DeductionOrder::grossPay(payTable->records().first());
        EXPECT_EQ(GridView::text(grid, 0, PlanCheckList::PlanColumn),
                  QStringLiteral("อายัดเงินเดือนตามคำสั่งศาล ผบ.1234/2569"));
        EXPECT_EQ(GridView::text(grid, 0, PlanCheckList::DueColumn), MoneyFormat::money(gross / 10));
        EXPECT_EQ(GridView::text(grid, 0, PlanCheckList::TakenColumn), MoneyFormat::money(gross - 42000));
        EXPECT_EQ(GridView::text(grid, 0, PlanCheckList::CarriedColumn), MoneyFormat::money(gross / 10 - (gross - 42000)));
        settleEvents();
        EXPECT_TRUE(cutOffWidgets(&list).isEmpty()) << cutOffWidgets(&list).join('\n').toStdString();
        EXPECT_FALSE(saveScreenshot(&list, QStringLiteral("dialog_PlanCheckList")).isEmpty());
    });
    payTable->findChild<QAbstractButton *>("plan_check")->click();
    EXPECT_TRUE(shown);

    // Six plans still leave the pay table its one line: cut to its room,
    // every plan in the line's tip.
    p.kind = PlanKind::Other;
    p.amount = 100;
    p.total = 1000;
    p.consent = QDate(2026, 10, 1);
    for (const char *ref : {"ประกันความเสียหาย 1/2569", "ประกันความเสียหาย 2/2569", "ประกันความเสียหาย 3/2569"}) {
        p.reference = QString::fromUtf8(ref);
        plans.add(p);
    }
    PayTableService(db).save(PayEdit::PayTable, payTable->records().first().processId, {});
    payTable->planRow()->showCurrent();
    settleEvents();
    const QLabel *label = payTable->planRow()->linesLabel();
    EXPECT_TRUE(payTable->planRow()->linesText().contains(QStringLiteral("ประกันความเสียหาย 3/2569")));
    EXPECT_TRUE(label->toolTip().contains(QStringLiteral("ประกันความเสียหาย 3/2569")));
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
    main.shoot(QStringLiteral("mdi_TRef_Pay_Easy_six_plans"));
    EXPECT_TRUE(main.fitProblems(payTable).isEmpty()) << main.fitProblems(payTable).join('\n').toStdString();

    std::optional<PageModel> remittance;
    payTable->planRow()->setPreview([&](const PageModel &m) { remittance = m; });
    payTable->findChild<QAbstractButton *>("remit_garnishments")->click();
    ASSERT_TRUE(remittance) << prompt.lastText().toStdString();
    EXPECT_GE(remittance->pageOf(QStringLiteral("คำสั่งเลขที่ ผบ.1234/2569")), 0);
    EXPECT_FALSE(saveReport(*remittance, QStringLiteral("report_remittance_garnishment")).isEmpty());
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}
