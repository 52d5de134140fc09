#include "common/TypedTime.h"

#include <gtest/gtest.h>

namespace {

struct TimeCase
{
    const char *typed;
    QTime time;
};

void PrintTo(const TimeCase &c, std::ostream *os)
{
    *os << '"' << c.typed << '"';
}

class TypedTimeCases : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(TypedTimeCases, ReadsTypedTime)
{
    EXPECT_EQ(TypedTime::read(QString::fromUtf8(GetParam().typed)), GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Forms, TypedTimeCases, ::testing::Values(
    TimeCase{"8.31", QTime(8, 31)},
    TimeCase{"8:31", QTime(8, 31)},
    TimeCase{"9", QTime(9, 0)},
    TimeCase{"17:30", QTime(17, 30)},
    TimeCase{"08:00:00", QTime(8, 0, 0)},
    TimeCase{"16.59.59", QTime(16, 59, 59)},
    TimeCase{"8.5", QTime(8, 5)},
    TimeCase{" 7.45 ", QTime(7, 45)},
    TimeCase{"0", QTime(0, 0)},
    TimeCase{"23:59:59", QTime(23, 59, 59)}));

TEST(TypedTime, RefusesTextThatIsNotATime)
{
    for (const char *text : {"", "  ", "25.00", "24", "8.61", "8:30:60", "abc", "8.", ".30", "8..30",
                             "8:30:00:00", "123", "8.300", "-8", "๘.๓๐", "8 30"}) {
        EXPECT_EQ(TypedTime::read(QString::fromUtf8(text)), std::nullopt) << text;
    }
}

TEST(TypedTime, BoxShowsPointsAsColons)
{
    EXPECT_EQ(TypedTime::boxText(QStringLiteral("8.31")), QStringLiteral("8:31"));
    EXPECT_EQ(TypedTime::boxText(QStringLiteral("17:30")), QStringLiteral("17:30"));
}

TEST(TypedTime, TimeTextHasHoursMinutesSeconds)
{
    EXPECT_EQ(TypedTime::timeText(QTime(8, 31)), QStringLiteral("08:31:00"));
    EXPECT_EQ(TypedTime::timeText(QTime(0, 0)), QStringLiteral("00:00:00"));
    EXPECT_EQ(TypedTime::timeText(QTime(0, 15, 1)), QStringLiteral("00:15:01"));
    EXPECT_EQ(TypedTime::timeText(QTime()), QString());
}

} // namespace
