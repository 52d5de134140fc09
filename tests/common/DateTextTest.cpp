#include "common/ThaiDateText.h"
#include "common/YearMonthText.h"

#include <gtest/gtest.h>

namespace {

TEST(ThaiDateText, WritesBuddhistEraDate)
{
    EXPECT_EQ(ThaiDateText(QDate(2011, 3, 5)), QStringLiteral("05/03/2554"));
    EXPECT_EQ(ThaiDateText(QDate(2010, 12, 31)), QStringLiteral("31/12/2553"));
    EXPECT_EQ(ThaiDateText(QDate(2024, 2, 29)), QStringLiteral("29/02/2567"));
}

TEST(ThaiDateText, NoDateKeepsTheColumnWidth)
{
    EXPECT_EQ(ThaiDateText(QDate()), QStringLiteral("  /  /    "));
    EXPECT_EQ(ThaiDateText(QDate(2011, 2, 30)), QStringLiteral("  /  /    "));
}

struct SpanCase
{
    QDate from;
    QDate to;
    const char *text;
};

void PrintTo(const SpanCase &c, std::ostream *os)
{
    *os << c.from.toString(Qt::ISODate).toStdString() << " to " << c.to.toString(Qt::ISODate).toStdString();
}

class YearMonthCases : public ::testing::TestWithParam<SpanCase>
{
};

TEST_P(YearMonthCases, CountsCompletedYearsAndMonths)
{
    EXPECT_EQ(YearMonthText(GetParam().from, GetParam().to), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Spans, YearMonthCases, ::testing::Values(
    SpanCase{QDate(1980, 5, 10), QDate(2011, 7, 20), "31 ป-2 ด"},
    SpanCase{QDate(2011, 7, 20), QDate(2011, 7, 20), "0 ป-0 ด"},
    SpanCase{QDate(2011, 7, 20), QDate(2011, 7, 19), "0 ป-0 ด"},
    SpanCase{QDate(2011, 7, 20), QDate(1980, 5, 10), "0 ป-0 ด"},
    // The same day of the month completes a month; the day before does not.
    SpanCase{QDate(2011, 5, 10), QDate(2011, 6, 10), "0 ป-1 ด"},
    SpanCase{QDate(2011, 5, 10), QDate(2011, 6, 9), "0 ป-0 ด"},
    SpanCase{QDate(2010, 5, 10), QDate(2011, 5, 9), "0 ป-11 ด"},
    SpanCase{QDate(2010, 5, 10), QDate(2011, 5, 10), "1 ป-0 ด"},
    SpanCase{QDate(2010, 12, 15), QDate(2011, 1, 14), "0 ป-0 ด"},
    // A month too short for the day is completed on its last day.
    SpanCase{QDate(2011, 1, 31), QDate(2011, 2, 28), "0 ป-1 ด"},
    SpanCase{QDate(2011, 1, 31), QDate(2011, 2, 27), "0 ป-0 ด"},
    SpanCase{QDate(2008, 2, 29), QDate(2009, 2, 28), "1 ป-0 ด"},
    SpanCase{QDate(1950, 1, 1), QDate(2024, 12, 31), "74 ป-11 ด"}));

TEST(YearMonthText, MissingDateGivesZero)
{
    EXPECT_EQ(YearMonthText(QDate(), QDate(2011, 7, 20)), QStringLiteral("0 ป-0 ด"));
    EXPECT_EQ(YearMonthText(QDate(1980, 5, 10), QDate()), QStringLiteral("0 ป-0 ด"));
}

} // namespace
