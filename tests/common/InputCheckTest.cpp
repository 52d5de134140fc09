#include "common/ExportField.h"
#include "common/PlainAmount.h"
#include "common/PlausibleYear.h"
#include "data/LikePattern.h"

#include <gtest/gtest.h>

TEST(PlainAmount, OnlyAPlainFiniteDecimalIsAnAmount)
{
    for (const char *bad : {"nan", "NaN", "inf", "-inf", "infinity", "1e300", "1e3", "12,5", "1,650", "", " 5",
                            "5 ", "+5", "1.", ".5", "0x10", "1000000000000", "abc"})
        EXPECT_FALSE(PlainAmount::read(QString::fromUtf8(bad))) << bad;
    const struct
    {
        const char *text;
        double value;
    } good[] = {{"1650", 1650}, {"15000.50", 15000.5}, {"-3", -3}, {"0", 0}, {"999999999999.99", 999999999999.99}};
    for (const auto &g : good) {
        ASSERT_TRUE(PlainAmount::read(QString::fromUtf8(g.text))) << g.text;
        EXPECT_EQ(*PlainAmount::read(QString::fromUtf8(g.text)), g.value) << g.text;
    }
    // A box keeps its grouping commas and its empty-is-zero, but not a
    // figure no amount can be.
    EXPECT_EQ(PlainAmount::typed("1,650.50"), std::optional<double>(1650.5));
    EXPECT_EQ(PlainAmount::typed(""), std::optional<double>(0));
    for (const char *bad : {"nan", "inf", "-inf", "1e300", "12,5"})
        EXPECT_FALSE(PlainAmount::typed(QString::fromUtf8(bad))) << bad;
}

TEST(PlausibleYear, BuddhistEraAndFarOffYearsAreRefusedByName)
{
    EXPECT_TRUE(PlausibleYear::refusal(2026).isEmpty());
    EXPECT_TRUE(PlausibleYear::refusal(1900).isEmpty());
    EXPECT_TRUE(PlausibleYear::refusal(2200).isEmpty());
    const QString be = PlausibleYear::refusal(2569);
    EXPECT_TRUE(be.contains("2569") && be.contains("พ.ศ.") && be.contains("2026")) << be.toStdString();
    for (int far : {1899, 2201, 2400, 1, 0})
        EXPECT_TRUE(PlausibleYear::refusal(far).contains(QString::number(far))) << far;
}

TEST(ExportField, LineBreaksAndFormulaLeadsAreFound)
{
    EXPECT_TRUE(ExportField::hasLineBreak("สมชาย\rใจดี"));
    EXPECT_TRUE(ExportField::hasLineBreak("สมชาย\n"));
    EXPECT_FALSE(ExportField::hasLineBreak("สมชาย ใจดี"));
    for (const char *lead : {"=1+1", "+66", "-5", "@SUM(A1)"})
        EXPECT_FALSE(ExportField::formulaLead(QString::fromUtf8(lead)).isNull()) << lead;
    for (const char *plain : {"", "สมชาย", "1234567890", "a=b"})
        EXPECT_TRUE(ExportField::formulaLead(QString::fromUtf8(plain)).isNull()) << plain;
}

TEST(LikePattern, WildcardsOfTheSearchTextAreEscaped)
{
    EXPECT_EQ(LikePattern::startingWith("50%_off\\"), QString("50\\%\\_off\\\\%"));
    EXPECT_EQ(LikePattern::containing("a_b"), QString("%a\\_b%"));
    EXPECT_EQ(LikePattern::startingWith("สม"), QString("สม%"));
}
