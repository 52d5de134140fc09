#include "AdminToolRun.h"
#include "PayrollFixture.h"
#include "ReportShots.h"

#include "common/MoneyFormat.h"
#include "data/DbError.h"
#include "payroll/AttendanceToPayService.h"
#include "payroll/ClosedPeriod.h"
#include "payroll/DeductionPlanService.h"
#include "payroll/FinalPayService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/PeriodClosingService.h"
#include "payroll/Pnd1File.h"
#include "payroll/Pnd1Service.h"
#include "payroll/Tawi50Report.h"
#include "payroll/WithholdingService.h"

#include <QDate>

namespace {

ToolResult tool(const QStringList &args)
{
    return runAdminTool(args);
}

}

// The final pay read from the register and written as a record of its own
// kind. The rule's own figures are tested beside the rule; here what the
// register gives it and what becomes of the record.
class FinalPayServiceTest : public PayrollFixture
{
protected:
    // A monthly employee ("3") or one paid by the day ("1").
    void addLeaver(const QString &perNo, double salary, const QDate &personIn, const QString &typeWork = "3")
    {
        PayrollRows::addHolder(db(), perNo, salary, {},
                               {{"person_in", personIn}, {"type_work", typeWork}, {"posi_status", "1"}});
    }
    // A work-day row of normal hours: "1" worked, "8" annual leave.
    void addDay(const QString &perNo, const QDate &day, const QString &arrive)
    {
        insert("work_day", {{"wk_day", day},
                            {"per_no", perNo},
                            {"fg_day", "0"},
                            {"fg_round", "0"},
                            {"fg_arrive", arrive},
                            {"leave_half", 0},
                            {"leave_kind", ""}});
    }
    // `n` working days (Monday to Friday) from `from` on.
    void addDays(const QString &perNo, QDate from, int n, const QString &arrive)
    {
        for (int added = 0; added < n; from = from.addDays(1))
            if (from.dayOfWeek() <= 5) {
                addDay(perNo, from, arrive);
                ++added;
            }
    }

    FinalPayService::Request request(const QString &perNo, const QDate &last, LeavingReason reason,
                                     const QDate &notice = {})
    {
        FinalPayService::Request r;
        r.perNo = perNo;
        r.lastDay = last;
        r.reason = reason;
        r.noticeDay = notice.isValid() ? notice : last.addMonths(-3); // in time unless given
        return r;
    }
    FinalPayService service() { return FinalPayService(db()); }
};
QS_INSTANTIATE_BACKENDS(FinalPayServiceTest);

// The cases as the register holds them, each previewed (nothing
// written) from the employee's own row.
TEST_P(FinalPayServiceTest, CasesReadFromTheRegister)
{
    struct Case
    {
        const char *perNo;
        double salary;
        QDate personIn, last;
        LeavingReason reason;
        double severance, exempt;
    };
    const QDate in(2020, 3, 1);
    const Case cases[] = {
        {"B119", 30000, in, in.addDays(118), LeavingReason::Dismissal, 0, 0},
        {"B120", 30000, in, in.addDays(119), LeavingReason::Dismissal, 30000, 30000},
        {"B1YL", 30000, in, in.addYears(1).addDays(-2), LeavingReason::Dismissal, 30000, 30000},
        {"B20Y", 30000, QDate(2006, 3, 1), QDate(2026, 2, 28), LeavingReason::Dismissal, 400000, 400000},
        {"RES", 30000, in, QDate(2026, 6, 30), LeavingReason::Resignation, 0, 0},
        {"S119", 30000, in, QDate(2026, 6, 30), LeavingReason::DismissalS119, 0, 0},
        {"D3Y2M", 30000, QDate(2023, 10, 1), QDate(2026, 11, 30), LeavingReason::Dismissal, 180000, 180000},
        // 90,000 a month after 20 years: 1,200,000, exempt cut at 600,000.
        {"CAP", 90000, QDate(2006, 1, 1), QDate(2026, 6, 30), LeavingReason::Dismissal, 1200000, 600000},
        {"RET", 90000, QDate(2000, 1, 1), QDate(2026, 12, 31), LeavingReason::Retirement, 1200000, 0},
    };
    for (const Case &c : cases)
        addLeaver(c.perNo, c.salary, c.personIn);
    for (const Case &c : cases) {
        const auto result = service().preview(request(c.perNo, c.last, c.reason));
        EXPECT_EQ(result.terms.firstDay, c.personIn) << c.perNo;
        EXPECT_EQ(result.terms.monthlySalary, c.salary) << c.perNo;
        EXPECT_DOUBLE_EQ(result.pay.severance, c.severance) << c.perNo;
        EXPECT_DOUBLE_EQ(result.pay.severanceExempt, c.exempt) << c.perNo;
        EXPECT_DOUBLE_EQ(result.pay.noticePay, 0) << c.perNo;
        EXPECT_FALSE(result.how().isEmpty()) << c.perNo;
    }
    EXPECT_EQ(processRows(), 0); // a preview writes nothing
}

