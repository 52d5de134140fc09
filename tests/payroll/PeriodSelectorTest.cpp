#include "PayrollFixture.h"

#include "common/ScriptedPrompt.h"
#include "payroll/PeriodByLastDay.h"
#include "payroll/PeriodSelector.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class PeriodSelectorTest : public PayrollFixture
{
protected:
    void SetUp() override
    {
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        // Two periods end on 31/12 in round 0 and are listed together; one
        // in round 1 and one ending a day earlier are not.
        addRecord(1, "003", "0", QDate(2026, 12, 31));
        addRecord(2, "001", "0", QDate(2026, 12, 31));
        addRecord(3, "002", "1", QDate(2026, 12, 31));
        addRecord(4, "004", "0", QDate(2026, 12, 30));
    }
    void addRecord(int workId, const QString &perNo, const QString &round, const QDate &lastDay)
    {
        insert("process", {{"work_id", workId}, {"per_no", perNo}, {"per_name", "พนักงาน " + perNo},
                           {"salary_round", round}, {"salary_date_beg", lastDay.addDays(-27)},
                           {"salary_date_end", lastDay}, {"grandtotal", 1000.0 * workId}});
    }
    static QStringList employees(const QList<PayRecord> &rows)
    {
        QStringList perNos;
        for (const PayRecord &r : rows)
            perNos << r.perNo;
        return perNos;
    }
};

TEST_P(PeriodSelectorTest, ReadsTheRowsOfTheLastDayAndRoundInEmployeeOrder)
{
    EXPECT_EQ(employees(PeriodByLastDay::records(db(), QDate(2026, 12, 31), "0")), QStringList({"001", "003"}));
    EXPECT_EQ(employees(PeriodByLastDay::records(db(), QDate(2026, 12, 31), "1")), QStringList({"002"}));
    EXPECT_TRUE(PeriodByLastDay::records(db(), QDate(2026, 12, 29), "0").isEmpty());
}

TEST_P(PeriodSelectorTest, ShowLocksTheChoiceAndCloseRestoresIt)
{
    ScopedScriptedPrompt prompt;
    PeriodSelector selector;
    auto *print = new QPushButton("พิมพ์รายงาน");
    auto *quit = new QPushButton("เลิก");
    selector.addButton(print, PeriodSelector::Enabled::WhileOpen);
    selector.addButton(quit, PeriodSelector::Enabled::WhileClosed);
    selector.setDatabase(&db());
    EXPECT_EQ(selector.lastDay(), QDate::currentDate());
    EXPECT_EQ(selector.round(), "0");
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(selector.closeButton()->isEnabled());

    selector.setLastDay(QDate(2026, 12, 31));
    selector.roundGroup()->button(1)->click();
    QSignalSpy opened(&selector, &PeriodSelector::opened);
    selector.showButton()->click();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(employees(selector.records()), QStringList({"002"}));
    EXPECT_FALSE(selector.lastDayBox()->isEnabled());
    EXPECT_FALSE(selector.roundGroup()->button(0)->isEnabled());
    EXPECT_FALSE(selector.showButton()->isEnabled());
    EXPECT_FALSE(quit->isEnabled());
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(selector.closeButton()->isEnabled());

    QSignalSpy closed(&selector, &PeriodSelector::closed);
    selector.closeButton()->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(selector.records().isEmpty());
    EXPECT_TRUE(selector.lastDayBox()->isEnabled());
    EXPECT_TRUE(quit->isEnabled());
    EXPECT_FALSE(print->isEnabled());
    EXPECT_TRUE(prompt.texts().isEmpty());
}

QS_INSTANTIATE_BACKENDS(PeriodSelectorTest);

}
