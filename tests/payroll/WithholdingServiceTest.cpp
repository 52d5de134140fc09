#include "PayrollFixture.h"

#include "common/MoneyFormat.h"
#include "data/DbError.h"
#include "payroll/PayPeriodService.h"
#include "payroll/TaxAllowanceService.h"
#include "payroll/WithholdingService.h"

#include <QDate>

namespace {

QDate monthEnd(int month)
{
    const QDate first(2026, month, 1);
    return first.addDays(first.daysInMonth() - 1);
}

}

// A firm paid monthly through 2026, each month's period created and its
// withholding filled before the next one, as an office does it.
class WithholdingServiceTest : public PayrollFixture
{
protected:
    void SetUp() override
    {
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        service = std::make_unique<WithholdingService>(db());
    }

    int createMonth(int month)
    {
        return PayPeriodService(db()).createForAll(QDate(2026, month, 1), monthEnd(month))->workId;
    }

    // The sum_tax of every employee for each month, filling month by month.
    QHash<QString, QList<double>> payYear(const std::function<void(int month, int workId)> &beforeFill = {})
    {
        QHash<QString, QList<double>> taxes;
        for (int month = 1; month <= 12; ++month) {
            const int workId = createMonth(month);
            if (beforeFill)
                beforeFill(month, workId);
            service->fillPeriod(workId);
            for (const PayRecord &r : PayPeriodService(db()).records(workId)) {
                taxes[r.perNo] << r.sumTax;
                EXPECT_DOUBLE_EQ(r.grandTotal, MoneyFormat::roundedToSatang(r.total - r.sumTax)) << r.perNo.toStdString();
            }
        }
        return taxes;
    }

    std::unique_ptr<WithholdingService> service;
};
QS_INSTANTIATE_BACKENDS(WithholdingServiceTest);

TEST_P(WithholdingServiceTest, MonthlyWithholdingOfTheYear)
{
    struct Case
    {
        const char *perNo;
        double salary;
        double monthly;  // January to November
        double december; // the remainder
    };
    const Case cases[] = {
        {"A15000", 15000, 0.00, 0.00},         {"A26708", 26708, 0.00, 0.00},
        {"A26709", 26709, 0.03, 0.07},         {"A30000", 30000, 164.58, 164.62},
        {"A50000", 50000, 1704.17, 1704.13},   {"A80000", 80000, 6075.00, 6075.00},
        {"A100000", 100000, 10197.92, 10197.88}, {"A200000", 200000, 36154.17, 36154.13},
    };
    for (const Case &c : cases)
        addHolder(c.perNo, c.salary);
    const auto taxes = payYear();
    for (const Case &c : cases) {
        const QList<double> year = taxes.value(c.perNo);
        ASSERT_EQ(year.size(), 12) << c.perNo;
        for (int month = 0; month < 11; ++month)
            EXPECT_DOUBLE_EQ(year[month], c.monthly) << c.perNo << " month " << month + 1;
        EXPECT_DOUBLE_EQ(year[11], c.december) << c.perNo << " December";
    }
}

TEST_P(WithholdingServiceTest, DeclaredAllowancesCountWithinTheirCaps)
{
    struct Case
    {
        const char *perNo;
        double lifeInsurance;
        double monthly;
    };
    // 50,000 a month: 600,000 - 100,000 expenses - 60,000 personal - 10,500
    // social security = 429,500 before the insurance.
    const Case cases[] = {
        {"NONE", 0, 1704.17},
        {"LIFE40", 40000, 1370.83},   // 389,500: 7,500 + 8,950 = 16,450 a year
        {"LIFE150", 150000, 870.83},  // counted at the cap of 100,000: 329,500 gives 10,450
    };
    for (const Case &c : cases) {
        addHolder(c.perNo, 50000);
        if (c.lifeInsurance > 0)
            TaxAllowanceService(db()).save(c.perNo, 2026, {{"personal", 60000}, {"life_ins", c.lifeInsurance}});
    }
    const int workId = createMonth(1);
    for (const auto &computed : service->computePeriod(workId)) {
        for (const Case &c : cases)
            if (computed.perNo == c.perNo) {
                EXPECT_DOUBLE_EQ(computed.withholding.amount, c.monthly) << c.perNo;
            }
    }
    const auto lines = TaxAllowanceService(db()).lines("LIFE150", 2026);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].kind.code, QString("personal"));
    EXPECT_DOUBLE_EQ(TaxAllowanceService::total(lines), 160000);
}

TEST_P(WithholdingServiceTest, AHandTypedFigureIsKeptMarkedAndCountsAsWithheld)
{
    addHolder("T1", 30000);
    const auto taxes = payYear([this](int month, int workId) {
        if (month != 1)
            return;
        Sql q(db(), "update process set sum_tax = 500 where work_id = :pw");
        q.bind("pw", workId).exec();
    });
    const QList<double> year = taxes.value("T1");
    ASSERT_EQ(year.size(), 12);
    EXPECT_DOUBLE_EQ(year[0], 500);
    EXPECT_DOUBLE_EQ(year[1], 134.09); // (1,975 - 500) / 11
    EXPECT_EQ(scalar(db(), "select hand_typed from process_tax where process_id = "
                           "(select min(process_id) from process)"),
              QString("1"));
    double sum = 0;
    for (double t : year)
        sum += t;
    EXPECT_NEAR(sum, 1975, 0.001); // the year's tax, no more, no less
}

TEST_P(WithholdingServiceTest, TheExplanationAndAReleasedFigure)
{
    addHolder("E1", 30000);
    const int workId = createMonth(1);
    Sql q(db(), "update process set sum_tax = 10 where work_id = :pw");
    q.bind("pw", workId).exec();
    const int processId = scalar(db(), "select process_id from process").toInt();
    const auto computed = service->compute(processId);
    EXPECT_TRUE(computed.handTyped);
    EXPECT_DOUBLE_EQ(computed.withholding.amount, 164.58);
    const QStringList lines = computed.withholding.explanation();
    EXPECT_TRUE(lines.contains(QStringLiteral("เงินได้ทั้งปี (ประมาณ) : 360,000.00"))) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("หักเงินสมทบประกันสังคมทั้งปี : 10,500.00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("ภาษีทั้งปี : 1,975.00")));

    EXPECT_EQ(service->fillPeriod(workId).kept, 1);
    service->releaseTyped(processId);
    const auto filled = service->fillPeriod(workId);
    EXPECT_EQ(filled.filled, 1);
    EXPECT_DOUBLE_EQ(scalar(db(), "select sum_tax from process").toDouble(), 164.58);
    EXPECT_THROW(service->computePeriod(999), InputError);
}

TEST_P(WithholdingServiceTest, AMarkDoesNotPassToARecordThatTakesADeletedRecordsNumber)
{
    addHolder("R1", 30000);
    const int workId = createMonth(1);
    service->fillPeriod(workId);
    const int processId = scalar(db(), "select process_id from process").toInt();
    // As if the record were deleted and another period's record took its number.
    Sql(db(), "update process_tax set work_id = 99").exec();
    Sql q(db(), "update process set sum_tax = 0 where process_id = :pid");
    q.bind("pid", processId).exec();
    const auto computed = service->compute(processId);
    EXPECT_FALSE(computed.handTyped);
    EXPECT_EQ(service->fillPeriod(workId).filled, 1);
    EXPECT_DOUBLE_EQ(scalar(db(), "select sum_tax from process").toDouble(), 164.58);
}