// 90,000 a month retiring after 27 years, the leave of both years taken:
// 1,200,000 severance, none exempt, taxed apart 28,325 (1,200,000 - 27 x
// 7,000 = 1,011,000, half 505,500).
TEST_P(FinalPayServiceTest, RetirementTaxedApart)
{
    addLeaver("RET", 90000, QDate(2000, 1, 1));
    addDays("RET", QDate(2025, 3, 3), 6, "8");
    addDays("RET", QDate(2026, 3, 2), 6, "8");
    FinalPayService::Request r = request("RET", QDate(2026, 12, 31), LeavingReason::Retirement);
    r.separate = true;
    const auto written = service().write(r);
    EXPECT_DOUBLE_EQ(written.terms.annualLeaveTaken, 6);
    EXPECT_DOUBLE_EQ(written.terms.carriedLeaveDays, 0);
    EXPECT_DOUBLE_EQ(written.pay.severance, 1200000);
    EXPECT_DOUBLE_EQ(written.pay.severanceExempt, 0);
    EXPECT_DOUBLE_EQ(written.pay.leavePay, 0);
    EXPECT_DOUBLE_EQ(written.pay.tax, 28325);
    EXPECT_DOUBLE_EQ(written.pay.net, 1200000 - 28325);

    // The period's withholding keeps the tax taken apart.
    WithholdingService(db()).fillPeriod(written.record.workId);
    EXPECT_EQ(scalar(db(), "select sum_tax from process"), "28325");
    EXPECT_EQ(scalar(db(), "select final_pay from process"), "2");

    // Less than five years cannot be taxed apart.
    addLeaver("YOUNG", 30000, QDate(2023, 1, 1));
    FinalPayService::Request young = request("YOUNG", QDate(2026, 12, 31), LeavingReason::Dismissal);
    young.separate = true;
    EXPECT_THROW(service().write(young), InputError);
    EXPECT_EQ(processRows(), 1);
}

// The year's leave in proportion to the service in it, less what was taken,
// and the leave left over from the year before, both from the work days.
TEST_P(FinalPayServiceTest, LeaveOfTheYearAndCarriedFromTheWorkDays)
{
    addLeaver("L", 30000, QDate(2020, 1, 1));
    addDays("L", QDate(2025, 3, 3), 2, "8"); // 2025: 2 of 6 taken, 4 carried
    addDays("L", QDate(2026, 3, 2), 1, "8"); // 2026: 1 taken
    const QDate last(2026, 6, 30);
    const auto dismissed = service().preview(request("L", last, LeavingReason::Dismissal));
    EXPECT_DOUBLE_EQ(dismissed.terms.annualLeaveDays, 6);
    EXPECT_DOUBLE_EQ(dismissed.terms.annualLeaveTaken, 1);
    EXPECT_DOUBLE_EQ(dismissed.terms.carriedLeaveDays, 4);
    const double days = 4 + 6.0 * 181 / 365 - 1;
    EXPECT_DOUBLE_EQ(dismissed.pay.leavePay, MoneyFormat::roundedToSatang(days * 1000));

    // On a resignation only the carried leave is paid.
    const auto resigned = service().preview(request("L", last, LeavingReason::Resignation));
    EXPECT_DOUBLE_EQ(resigned.pay.leavePay, 4000);

    // Before a year of service there is no annual leave.
    addLeaver("NEW", 30000, QDate(2026, 1, 1));
    EXPECT_DOUBLE_EQ(service().preview(request("NEW", last, LeavingReason::Dismissal)).pay.leavePay, 0);
}

