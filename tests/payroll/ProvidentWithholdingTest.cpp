#include "PayrollFixture.h"

#include "data/Sql.h"
#include "payroll/FundSettingsService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/Pnd1Service.h"
#include "payroll/ProvidentYear.h"
#include "payroll/TaxAllowanceService.h"
#include "payroll/WithholdingService.h"

#include <QDate>

// Withholding counts a member's provident-fund savings as it counts social
// security: those deducted in the year and those to come at the member's rate.
class ProvidentWithholdingTest : public PayrollFixture
{
protected:
    void SetUp() override
    {
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        setPercentage(5.0);
    }

    void addMember(const QString &perNo, double rate, const QDate &from, const QDate &left = {})
    {
        FundSettingsService::Member m;
        m.perNo = perNo;
        m.joinedFrom = from;
        m.leftAt = left;
        m.employeeRate = rate;
        m.employerRate = rate;
        FundSettingsService(db()).saveMember(m);
    }

    int createMonth(int month)
    {
        const QDate first(2026, month, 1);
        return PayPeriodService(db()).createForAll(first, first.addDays(first.daysInMonth() - 1))->workId;
    }

    double withheld(int workId, const QString &perNo)
    {
        for (const auto &c : WithholdingService(db()).computePeriod(workId))
            if (c.perNo == perNo)
                return c.withholding.amount;
        ADD_FAILURE() << "no record of " << perNo.toStdString();
        return -1;
    }
};
QS_INSTANTIATE_BACKENDS(ProvidentWithholdingTest);

TEST_P(ProvidentWithholdingTest, FivePercentOfAHundredThousandAMonthWithholds9075)
{
    // 1,200,000 - 100,000 expenses - 60,000 personal - 10,500 social security
    // - 60,000 provident fund = 969,500, taxed 108,900 a year.
    addHolder("P1", 100000);
    addHolder("N1", 100000);
    addMember("P1", 5, {2025, 1, 1});
    // A declared amount is not counted beside the savings deducted.
    TaxAllowanceService(db()).save("P1", 2026, {{"personal", 60000}, {"provident", 100000}});
    const int january = createMonth(1);
    EXPECT_DOUBLE_EQ(withheld(january, "P1"), 9075.00);
    EXPECT_DOUBLE_EQ(withheld(january, "N1"), 10197.92);
    WithholdingService(db()).fillPeriod(january);
    EXPECT_DOUBLE_EQ(withheld(createMonth(2), "P1"), 9075.00);
}

// A member's savings of the year go through the caps a declared amount goes
// through: 10,000 as an allowance and the rest up to 15 % of the year's wages,
// and the retirement group's 500,000. 100,000 a month: 1,200,000 - 100,000
// expenses - 60,000 personal - 10,500 social security before the fund.
TEST_P(ProvidentWithholdingTest, AMembersSavingsGoThroughTheCapsOfADeclaredAmount)
{
    struct Case
    {
        const char *perNo;
        double rmf;
        double monthly;
    };
    const Case cases[] = {
        // 35,000 in January and 15,000 a month after: 200,000 counted as
        // 190,000, as a declared 200,000 is.
        {"PVD", 0, 6908.33},
        // 180,000 at 15 % with an RMF of 400,000: 500,000 together.
        {"RET", 400000, 2660.42},
    };
    for (const Case &c : cases) {
        addHolder(c.perNo, 100000);
        addMember(c.perNo, 15, {2025, 1, 1});
        TaxAllowanceService(db()).save(c.perNo, 2026, {{"personal", 60000}, {"rmf", c.rmf}});
    }
    const int january = createMonth(1);
    Sql(db(), "update process set provident_rate = 35, min_provident = 35000 where per_no = 'PVD'").exec();
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(withheld(january, c.perNo), c.monthly) << c.perNo;
}

TEST_P(ProvidentWithholdingTest, TheYearsSavingsFollowTheMembersSpells)
{
    PayRecord record;
    record.perNo = "P1";
    record.salary = 20000;
    record.salaryDateBeg = {2026, 6, 1};
    record.salaryDateEnd = {2026, 6, 30};
    record.minProvident = 600;
    PayRecord may = record;
    may.minProvident = 400;
    FundSettingsService::Member first{1, "P1", {}, {2026, 1, 1}, {2026, 8, 31}, 3, 3};
    FundSettingsService::Member second{2, "P1", {}, {2026, 11, 1}, {}, 10, 10};
    const ProvidentYear y = ProvidentYear::of(record, {may}, {first, second});
    EXPECT_DOUBLE_EQ(y.earlier, 400);
    EXPECT_DOUBLE_EQ(y.record, 600);
    EXPECT_DOUBLE_EQ(y.later, 2 * 600 + 2 * 2000); // July and August at 3 %, November and December at 10 %
    EXPECT_TRUE(y.member);
    PayRecord outsider = record;
    outsider.minProvident = 0;
    EXPECT_FALSE(ProvidentYear::of(outsider, {}, {}).member);
    EXPECT_DOUBLE_EQ(ProvidentYear::of(outsider, {}, {}).total(), 0);
}

TEST_P(ProvidentWithholdingTest, The50TawiShowsTheSavingsDeductedInTheYear)
{
    addHolder("P1", 20000);
    addMember("P1", 5, {2026, 1, 1});
    for (int month = 1; month <= 3; ++month)
        createMonth(month);
    const QList<Pnd1Service::Line> lines = Pnd1Service(db()).yearLines(2026);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].payee.perNo, "P1");
    EXPECT_DOUBLE_EQ(lines[0].providentFund, 3 * 1000);
    EXPECT_DOUBLE_EQ(lines[0].amount, 3 * 20000); // every month's record, on each backend
}
