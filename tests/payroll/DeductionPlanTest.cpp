#include "PayrollFixture.h"

#include "data/DbError.h"
#include "data/GarnishmentExempt.h"
#include "payroll/DeductionPlanService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/AttendanceToPayService.h"
#include "payroll/PayTableService.h"
#include "payroll/PeriodClosingService.h"
#include "payroll/WithholdingService.h"

#include <QDate>
#include <array>
#include <functional>

namespace {

// The first and last day of the month `n` of 2025.
QDate first(int n) { return QDate(2025, n, 1); }
QDate last(int n) { return first(n).addMonths(1).addDays(-1); }

DeductionPlan plan(const QString &perNo, PlanKind kind, std::optional<double> amount, std::optional<double> total,
                   const QDate &consent = {})
{
    DeductionPlan p;
    p.perNo = perNo;
    p.kind = kind;
    p.amount = amount;
    p.total = total;
    p.from = first(1);
    p.consent = consent;
    p.reference = QStringLiteral("REF-") + PlanKinds::word(kind);
    return p;
}

DeductionPlan share(const QString &perNo, PlanKind kind, double percent)
{
    DeductionPlan p = plan(perNo, kind, std::nullopt, std::nullopt);
    p.amount.reset();
    p.share = percent;
    return p;
}

}

class DeductionPlanTest : public PayrollFixture
{
protected:
    void SetUp() override
    {
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        setPercentage(0);
        periods = std::make_unique<PayPeriodService>(db());
        plans = std::make_unique<DeductionPlanService>(db());
    }

    // Makes month n's period and gives the employee's record.
    PayRecord month(int n, PayPeriodService::Overlap overlap = PayPeriodService::Overlap::Refuse)
    {
        const auto created = periods->createForAll(first(n), last(n), {}, overlap);
        lastCreated = *created;
        const QList<PayRecord> rows = periods->records(created->workId);
        EXPECT_EQ(rows.size(), 1);
        return rows.value(0);
    }

    DeductionPlanService::Balance balanceOf(int planId)
    {
        for (const auto &b : plans->balances())
            if (b.plan.planId == planId)
                return b;
        ADD_FAILURE() << "no plan " << planId;
        return {};
    }

    double lineOf(int workId, int planId)
    {
        Sql q(db(), QStringLiteral("select line_amount from deduction_line where work_id = :w and plan_id = :p"));
        q.bind("w", workId).bind("p", planId).exec();
        return q.next() ? q.number("line_amount") : -1;
    }

    std::unique_ptr<PayPeriodService> periods;
    std::unique_ptr<DeductionPlanService> plans;
    PayPeriodService::Created lastCreated;
};
QS_INSTANTIATE_BACKENDS(DeductionPlanTest);