// A daily worker's daily wage: the average of the last 30 working days'
// wages, each record's wage shared among the days worked in it.
TEST_P(FinalPayServiceTest, DailyWorkersAverageOfTheLastWorkingDays)
{
    addLeaver("D", 9000, QDate(2026, 1, 5), "1");
    const int november = PayPeriodService(db()).createForAll(QDate(2026, 11, 1), QDate(2026, 11, 30))->workId;
    const int december = PayPeriodService(db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31))->workId;
    ASSERT_NE(november, december);
    addDays("D", QDate(2026, 10, 1), 15, "1"); // before the last 30 days: left out
    addDays("D", QDate(2026, 11, 2), 20, "1"); // 9,000 / 20 = 450 a day
    addDays("D", QDate(2026, 12, 1), 10, "1"); // 9,000 / 10 = 900 a day, up to the last day
    const auto pay = service().preview(request("D", QDate(2026, 12, 14), LeavingReason::Dismissal));
    ASSERT_EQ(pay.terms.lastWorkingDaysWages.size(), FinalPayService::WorkingDaysAveraged);
    EXPECT_DOUBLE_EQ(pay.terms.monthlySalary, 0);
    EXPECT_DOUBLE_EQ(pay.pay.dailyWage, 600); // (10 x 900 + 20 x 450) / 30
    EXPECT_DOUBLE_EQ(pay.pay.severance, 30 * 600.0); // under a year: 30 days

    // With no pay record there is nothing to average.
    addLeaver("D2", 9000, QDate(2026, 12, 20), "1");
    EXPECT_THROW(service().preview(request("D2", QDate(2027, 1, 10), LeavingReason::Dismissal)), InputError);
}

// The record written in the month's period beside the regular one: counted
// by the totals rule, its taxable part withheld as irregular income and kept
// by the period's withholding; a second one of the same employment refused,
// and so is one in a closed period.
TEST_P(FinalPayServiceTest, RecordWrittenCountedAndNotTwice)
{
    addLeaver("N", 30000, QDate(2020, 1, 1));
    addHolder("OTHER", 200000);
    // Paid elsewhere earlier in the year, so that notice and leave pay fall in a taxed bracket.
    insert("tax_opening", {{"per_no", "N"}, {"tax_year", 2026}, {"income", 330000}, {"tax", 0}, {"sso", 0}});
    const int december = PayPeriodService(db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31))->workId;
    FinalPayService::Request r = request("N", QDate(2026, 12, 15), LeavingReason::Dismissal, QDate(2026, 12, 15));
    r.workId = december;
    const auto written = service().write(r);
    EXPECT_DOUBLE_EQ(written.pay.noticePay, 46000); // the notice example: 16,000 + 30,000
    EXPECT_DOUBLE_EQ(written.pay.severance, 240000); // 6 years
    EXPECT_DOUBLE_EQ(written.pay.severanceExempt, 240000);

    const QList<PayRecord> records = PayPeriodService(db()).records(december);
    ASSERT_EQ(records.size(), 3);
    const PayRecord *finalPay = nullptr;
    for (const PayRecord &p : records)
        if (p.isFinalPay())
            finalPay = &p;
    ASSERT_NE(finalPay, nullptr);
    EXPECT_EQ(finalPay->perNo, "N");
    EXPECT_EQ(finalPay->finalReason, "dismissal");
    EXPECT_EQ(finalPay->finalLastDay, QDate(2026, 12, 15));
    EXPECT_DOUBLE_EQ(finalPay->severance, 240000);
    EXPECT_DOUBLE_EQ(finalPay->noticePay, 46000);
    EXPECT_DOUBLE_EQ(finalPay->leavePay, written.pay.leavePay);
    EXPECT_DOUBLE_EQ(finalPay->sumPlus, 240000 + 46000 + written.pay.leavePay);
    EXPECT_DOUBLE_EQ(finalPay->total, finalPay->aftPublic + finalPay->sumPiece + finalPay->commission +
                                          finalPay->sumPlus - finalPay->sumMin);
    EXPECT_DOUBLE_EQ(finalPay->sumTax, written.pay.tax);
    EXPECT_DOUBLE_EQ(finalPay->grandTotal, written.pay.net);
    // The taxable part (notice and leave pay) is irregular income of the
    // record; the exempt severance is not income.
    EXPECT_DOUBLE_EQ(WithholdingService::income(*finalPay), 46000 + written.pay.leavePay);

    // December's payment settles the year: written before the period's
    // withholding, the record took all the year's tax; the period's
    // withholding then shares it between the salary and the final pay, the
    // year adding up to the same tax.
    EXPECT_GT(written.pay.tax, 0);
    WithholdingService(db()).fillPeriod(december);
    EXPECT_NEAR(scalar(db(), "select sum(sum_tax) from process where per_no = 'N'").toDouble(), written.pay.tax, 0.005);
    const WithholdingService::Computed filled = WithholdingService(db()).compute(finalPay->processId);
    EXPECT_TRUE(filled.withholding.inputs.extra);
    EXPECT_DOUBLE_EQ(filled.withholding.inputs.irregular, 46000 + written.pay.leavePay);
    EXPECT_DOUBLE_EQ(scalar(db(), QString("select sum_tax from process where process_id = %1").arg(finalPay->processId))
                         .toDouble(),
                     filled.withholding.amount);

    // A second final pay of the same employment, into any period, is refused.
    r.workId.reset();
    EXPECT_THROW(service().write(r), InputError);
    EXPECT_EQ(processRows(), 3);

    // A closed period takes none.
    addLeaver("C", 30000, QDate(2020, 1, 1));
    PeriodClosingService(db()).close(december, {QStringLiteral("admin"), 1});
    FinalPayService::Request closed = request("C", QDate(2026, 12, 15), LeavingReason::Resignation);
    closed.workId = december;
    EXPECT_THROW(service().write(closed), InputError);
    EXPECT_EQ(processRows(), 3);
}

