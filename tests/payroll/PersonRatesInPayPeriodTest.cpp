// The per-unit amounts saved on the shift and pay configuration screen are
// what the next pay record of the employee starts with; records made before
// keep the amounts they were made with.
#include "PayrollFixture.h"

#include "payroll/PayPeriodService.h"
#include "personnel/PersonCfgService.h"

#include <QDate>

class PersonRatesInPayPeriodTest : public PayrollFixture
{
};
QS_INSTANTIATE_BACKENDS(PersonRatesInPayPeriodTest);

TEST_P(PersonRatesInPayPeriodTest, TheNextPayRecordTakesTheNewRatesAndOlderOnesKeepTheirs)
{
    addHolder("001", 15000);
    const PayPeriodService periods(db());
    const int before = periods.createWithEmployee(QDate(2026, 11, 1), QDate(2026, 11, 30), "001");

    const int perId = scalar(db(), "select per_id from person where per_no = '001'").toInt();
    PersonCfgService(db()).save(perId, {5, 10, 20, 1, 2, 3, 62.5, 93.75, 125, 150, 200, 250.25});
    const int after = periods.createWithEmployee(QDate(2026, 12, 1), QDate(2026, 12, 31), "001");

    const PayRecord fresh = periods.records(after).value(0);
    EXPECT_EQ(fresh.minLate, 5);
    EXPECT_EQ(fresh.minLeave, 10);
    EXPECT_EQ(fresh.minLost, 20);
    EXPECT_EQ(fresh.minLEtc1, 1);
    EXPECT_EQ(fresh.minLEtc3, 3);
    const std::array<double, 6> ot = {62.5, 93.75, 125, 150, 200, 250.25};
    EXPECT_EQ(fresh.ot, ot);

    const PayRecord old = periods.records(before).value(0);
    EXPECT_EQ(old.minLate, 0);
    EXPECT_EQ(old.ot[0], 0);
}