// Instalments month by month, each row: the plan, the salary, what each of
// the first four periods deducts and the balance after them.
TEST_P(DeductionPlanTest, InstalmentsUntilTheBalanceIsRecovered)
{
    struct Case
    {
        const char *name;
        DeductionPlan plan;
        double salary;
        std::array<double, 4> deducted;
        double balance;
    };
    const QDate consent(2024, 12, 20);
    const Case cases[] = {
        {"advance repaid in one period", plan("001", PlanKind::Advance, 5000, 5000), 25000, {5000, 0, 0, 0}, 0},
        {"loan in instalments", plan("001", PlanKind::Loan, 5000, 12000, consent), 60000, {5000, 5000, 2000, 0}, 0},
        {"student-loan notice", plan("001", PlanKind::StudentLoan, 1500, std::nullopt), 25000,
         {1500, 1500, 1500, 1500}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sql(db(), QStringLiteral("delete from process")).exec();
        Sql(db(), QStringLiteral("delete from deduction_plan")).exec();
        Sql(db(), QStringLiteral("delete from deduction_line")).exec();
        Sql(db(), QStringLiteral("delete from person")).exec();
        Sql(db(), QStringLiteral("delete from posi")).exec();
        addHolder("001", c.salary);
        const int planId = plans->add(c.plan);
        for (int n = 1; n <= 4; ++n) {
            const PayRecord r = month(n);
            EXPECT_DOUBLE_EQ(r.minPlan, c.deducted[n - 1]) << "month " << n;
            EXPECT_DOUBLE_EQ(r.sumMin, c.deducted[n - 1]) << "month " << n;
            EXPECT_DOUBLE_EQ(r.grandTotal, c.salary - c.deducted[n - 1]) << "month " << n;
        }
        const auto b = balanceOf(planId);
        EXPECT_DOUBLE_EQ(b.balance(), c.balance);
        EXPECT_DOUBLE_EQ(b.deducted, c.deducted[0] + c.deducted[1] + c.deducted[2] + c.deducted[3]);
    }
}

TEST_P(DeductionPlanTest, APeriodMadeTwiceOrRemadeDeductsOnce)
{
    addHolder("001", 30000);
    const int planId = plans->add(plan("001", PlanKind::Advance, 5000, 10000));
    const PayRecord once = month(1);
    EXPECT_DOUBLE_EQ(once.minPlan, 5000);
    const PayRecord twice = month(1, PayPeriodService::Overlap::Allow);
    EXPECT_DOUBLE_EQ(twice.minPlan, 0);
    EXPECT_DOUBLE_EQ(balanceOf(planId).balance(), 5000);

    periods->remakeRecord(once.processId, "001");
    const PayRecord remade = periods->records(once.workId).value(0);
    EXPECT_DOUBLE_EQ(remade.minPlan, 5000);
    EXPECT_DOUBLE_EQ(balanceOf(planId).deducted, 5000);

    // The second month takes the rest; deleting it gives the balance back.
    const PayRecord next = month(2);
    EXPECT_DOUBLE_EQ(next.minPlan, 5000);
    EXPECT_DOUBLE_EQ(balanceOf(planId).balance(), 0);
    periods->deletePeriod(next.workId);
    EXPECT_DOUBLE_EQ(balanceOf(planId).balance(), 5000);
}

// With an exempt amount of 20,000 a month, a garnishment of 30 % takes what
// leaves the gross pay at the exempt amount and carries the rest.
TEST_P(DeductionPlanTest, GarnishmentLeavesTheExemptAmount)
{
    GarnishmentExempt::setRow(db(), {QDate(2020, 1, 1), 20000});
    struct Case
    {
        const char *perNo;
        double salary;
        double deducted;
        double balance;
    };
    const Case cases[] = {{"001", 25000, 5000, 2500}, {"002", 40000, 12000, 0}};
    QList<int> planIds;
    for (const Case &c : cases) {
        addHolder(c.perNo, c.salary);
        planIds << plans->add(share(c.perNo, PlanKind::Garnishment, 30));
    }
    const int workId = periods->createForAll(first(1), last(1))->workId;
    const QList<PayRecord> rows = periods->records(workId);
    ASSERT_EQ(rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].perNo);
        EXPECT_DOUBLE_EQ(rows[i].minPlan, cases[i].deducted);
        EXPECT_DOUBLE_EQ(balanceOf(planIds[i]).balance(), cases[i].balance);
    }
    const auto carried = plans->carried(workId);
    ASSERT_EQ(carried.size(), 1);
    EXPECT_EQ(carried[0].perNo, "001");
    EXPECT_DOUBLE_EQ(carried[0].taken, 5000);
    EXPECT_DOUBLE_EQ(carried[0].carried, 2500);

    const auto remittance = plans->remittance(workId, PlanKind::Garnishment);
    ASSERT_EQ(remittance.size(), 2);
    EXPECT_EQ(remittance[0].reference, "REF-garnishment");
    EXPECT_DOUBLE_EQ(remittance[0].amount + remittance[1].amount, 17000);
}

TEST_P(DeductionPlanTest, StaffLoanNeedsConsentAndTakesAtMostOneTenth)
{
    addHolder("001", 40000);
    EXPECT_THROW(plans->add(plan("001", PlanKind::Loan, 5000, 20000)), InputError);
    EXPECT_THROW(plans->add(plan("001", PlanKind::Other, 500, std::nullopt)), InputError);
    EXPECT_EQ(plans->balances().size(), 0);

    const int loan = plans->add(plan("001", PlanKind::Loan, 5000, 20000, QDate(2024, 12, 1)));
    const int damages = plans->add(plan("001", PlanKind::Other, 5000, 20000, QDate(2024, 12, 1)));
    const PayRecord r = month(1);
    EXPECT_DOUBLE_EQ(lineOf(r.workId, loan), 4000);    // 10 % of 40,000
    EXPECT_DOUBLE_EQ(lineOf(r.workId, damages), 4000); // one fifth together
    EXPECT_DOUBLE_EQ(r.minPlan, 8000);
    ASSERT_EQ(lastCreated.planShortfalls.size(), 2);
    EXPECT_EQ(lastCreated.planShortfalls[0].limit, DeductionOrder::Limit::OneTenth);
}