// A period of its own: the month of the last day up to that day, numbered
// after the others; a period that ends before the last day is refused.
TEST_P(FinalPayServiceTest, PeriodOfItsOwn)
{
    addLeaver("O", 30000, QDate(2020, 1, 1));
    const int november = PayPeriodService(db()).createForAll(QDate(2026, 11, 1), QDate(2026, 11, 30))->workId;
    FinalPayService::Request r = request("O", QDate(2026, 12, 10), LeavingReason::Resignation);
    r.workId = november;
    EXPECT_THROW(service().write(r), InputError);
    r.workId.reset();
    const auto written = service().write(r);
    EXPECT_EQ(written.record.workId, november + 1);
    EXPECT_EQ(written.record.salaryDateBeg, QDate(2026, 12, 1));
    EXPECT_EQ(written.record.salaryDateEnd, QDate(2026, 12, 10));
    EXPECT_EQ(processRows(), 2);

    // The month's period is made beside it without an overlap to confirm,
    // and the final pay becomes an extra record of the month's slot.
    const int december = PayPeriodService(db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31))->workId;
    EXPECT_EQ(december, november + 2);
    EXPECT_TRUE(WithholdingService(db()).compute(written.record.processId).withholding.inputs.extra);
}

// The command prints the service's figures, one a line, and writes only
// without --dry-run; a second write is refused.
TEST_P(FinalPayServiceTest, CommandPrintsTheFiguresAndWritesOnce)
{
    addLeaver("N", 30000, QDate(2020, 1, 1));
    FinalPayService::Request r = request("N", QDate(2026, 12, 15), LeavingReason::Dismissal, QDate(2026, 12, 15));
    const auto preview = service().preview(r);
    QString expected;
    for (const auto &[name, amount] : preview.pay.figures())
        expected += name + "\t" +
                    (name == "service_days" ? QString::number(int(amount)) : MoneyFormat::twoDecimals(amount)) + "\n";
    EXPECT_TRUE(expected.contains("notice_pay\t46000.00\n")) << expected.toStdString();
    EXPECT_TRUE(expected.contains("severance\t240000.00\n")) << expected.toStdString();

    const QStringList args = {"final-pay", folder->path(), "N", "2026-12-15", "dismissal", "--notice", "2026-12-15"};
    const ToolResult dry = tool(args + QStringList{"--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(dry.out, expected);
    EXPECT_EQ(processRows(), 0);

    const ToolResult written = tool(args);
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_EQ(written.out, expected);
    EXPECT_EQ(scalar(db(), "select count(*) from process where final_pay = '1'"), "1");

    const ToolResult twice = tool(args);
    EXPECT_NE(twice.exitCode, 0);
    EXPECT_TRUE(twice.err.contains(QStringLiteral("ไม่ได้บันทึกซ้ำ"))) << twice.err.toStdString();
    EXPECT_EQ(processRows(), 1);

    const ToolResult badReason = tool({"final-pay", folder->path(), "N", "2026-12-15", "fired"});
    EXPECT_NE(badReason.exitCode, 0);
    EXPECT_TRUE(badReason.err.contains(QStringLiteral("เหตุที่ออกจากงาน"))) << badReason.err.toStdString();
}

// The PND1 lines show the final pay under the kind of a payment made once on
// leaving (its taxable part), on a line of its own beside the salary; the
// 50 Tawi joins both on the employee's one certificate.
TEST_P(FinalPayServiceTest, Pnd1AndTawi50ShowTheFinalPayAsItsOwnKind)
{
    addLeaver("N", 30000, QDate(2020, 1, 1));
    const int december = PayPeriodService(db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31))->workId;
    FinalPayService::Request r = request("N", QDate(2026, 12, 15), LeavingReason::Dismissal, QDate(2026, 12, 15));
    r.workId = december;
    const auto written = service().write(r);
    WithholdingService(db()).fillPeriod(december);

    const QList<Pnd1Service::Line> lines = Pnd1Service(db()).periodLines(december);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].incomeCode, "1");
    EXPECT_DOUBLE_EQ(lines[0].amount, 30000);
    EXPECT_EQ(lines[1].incomeCode, "3");
    EXPECT_DOUBLE_EQ(lines[1].amount, 46000 + written.pay.leavePay); // the exempt severance is no income
    const QList<QByteArray> file = Pnd1File::text(Pnd1File::filed(lines)).split('\n');
    EXPECT_TRUE(file[0].startsWith("1|1|"));
    EXPECT_TRUE(file[1].startsWith("3|2|"));

    const QList<Pnd1Service::Line> certificates = Pnd1Service(db()).certificateLines(2026);
    ASSERT_EQ(certificates.size(), 1);
    EXPECT_DOUBLE_EQ(certificates[0].amount, 30000);
    EXPECT_DOUBLE_EQ(certificates[0].leavingAmount, 46000 + written.pay.leavePay);
    const PageModel tawi50 = Tawi50Report({}, 2026, QDate(2027, 1, 15)).layout(certificates);
    const QStringList texts = tawi50.texts(0);
    if (GetParam() == "sqlite") {
        EXPECT_FALSE(saveReport(tawi50, "tawi50_final_pay").isEmpty());
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("6. อื่น ๆ (ระบุ) เงินได้ที่จ่ายครั้งเดียวเพราะเหตุออกจากงาน")));
    EXPECT_TRUE(texts.contains(MoneyFormat::money(46000 + written.pay.leavePay)));
    EXPECT_TRUE(texts.contains(MoneyFormat::money(30000 + 46000 + written.pay.leavePay)));
}

