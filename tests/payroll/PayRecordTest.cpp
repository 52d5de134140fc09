/*
 * Checks the pay arithmetic without a database: how a record's amounts become its sums, total and
 * net, and how a salary and a period's end date give the pay left after the social security
 * contribution. The two larger tests walk tables of cases, with a trace that names the failing
 * one. A record is filled field by field and then needs computeTotals(), since assigning a field
 * updates no sum. The two halves meet in aftPublic, the pay after the contribution, from which a
 * record's total starts.
 */
#include "payroll/PayRecord.h"
#include "payroll/SocialSecurityRule.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One row of figures: fill sets the inputs on a fresh record, and the five doubles are what
// computeTotals() has to make of them. Fields that fill leaves alone have to count as zero.
struct TotalsCase
{
    const char *name;
    std::function<void(PayRecord &)> fill;
    double sumPiece, sumPlus, sumMin, total, grandTotal;
};

// The one rule for a record's totals, with the figures the pay table, the
// slips and the payroll list show.
TEST(PayRecord, TotalsRule)
{
    const TotalsCase cases[] = {
        {"overtime, lateness, allowance and tax",
         [](PayRecord &r) { r.aftPublic = 19250, r.ot[0] = 500, r.minLate = 100, r.forPosi = 1000, r.sumTax = 50; },
         0, 1500, 100, 20650, 20600},
        {"piece work and commission count in the total, not in the additions",
         [](PayRecord &r) { r.perPiece = 12.5, r.qtyPiece = 100, r.commission = 300; },
         1250, 0, 0, 1550, 1550},
        {"allowances 1000 + 500 with min_etc1 200",
         [](PayRecord &r) { r.aftPublic = 7600, r.forPosi = 1000, r.forHouse = 500, r.minEtc1 = 200; },
         0, 1500, 200, 8900, 8900},
        {"all eleven deductions",
         [](PayRecord &r) {
             r.aftPublic = 20000;
             // The same 10 in eleven fields gives 110, so a deduction left out of the sum shows as
             // a shortfall of 10.
             for (double *d : {&r.minLate, &r.minLeave, &r.minLost, &r.minLEtc1, &r.minLEtc2, &r.minLEtc3,
                               &r.minSocial, &r.minTax91, &r.minEtc1, &r.minEtc2, &r.minEtc3})
                 *d = 10;
         },
         0, 0, 110, 19890, 19890},
        {"all six overtime kinds and seven allowances",
         [](PayRecord &r) {
             // Overtime of 1 to 6 gives 21 and the allowances of 10 to 70 give 280, together 301.
             r.ot = {1, 2, 3, 4, 5, 6};
             r.forPosi = 10, r.forEdu = 20, r.forHouse = 30, r.forTransport = 40, r.forCommunication = 50;
             r.forEtc1 = 60, r.forEtc2 = 70;
         },
         0, 301, 0, 301, 301},
        {"for_etc3 counts nowhere", [](PayRecord &r) { r.aftPublic = 1000, r.forEtc3 = 900; }, 0, 0, 0, 1000, 1000},
        {"binary noise is rounded away",
         [](PayRecord &r) { r.aftPublic = 16123.450000000001, r.forPosi = 0.1, r.forEdu = 0.2, r.minLate = 0.005; },
         0, 0.3, 0.01, 16123.74, 16123.74},
        {"a net below zero stays negative",
         [](PayRecord &r) { r.aftPublic = 100, r.minLost = 250.5; }, 0, 0, 250.5, -150.5, -150.5},
    };
    for (const TotalsCase &c : cases) {
        SCOPED_TRACE(c.name);
        PayRecord r;
        c.fill(r);
        r.computeTotals();
        // These compare exactly, without a tolerance, so the results must be rounded to the very
        // double the literal stands for.
        EXPECT_EQ(r.sumPiece, c.sumPiece);
        EXPECT_EQ(r.sumPlus, c.sumPlus);
        EXPECT_EQ(r.sumMin, c.sumMin);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.grandTotal, c.grandTotal);
        // A record computed again unchanged keeps its figures.
        PayRecord again = r;
        // This holds only if the sums are built afresh from the inputs; adding to the stored sums
        // would count amounts twice.
        again.computeTotals();
        EXPECT_EQ(again.grandTotal, r.grandTotal);
    }
}