// Pay that cannot cover everything: tax and social security first, then the
// student loan, the garnishment and the advance, which gets what is left;
// the net never goes below 0.
TEST_P(DeductionPlanTest, TheLawsOrderWhenThePayCannotCoverThemAll)
{
    setPercentage(5);
    GarnishmentExempt::setRow(db(), {QDate(2020, 1, 1), 0});
    addHolder("001", 10000, {{"min_tax91", 1000}});
    const int advance = plans->add(plan("001", PlanKind::Advance, 5000, 5000));
    const int garnishment = plans->add(share("001", PlanKind::Garnishment, 30));
    const int studentLoan = plans->add(plan("001", PlanKind::StudentLoan, 3000, std::nullopt));
    const PayRecord r = month(1);
    EXPECT_DOUBLE_EQ(r.socialSecurity(), 500);
    EXPECT_DOUBLE_EQ(r.minTax91, 1000);
    EXPECT_DOUBLE_EQ(lineOf(r.workId, studentLoan), 3000);
    EXPECT_DOUBLE_EQ(lineOf(r.workId, garnishment), 3000);
    EXPECT_DOUBLE_EQ(lineOf(r.workId, advance), 2500);
    EXPECT_DOUBLE_EQ(r.grandTotal, 0);

    // Next month the advance takes its remaining 2,500 after the orders.
    const PayRecord next = month(2);
    EXPECT_DOUBLE_EQ(lineOf(next.workId, advance), 2500);
    EXPECT_DOUBLE_EQ(balanceOf(advance).balance(), 0);
}

TEST_P(DeductionPlanTest, RefusesAPlanThatCannotRun)
{
    addHolder("001", 20000);
    DeductionPlan noOrderNumber = plan("001", PlanKind::Garnishment, 1000, std::nullopt);
    noOrderNumber.reference.clear();
    DeductionPlan backwards = plan("001", PlanKind::StudentLoan, 1000, std::nullopt);
    backwards.to = first(1).addDays(-1);
    DeductionPlan unknown = plan("999", PlanKind::StudentLoan, 1000, std::nullopt);
    for (const DeductionPlan &p : {noOrderNumber, backwards, unknown, share("001", PlanKind::Garnishment, 120),
                                   plan("001", PlanKind::Advance, 1000, std::nullopt)})
        EXPECT_THROW(plans->add(p), InputError);
    EXPECT_EQ(plans->balances().size(), 0);
}

// Amounts typed on the pay table after the record was made: overtime widens
// a garnishment's share, tax typed in cuts the advance so the net stays at 0.
TEST_P(DeductionPlanTest, APayTableSaveTakesThePlansAgain)
{
    GarnishmentExempt::setRow(db(), {QDate(2020, 1, 1), 20000});
    addHolder("001", 25000);
    addHolder("002", 10000);
    const int garnishment = plans->add(share("001", PlanKind::Garnishment, 30));
    const int advance = plans->add(plan("002", PlanKind::Advance, 9000, 9000));
    const int workId = periods->createForAll(first(1), last(1))->workId;
    const QList<PayRecord> made = periods->records(workId);
    ASSERT_EQ(made.size(), 2);
    EXPECT_DOUBLE_EQ(made[0].minPlan, 5000);
    EXPECT_DOUBLE_EQ(made[1].minPlan, 9000);

    const PayTableService table(db());
    const PayRecord wider = table.save(PayEdit::PayTable, made[0].processId, {{"ot_1", 5000}});
    EXPECT_DOUBLE_EQ(wider.minPlan, 9000); // 30 % of 30,000
    EXPECT_DOUBLE_EQ(lineOf(workId, garnishment), 9000);
    const PayRecord taxed = table.save(PayEdit::PayTable, made[1].processId, {{"sum_tax", 3000}});
    EXPECT_DOUBLE_EQ(taxed.minPlan, 7000);
    EXPECT_DOUBLE_EQ(taxed.grandTotal, 0);
    EXPECT_DOUBLE_EQ(balanceOf(advance).balance(), 2000);
    const QList<PayRecord> stored = periods->records(workId);
    EXPECT_DOUBLE_EQ(stored[1].minPlan, 7000);
    EXPECT_DOUBLE_EQ(stored[1].sumMin, 7000);

    // The piece-rate screen's save: a fixed tax typed there comes before the advance too.
    const PayRecord piece = table.save(PayEdit::PieceRate, made[1].processId, {{"min_tax91", 1000}});
    EXPECT_DOUBLE_EQ(piece.minPlan, 6000);
    EXPECT_DOUBLE_EQ(piece.grandTotal, 0);
    EXPECT_DOUBLE_EQ(lineOf(workId, advance), 6000);
}

