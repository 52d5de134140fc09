#include "BackendTest.h"

#include "attendance/ClockStationService.h"
#include "common/PasswordHash.h"
#include "data/Sql.h"

// Guessing an employee's clock-in password is slow: after five wrong ones in
// a row the next check waits, at every station; a right one after the wait
// clears the count.
class ClockStationThrottleTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        Sql q(db(), "insert into person (per_no, per_name, per_pass) values ('001', 'สมชาย', :pp)");
        q.bind("pp", PasswordHash::hash("1234")).exec();
    }
};
QS_INSTANTIATE_BACKENDS(ClockStationThrottleTest);

TEST_P(ClockStationThrottleTest, FiveWrongPasswordsMakeEveryStationWait)
{
    const ClockStationService here(db());
    const auto otherDb = folder->open("d_station2");
    const ClockStationService there(*otherDb);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(here.checkPassword("001", "0000").waitSeconds, 0) << i;
    EXPECT_EQ(there.checkPassword("001", "0000").waitSeconds, 30);
    const ClockStationService::PasswordCheck waiting = here.checkPassword("001", "1234");
    EXPECT_FALSE(waiting.matches);
    EXPECT_GT(waiting.waitSeconds, 25);
    EXPECT_FALSE(there.checkPassword("001", "1234").matches);

    Sql(db(), "update login_fail set wait_until = '2000-01-01T00:00:00.000Z'").exec();
    EXPECT_TRUE(there.checkPassword("001", "1234").matches);
    EXPECT_EQ(scalar(db(), "select count(*) from login_fail"), "0");
}
