#include "PayrollFixture.h"

#include "common/ScriptedPrompt.h"
#include "payroll/screens/PeriodSelector.h"
#include "payroll/screens/PeriodSummaryScreen.h"
#include "common/Shared.h"
#include "ui/GridView.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

const QDate kLastDay(2026, 12, 31);

class PeriodSummaryTest : public PayrollFixture
{
protected:
    void SetUp() override
    {
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        shared.gDataPath = folder->path() + '/';
        // 20000 less the 750 actually deducted; min_social (a position's
        // other fixed deduction) is 0 and must not be what the list shows.
        addRecord("001", "0", {{"salary", 20000}, {"aft_public", 19250}, {"ot_1", 300}, {"ot_3", 150}});
        addRecord("002", "1", {{"salary", 10000}, {"aft_public", 9500}, {"ot_2", 99}});
    }
    void addRecord(const QString &perNo, const QString &round, QVariantMap values)
    {
        values.insert("work_id", 1);
        values.insert("per_no", perNo);
        values.insert("per_name", "พนักงาน " + perNo);
        values.insert("salary_round", round);
        values.insert("salary_date_end", kLastDay);
        values.insert("min_social", 0);
        insert("process", values);
    }
    // Opens the screen, shows the period of the round and previews the list.
    PageModel printed(PeriodSummary::Kind kind, const QDate &lastDay, int round, QStringList *grid = nullptr)
    {
        PeriodSummaryScreen screen(shared, kind);
        PageModel pages;
        screen.setPreview([&](const PageModel &p) { pages = p; });
        screen.activate();
        screen.selector()->lastDayBox()->setDate(lastDay);
        screen.selector()->roundGroup()->button(round)->click();
        screen.selector()->showButton()->click();
        if (grid)
            for (int r = 0; r < screen.grid()->model()->rowCount(); ++r)
                for (int c = 0; c < screen.grid()->model()->columnCount(); ++c)
                    *grid << GridView::text(screen.grid(), r, c);
        screen.findChild<QPushButton *>("print")->click();
        return pages;
    }

    Shared shared;
    ScopedScriptedPrompt prompt;
};

TEST_P(PeriodSummaryTest, SocialSecurityListShowsTheDeductedContributionTwice)
{
    QStringList grid;
    const PageModel pages = printed(PeriodSummary::Kind::SocialSecurity, kLastDay, 0, &grid);
    EXPECT_EQ(grid, QStringList({"001", "พนักงาน 001", "750.00", "750.00", "1,500.00"}));
    const QStringList texts = pages.texts(0);
    EXPECT_TRUE(texts.contains("รายงานการโอนเงินประกันสังคม"));
    const qsizetype row = texts.indexOf("001");
    ASSERT_GE(row, 0);
    EXPECT_EQ(texts.mid(row - 1, 6), QStringList({"1", "001", "พนักงาน 001", "750.00", "750.00", "1,500.00"}));
    const qsizetype total = texts.indexOf("รวมเป็นเงินทั้งสิ้น");
    ASSERT_GE(total, 0);
    EXPECT_EQ(texts.mid(total, 5), QStringList({"รวมเป็นเงินทั้งสิ้น", "1,500.00", "จำนวน", "1", "รายการ"}));
    EXPECT_TRUE(prompt.isEmpty());
}

TEST_P(PeriodSummaryTest, OvertimeListSumsTheSixKinds)
{
    QStringList grid;
    const PageModel pages = printed(PeriodSummary::Kind::Overtime, kLastDay, 0, &grid);
    EXPECT_EQ(grid.mid(0, 2), QStringList({"001", "พนักงาน 001"}));
    EXPECT_EQ(grid.last(), "450.00");
    const QStringList texts = pages.texts(0);
    EXPECT_EQ(texts.count("450.00"), 2) << pages.dump().toStdString(); // the line and the total
    EXPECT_FALSE(texts.contains("002"));
}

TEST_P(PeriodSummaryTest, ListsOnlyTheChosenRoundAndAnEmptyChoiceGivesAZeroTotal)
{
    const struct
    {
        const char *name;
        QDate lastDay;
        int round;
        QStringList employees;
        QString total;
    } cases[] = {
        {"round 1", kLastDay, 1, {"002"}, "1,000.00"},
        {"round 0", kLastDay, 0, {"001"}, "1,500.00"},
        {"no rows", kLastDay.addDays(-1), 0, {}, "0.00"},
    };
    for (const auto &c : cases) {
        const QStringList texts = printed(PeriodSummary::Kind::SocialSecurity, c.lastDay, c.round).texts(0);
        for (const char *perNo : {"001", "002"})
            EXPECT_EQ(texts.contains(perNo), c.employees.contains(perNo)) << c.name << " " << perNo;
        const qsizetype total = texts.indexOf("รวมเป็นเงินทั้งสิ้น");
        ASSERT_GE(total, 0) << c.name;
        EXPECT_EQ(texts.value(total + 1), c.total) << c.name;
    }
}

QS_INSTANTIATE_BACKENDS(PeriodSummaryTest);

}