// A month as a clerk lives it: the period made with a student-loan notice, a
// garnishment, an advance and a staff loan; then fifteen days of absence
// brought in from attendance, then the withholding applied. Each step takes
// the plans again in its own transaction: tax, social security, the student
// loan and the garnishment keep their amounts, the advance and the loan get
// what is left, the net stays at 0 and what was not deducted is carried to
// the next month.
TEST_P(DeductionPlanTest, AttendanceAndWithholdingTakeThePlansAgain)
{
    setPercentage(5);
    GarnishmentExempt::setRow(db(), {QDate(2020, 1, 1), 20000});
    addHolder("001", 30000);
    Sql(db(), QStringLiteral("update person set cfg_lost = 1000 where per_no = '001'")).exec();
    const QDate consent(2025, 12, 1);
    DeductionPlan studentLoanPlan = plan("001", PlanKind::StudentLoan, 2000, std::nullopt);
    DeductionPlan garnishmentPlan = share("001", PlanKind::Garnishment, 30);
    DeductionPlan advancePlan = plan("001", PlanKind::Advance, 5000, 5000);
    DeductionPlan loanPlan = plan("001", PlanKind::Loan, 3000, 6000, consent);
    for (DeductionPlan *p : {&studentLoanPlan, &garnishmentPlan, &advancePlan, &loanPlan})
        p->from = QDate(2026, 1, 1);
    const int studentLoan = plans->add(studentLoanPlan);
    const int garnishment = plans->add(garnishmentPlan);
    const int advance = plans->add(advancePlan);
    const int loan = plans->add(loanPlan);

    const int january = periods->createForAll(QDate(2026, 1, 1), QDate(2026, 1, 31))->workId;
    const PayRecord made = periods->records(january).value(0);
    EXPECT_DOUBLE_EQ(made.minPlan, 2000 + 9000 + 5000 + 3000);
    const double socialSecurity = made.socialSecurity();

    // Fifteen working days made and never stamped: absent, 1,000 a day.
    int absent = 0;
    for (QDate d(2026, 1, 5); absent < 15; d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        insert("work_day", {{"wk_day", d}, {"per_no", "001"}, {"per_name", "x"}, {"fg_day", "0"}, {"fg_round", "0"},
                            {"wk_start", QTime(8, 0)}, {"wk_end", QTime(17, 0)}, {"fg_arrive", "0"},
                            {"count_late", QTime(0, 0)}});
        ++absent;
    }
    const AttendanceToPayService attendance(db(), QDate(2026, 2, 1));
    const AttendanceToPayPlan preview = attendance.preview(january);
    ASSERT_EQ(preview.lines.size(), 1);
    EXPECT_DOUBLE_EQ(preview.lines[0].after.grandTotal, 0); // the preview shows the net as it will be written
    attendance.apply(january, TypedAmounts::Keep, &preview);

    auto check = [&](double tax) {
        const PayRecord r = periods->records(january).value(0);
        const double left = 30000 - socialSecurity - 15000 - tax - 2000 - 9000;
        EXPECT_DOUBLE_EQ(r.minLost, 15000);
        EXPECT_DOUBLE_EQ(r.sumTax, tax);
        EXPECT_DOUBLE_EQ(lineOf(january, studentLoan), 2000);
        EXPECT_DOUBLE_EQ(lineOf(january, garnishment), 9000);
        EXPECT_NEAR(lineOf(january, advance), left, 0.001);
        EXPECT_DOUBLE_EQ(lineOf(january, loan), 0);
        EXPECT_NEAR(r.minPlan, 11000 + left, 0.001);
        EXPECT_DOUBLE_EQ(r.grandTotal, 0);
        return left;
    };
    check(0);

    WithholdingService(db()).fillPeriod(january);
    const double tax = periods->records(january).value(0).sumTax;
    EXPECT_GT(tax, 0);
    const double advanceInJanuary = check(tax);

    const QList<DeductionPlanService::Carried> carried = plans->carried(january);
    ASSERT_EQ(carried.size(), 2);
    EXPECT_EQ(carried[0].plan.planId, advance);
    EXPECT_NEAR(carried[0].carried, 5000 - advanceInJanuary, 0.001);
    EXPECT_EQ(carried[1].plan.planId, loan);
    EXPECT_DOUBLE_EQ(carried[1].carried, 3000);

    // February, no absence: the advance takes its rest, the loan its 10 %
    // (what January owed waits), the orders their amounts.
    const int february = periods->createForAll(QDate(2026, 2, 1), QDate(2026, 2, 28))->workId;
    EXPECT_NEAR(lineOf(february, advance), 5000 - advanceInJanuary, 0.001);
    EXPECT_DOUBLE_EQ(lineOf(february, loan), 3000);
    EXPECT_DOUBLE_EQ(lineOf(february, garnishment), 9000);
    EXPECT_DOUBLE_EQ(lineOf(february, studentLoan), 2000);
    EXPECT_DOUBLE_EQ(balanceOf(advance).balance(), 0);
    EXPECT_DOUBLE_EQ(balanceOf(loan).balance(), 3000);
    EXPECT_GE(periods->records(february).value(0).grandTotal, 0);
}