// What else writes a period's records leaves the final pay as it is: made
// again from the register it is refused, attendance into pay passes it over;
// deleted, the employment may be paid again.
TEST_P(FinalPayServiceTest, TheRecordIsKeptByTheOtherWritersOfThePeriod)
{
    addLeaver("N", 30000, QDate(2020, 1, 1));
    const int december = PayPeriodService(db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31))->workId;
    addDays("N", QDate(2026, 12, 1), 5, "1");
    FinalPayService::Request r = request("N", QDate(2026, 12, 15), LeavingReason::Dismissal, QDate(2026, 12, 15));
    r.workId = december;
    const auto written = service().write(r);

    EXPECT_THROW(PayPeriodService(db()).remakeRecord(written.record.processId, "N"), InputError);
    EXPECT_EQ(scalar(db(), "select count(*) from process where final_pay = '1'"), "1");

    const AttendanceToPayPlan plan = AttendanceToPayService(db()).preview(december);
    for (const AttendanceToPayLine &l : plan.lines)
        EXPECT_FALSE(l.before.isFinalPay()) << l.before.processId;
    EXPECT_EQ(plan.lines.size(), 1);

    // A loan's instalments come from the month's record, never from the final pay.
    DeductionPlan loan;
    loan.perNo = "N";
    loan.kind = PlanKind::Loan;
    loan.amount = 2000;
    loan.total = 10000;
    loan.from = QDate(2026, 1, 1);
    loan.consent = QDate(2025, 12, 1);
    loan.reference = "L-1";
    DeductionPlanService(db()).add(loan);
    WithholdingService(db()).fillPeriod(december);
    EXPECT_EQ(scalar(db(), QString("select min_plan from process where process_id = %1").arg(written.record.processId)),
              "0");

    PayPeriodService(db()).deleteRecord(written.record.processId);
    EXPECT_NO_THROW(service().write(r));
}
