// The per-unit amounts saved on the shift and pay configuration screen are
// rates: attendance into pay multiplies the counted units by them. A pay
// record made one by one does not take them as amounts, so a record with no
// attendance behind it charges nothing and pays no overtime, before the
// rates were saved and after.
#include "PayrollFixture.h"

#include "payroll/PayPeriodService.h"
#include "personnel/PersonCfgService.h"

#include <QDate>

class PersonRatesInPayPeriodTest : public PayrollFixture
{
};
QS_INSTANTIATE_BACKENDS(PersonRatesInPayPeriodTest);

TEST_P(PersonRatesInPayPeriodTest, ARecordMadeOneByOneTakesNoRateAsAnAmount)
{
    addHolder("001", 15000);
    const PayPeriodService periods(db());
    const int before = periods.createWithEmployee(QDate(2026, 11, 1), QDate(2026, 11, 30), "001");

    const int perId = scalar(db(), "select per_id from person where per_no = '001'").toInt();
    PersonCfgService(db()).save(perId, {5, 10, 20, 1, 2, 3, 62.5, 93.75, 125, 150, 200, 250.25});
    EXPECT_EQ(scalar(db(), "select cfg_ot2 from person where per_no = '001'").toDouble(), 93.75);
    const int after = periods.createWithEmployee(QDate(2026, 12, 1), QDate(2026, 12, 31), "001");

    for (int workId : {before, after}) {
        const PayRecord r = periods.records(workId).value(0);
        SCOPED_TRACE(workId);
        EXPECT_EQ(r.minLate, 0);
        EXPECT_EQ(r.minLeave, 0);
        EXPECT_EQ(r.minLost, 0);
        EXPECT_EQ(r.minLEtc1, 0);
        EXPECT_EQ(r.minLEtc3, 0);
        EXPECT_EQ(r.ot, (std::array<double, 6>{}));
        EXPECT_EQ(r.grandTotal, r.aftPublic);
    }
}
