#include "common/MoneyFormat.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

using MoneyFormat::money;
using MoneyFormat::parseDecimal;
using MoneyFormat::plainDecimal;
using MoneyFormat::twoDecimals;

TEST(MoneyFormat, GroupsThousandsWithTwoDecimals)
{
    EXPECT_EQ(money(0), QStringLiteral("0.00"));
    EXPECT_EQ(money(5), QStringLiteral("5.00"));
    EXPECT_EQ(money(999.5), QStringLiteral("999.50"));
    EXPECT_EQ(money(1000), QStringLiteral("1,000.00"));
    EXPECT_EQ(money(1234567.891), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(money(123456789.5), QStringLiteral("123,456,789.50"));
    EXPECT_EQ(money(1234567890.12), QStringLiteral("1,234,567,890.12"));
    EXPECT_EQ(money(-1234.5), QStringLiteral("-1,234.50"));
    EXPECT_EQ(money(-0.07), QStringLiteral("-0.07"));
}

TEST(MoneyFormat, RoundsHalfAwayFromZeroWithoutBinaryNoise)
{
    EXPECT_EQ(money(1.005), QStringLiteral("1.01"));   // stored as 1.00499999999999989...
    EXPECT_EQ(money(0.125), QStringLiteral("0.13"));
    EXPECT_EQ(money(-0.125), QStringLiteral("-0.13"));
    EXPECT_EQ(money(999.995), QStringLiteral("1,000.00"));
    EXPECT_EQ(money(0.1 + 0.2), QStringLiteral("0.30"));
    EXPECT_EQ(money(16123.444999999998), QStringLiteral("16,123.45"));
    EXPECT_EQ(money(1.004), QStringLiteral("1.00"));
}

TEST(MoneyFormat, AmountRoundingToZeroHasNoSign)
{
    EXPECT_EQ(money(-0.004), QStringLiteral("0.00"));
    EXPECT_EQ(money(-0.0), QStringLiteral("0.00"));
    EXPECT_EQ(twoDecimals(-0.004), QStringLiteral("0.00"));
}

TEST(MoneyFormat, IgnoresTheSystemLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    const QString text = money(1234.5);
    const QString plain = plainDecimal(1234.5);
    const std::optional<double> read = parseDecimal(QStringLiteral("1,234.50"));
    QLocale::setDefault(saved);
    EXPECT_EQ(text, QStringLiteral("1,234.50"));
    EXPECT_EQ(plain, QStringLiteral("1234.5"));
    EXPECT_EQ(read, 1234.5);
}

TEST(MoneyFormat, TwoDecimalsHasNoGrouping)
{
    EXPECT_EQ(twoDecimals(1234567.891), QStringLiteral("1234567.89"));
    EXPECT_EQ(twoDecimals(0.5), QStringLiteral("0.50"));
    EXPECT_EQ(twoDecimals(-12.345), QStringLiteral("-12.35"));
}

TEST(MoneyFormat, PlainDecimalIsShortWithoutExponent)
{
    EXPECT_EQ(plainDecimal(19250), QStringLiteral("19250"));
    EXPECT_EQ(plainDecimal(16123.45), QStringLiteral("16123.45"));
    EXPECT_EQ(plainDecimal(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(plainDecimal(0), QStringLiteral("0"));
    EXPECT_EQ(plainDecimal(-0.0), QStringLiteral("0"));
    EXPECT_EQ(plainDecimal(-2.5), QStringLiteral("-2.5"));
    EXPECT_EQ(plainDecimal(15000.0 / 30 / 480), QStringLiteral("1.04166666666667"));
    EXPECT_EQ(plainDecimal(0.000125), QStringLiteral("0.000125"));
    EXPECT_EQ(plainDecimal(1e20), QStringLiteral("100000000000000000000"));
    EXPECT_EQ(plainDecimal(1234567890123456789.0), QStringLiteral("1234567890123460000"));
}

TEST(MoneyFormat, ParsesTypedNumbers)
{
    EXPECT_EQ(parseDecimal(QStringLiteral("1,234.50")), 1234.5);
    EXPECT_EQ(parseDecimal(QStringLiteral("  1234.5 ")), 1234.5);
    EXPECT_EQ(parseDecimal(QStringLiteral("1,234,567")), 1234567.0);
    EXPECT_EQ(parseDecimal(QStringLiteral("-12")), -12.0);
    EXPECT_EQ(parseDecimal(QStringLiteral("+.5")), 0.5);
    EXPECT_EQ(parseDecimal(QStringLiteral("7.")), 7.0);
    EXPECT_EQ(parseDecimal(QStringLiteral("1.5e3")), 1500.0);
}

TEST(MoneyFormat, EmptyBoxReadsAsZero)
{
    EXPECT_EQ(parseDecimal(QString()), 0.0);
    EXPECT_EQ(parseDecimal(QStringLiteral("   ")), 0.0);
}

TEST(MoneyFormat, RefusesTextThatIsNotANumber)
{
    for (const char *text : {"abc", "12a", "1.2.3", "1,23", "12,34.5", ",123", "1 000", "-", ".", "e5",
                             "nan", "inf", "1e999", "๑๒"}) {
        EXPECT_EQ(parseDecimal(QString::fromUtf8(text)), std::nullopt) << text;
    }
}

TEST(MoneyFormat, NonFiniteValuesAreNotDressedAsMoney)
{
    EXPECT_EQ(money(std::numeric_limits<double>::infinity()), QStringLiteral("inf"));
    EXPECT_EQ(money(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("nan"));
}

} // namespace

namespace {

struct RoundingCase
{
    const char *name;
    double amount;
    double satang;
    double baht;
};

TEST(MoneyFormat, RoundsStoredAmountsLikeTheirTexts)
{
    const RoundingCase cases[] = {
        {"whole", 19250, 19250, 19250},
        {"binary noise", 16123.450000000001, 16123.45, 16123},
        {"sum with noise", 0.1 + 0.2, 0.3, 0},
        {"half satang stored below", 1.005, 1.01, 1},
        {"half satang", 0.125, 0.13, 0},
        {"negative half satang", -0.125, -0.13, 0},
        {"half baht", 82.5, 82.5, 83},
        {"below half baht", 82.49, 82.49, 82},
        {"negative half baht", -0.5, -0.5, -1},
        {"carry", 999.995, 1000, 1000},
        {"tiny negative", -0.004, 0, 0},
    };
    for (const RoundingCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MoneyFormat::roundedToSatang(c.amount), c.satang);
        EXPECT_EQ(MoneyFormat::roundedToBaht(c.amount), c.baht);
        EXPECT_EQ(MoneyFormat::twoDecimals(MoneyFormat::roundedToSatang(c.amount)), MoneyFormat::twoDecimals(c.amount));
    }
    EXPECT_FALSE(std::signbit(MoneyFormat::roundedToSatang(-0.004)));
}

}