// A plan edited in place on the plan screen: the new amount deducts from the
// next period on while the closed period keeps what it deducted; a last day,
// a consent or a reference that would say otherwise of the closed period is
// refused and leaves the plan as it was; the change is in the audit log.
TEST_P(DeductionPlanTest, APlanEditedInPlaceChangesTheNextPeriodsOnly)
{
    addHolder("001", 40000);
    DeductionPlan loanPlan = plan("001", PlanKind::Loan, 3000, 12000, QDate(2024, 12, 20));
    loanPlan.reference = QStringLiteral("L-1");
    const int loan = plans->add(loanPlan);
    const PayRecord january = month(1);
    PeriodClosingService(db()).close(january.workId, {QStringLiteral("manager"), 1});
    Sql(db(), QStringLiteral("delete from audit_log")).exec();

    DeductionPlan edited = *plans->plan(loan);
    edited.amount = 2000;
    plans->change(edited);
    EXPECT_EQ(scalar(db(), "select count(*) from audit_log where table_name = 'deduction_plan' "
                           "and column_name = 'plan_amount'"),
              "1");

    struct Refused
    {
        const char *name;
        std::function<void(DeductionPlan &)> edit;
        const char *says;
    };
    const Refused refused[] = {
        {"a last day before the closed period", [](DeductionPlan &p) { p.to = first(1).addDays(-1); }, "วันที่สิ้นสุด"},
        {"a consent after the closed period", [](DeductionPlan &p) { p.consent = first(2); }, "ยินยอม"},
        {"another reference", [](DeductionPlan &p) { p.reference = QStringLiteral("L-2"); }, "เลขที่อ้างอิง"},
        {"no consent", [](DeductionPlan &p) { p.consent = {}; }, "ยินยอม"},
        {"no amount", [](DeductionPlan &p) { p.amount.reset(); }, "จำนวนเงิน"},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.name);
        DeductionPlan p = *plans->plan(loan);
        r.edit(p);
        try {
            plans->change(p);
            ADD_FAILURE() << "not refused";
        } catch (const InputError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(r.says))) << e.message().toStdString();
        }
        const DeductionPlan stored = *plans->plan(loan);
        EXPECT_DOUBLE_EQ(stored.amount.value_or(0), 2000);
        EXPECT_EQ(stored.reference, "L-1");
        EXPECT_FALSE(stored.to.isValid());
    }

    const PayRecord february = month(2);
    EXPECT_DOUBLE_EQ(lineOf(january.workId, loan), 3000);
    EXPECT_DOUBLE_EQ(lineOf(february.workId, loan), 2000);
    EXPECT_DOUBLE_EQ(balanceOf(loan).balance(), 7000);

    // Ended with the open February: March deducts nothing.
    edited = *plans->plan(loan);
    edited.to = last(2);
    plans->change(edited);
    EXPECT_DOUBLE_EQ(month(3).minPlan, 0);
    EXPECT_DOUBLE_EQ(balanceOf(loan).balance(), 7000);
}