TEST(PayRecord, FiguresOfTheListsAndSlips)
{
    PayRecord r;
    r.salary = 20000, r.aftPublic = 19250, r.ot = {100, 200, 0, 0, 0, 50};
    r.forPosi = 1000, r.forEtc3 = 400, r.minLEtc1 = 5, r.minEtc3 = 7, r.perPiece = 2, r.qtyPiece = 10;
    r.commission = 30;
    r.computeTotals();
    // The contribution is the gap between salary and aftPublic, 20000 - 19250.
    EXPECT_EQ(r.socialSecurity(), 750);
    EXPECT_EQ(r.overtime(), 350);
    EXPECT_EQ(r.allowances(), 1000);
    EXPECT_EQ(r.otherDeductions(), 12);
    EXPECT_EQ(r.slipAdditions(), 350 + 20 + 30 + 1000);
    // The slip's own arithmetic has to arrive at the stored net: 19250 + 1400 - 12 - 0 = 20638.
    // The 400 in forEtc3 is on neither side.
    EXPECT_EQ(r.aftPublic + r.slipAdditions() - r.deductions() - r.sumTax, r.grandTotal);
}

struct ContributionCase
{
    const char *name;
    double percentage;
    QDate periodEnd;
    double salary;
    double afterContribution;
};

TEST(SocialSecurityRule, ContributionOverDatesAndSalaries)
{
    // Several dates sit on the edge of a band, such as the last day of 2025 and the first of 2029,
    // so a comparison off by one day picks the wrong ceiling.
    const QDate y2025(2025, 12, 31), y2026(2026, 1, 31), y2029(2029, 1, 1), y2031(2031, 12, 31),
        y2032(2032, 6, 30);
    const ContributionCase cases[] = {
        {"before 2026 above the ceiling", 5, y2025, 20000, 19250},
        {"before 2026 at the ceiling", 5, y2025, 15000, 14250},
        {"before 2026 below the ceiling", 5, y2025, 8000, 7600},
        {"below the floor takes the floor", 5, y2025, 1000, 1000 - 83},
        {"at the floor, half a baht up", 5, y2025, 1650, 1650 - 83},
        {"just below half a baht", 5, y2025, 14989, 14989 - 749},
        {"a salary of 0 gives none", 5, y2025, 0, 0},
        {"2026 above the ceiling", 5, y2026, 20000, 19125},
        {"2026 at the ceiling", 5, y2026, 17500, 16625},
        {"2026 just above the old ceiling, half a baht up", 5, y2026, 15010, 15010 - 751},
        {"2029 on its first day", 5, y2029, 25000, 24000},
        {"2031 still 20000", 5, y2031, 25000, 24000},
        {"2032", 5, y2032, 30000, 28850},
        {"percentage 3 at the 2026 ceiling", 3, y2026, 20000, 19475},
        {"percentage 3 at the floor, 49.5 up", 3, y2026, 1000, 950},
        {"percentage 3 rounds 449.7 up", 3, y2025, 14990, 14540},
        {"percentage 0 gives none", 0, y2026, 20000, 20000},
        {"a period before the first band takes the first", 5, QDate(1980, 1, 31), 20000, 19250},
    };
    for (const ContributionCase &c : cases) {
        SCOPED_TRACE(c.name);
        const SocialSecurityRule rule(c.percentage, SocialSecurityBase::legalBands());
        // The base is the salary held between 1650 and the ceiling of the date's band; the
        // percentage of it is rounded to whole baht, halves up, and taken from the full salary.
        // For 30000 in 2032 the base is 23000, 5 % is 1150, and 28850 remains. A salary of 0 is
        // not raised to the floor.
        EXPECT_EQ(rule.afterContribution(c.salary, c.periodEnd), c.afterContribution);
    }
}

TEST(SocialSecurityRule, AnEmptyTableLacksBandsOnlyWhenThereIsAPercentage)
{
    EXPECT_TRUE(SocialSecurityRule(5, {}).lacksBands());
    EXPECT_FALSE(SocialSecurityRule(0, {}).lacksBands());
    // Without bands the contribution is 0 rather than an error; lacksBands() is what tells this
    // apart from a percentage of 0.
    EXPECT_EQ(SocialSecurityRule(5, {}).contribution(20000, QDate(2026, 1, 31)), 0);
}

}
