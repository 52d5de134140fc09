#include "BackendTest.h"

#include "data/DataFolder.h"
#include "data/DemoData.h"
#include "data/DemoNames.h"
#include "data/Sql.h"

#include <QHash>
#include <QSet>

// The believability rules of the demo firm, on a firm large enough to have
// every department, supervisors, vacancies and former employees.
class DemoDataTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (!IsSkipped())
            DemoData::fill(db(), {Employees, QDate(2026, 11, 4), {}}); // the week of 2 to 6 November
    }
    static constexpr int Employees = 300;
};
QS_INSTANTIATE_BACKENDS(DemoDataTest);

namespace {

int count(const Database &db, const QString &select) { return scalar(db, select).toInt(); }

QTime timeOf(const Sql &q, const QString &column) { return q.isNull(column) ? QTime() : q.time(column); }

QTime duration(const QTime &from, const QTime &to) { return QTime(0, 0).addSecs(from.secsTo(to)); }

}

TEST_P(DemoDataTest, OrganisationHasOneHeadPerDepartmentAndOneHolderPerHeldPosition)
{
    EXPECT_EQ(DataFolder::schemaProblems(db()), QStringList());
    EXPECT_EQ(count(db(), "select count(*) from person"), Employees);
    const int departments = count(db(), "select count(distinct posi_office1) from posi");
    EXPECT_GE(departments, 8);
    // Every department has exactly one head position ("ผู้จัดการ..."), and it is held.
    EXPECT_EQ(count(db(), "select count(*) from posi where posi_name like 'ผู้จัดการ%' and posi_status = '1'"), departments);
    EXPECT_EQ(count(db(), "select count(*) from (select posi_office1 from posi where posi_name like 'ผู้จัดการ%'"
                          " group by posi_office1 having count(*) = 1) heads"), departments);
    const int supervisors = count(db(), "select count(*) from posi where posi_name like 'หัวหน้า%' and posi_status = '1'");
    const int held = count(db(), "select count(*) from posi where posi_status = '1'");
    EXPECT_GE(supervisors, 5);
    EXPECT_LT(supervisors * 6, held) << "a few supervisors over many staff";
    EXPECT_GT(count(db(), "select count(*) from posi where posi_status = '0'"), 0) << "some positions are vacant";

    // Each held position has one active holder, whose person row points back at it.
    EXPECT_EQ(count(db(), "select count(*) from posi s join person p on p.per_no = s.posi_person"
                          " where s.posi_status = '1' and p.posi_no = s.posi_no and p.posi_status = '1'"), held);
    EXPECT_EQ(count(db(), "select count(*) from person where posi_status = '1'"), held);
    EXPECT_EQ(count(db(), "select count(*) from (select posi_no from person where posi_status = '1'"
                          " group by posi_no having count(*) > 1) doubled"), 0);
    EXPECT_EQ(count(db(), "select count(*) from posi where posi_status = '0' and posi_person <> ''"), 0);
    EXPECT_EQ(count(db(), "select count(*) from posi where posi_status = '1' and posi_person = ''"), 0);
}

TEST_P(DemoDataTest, NamesSuitTheRecordedSexAndRarelyRepeat)
{
    const QSet<QString> women(DemoData::femaleFirstNames().begin(), DemoData::femaleFirstNames().end());
    const QSet<QString> men(DemoData::maleFirstNames().begin(), DemoData::maleFirstNames().end());
    ASSERT_TRUE(QSet<QString>(women).intersect(men).isEmpty());
    Sql q(db(), "select per_no, per_name, per_sex from person");
    q.exec();
    QSet<QString> names;
    int rows = 0, female = 0;
    while (q.next()) {
        ++rows;
        const QString name = q.string("per_name");
        const QString first = name.section(' ', 0, 0);
        const QString sex = q.string("per_sex");
        ASSERT_TRUE(sex == "หญิง" || sex == "ชาย") << sex.toStdString();
        female += sex == "หญิง";
        EXPECT_TRUE((sex == "หญิง" ? women : men).contains(first))
            << q.string("per_no").toStdString() << " " << name.toStdString() << " " << sex.toStdString();
        names.insert(name);
    }
    EXPECT_EQ(rows, Employees);
    EXPECT_GE(names.size(), rows - rows / 100) << "few repeated full names";
    EXPECT_GT(female, rows / 4);
    EXPECT_LT(female, rows * 3 / 4);
}

// The person row's first-appointment columns are the earliest history row and
// its current-position columns the latest; one employee's rows follow one
// another, and no two employees' rows hold one position at the same time.
TEST_P(DemoDataTest, FirstAppointmentAndCurrentPositionComeFromTheHistory)
{
    struct Row { QString no, name, level, branch, office1, office2; double salary; QDate in, out; };
    QHash<QString, QList<Row>> history;
    Sql h(db(), "select * from posi_his order by posi_person, posi_date_in");
    h.exec();
    while (h.next())
        history[h.string("posi_person")] << Row{h.string("posi_no"), h.string("posi_name"), h.string("posi_level"),
                                                h.string("posi_branch"), h.string("posi_office1"),
                                                h.string("posi_office2"), h.number("salary"),
                                                h.date("posi_date_in"), h.date("posi_date_out")};
    Sql p(db(), "select * from person");
    p.exec();
    int promoted = 0;
    QHash<QString, QList<std::pair<QDate, QDate>>> occupied; // posi_no -> periods
    while (p.next()) {
        const QString perNo = p.string("per_no");
        const QList<Row> &rows = history[perNo];
        ASSERT_FALSE(rows.isEmpty()) << perNo.toStdString();
        const Row &first = rows.first(), &last = rows.last();
        EXPECT_EQ(p.date("person_in"), first.in) << perNo.toStdString();
        EXPECT_EQ(p.string("posi_first_no"), first.no);
        EXPECT_EQ(p.string("posi_first_name"), first.name);
        EXPECT_EQ(p.string("posi_first_lev"), first.level);
        EXPECT_EQ(p.string("posi_first_branch"), first.branch);
        EXPECT_EQ(p.string("posi_first_office1"), first.office1);
        EXPECT_EQ(p.string("posi_first_office2"), first.office2);
        EXPECT_EQ(p.number("posi_first_salary"), first.salary);
        EXPECT_EQ(p.string("posi_no"), last.no) << perNo.toStdString();
        EXPECT_EQ(p.date("posi_in"), last.in);
        EXPECT_EQ(p.string("posi_level"), last.level);
        EXPECT_EQ(p.string("posi_branch"), last.branch);
        EXPECT_EQ(p.number("salary"), last.salary);
        EXPECT_EQ(p.string("posi_status") == "1", !last.out.isValid()) << perNo.toStdString();
        promoted += first.no != last.no;
        for (int i = 0; i + 1 < rows.size(); ++i)
            EXPECT_EQ(rows[i].out, rows[i + 1].in.addDays(-1)) << perNo.toStdString();
        for (const Row &r : rows)
            occupied[r.no] << std::pair{r.in, r.out.isValid() ? r.out : QDate(9999, 12, 31)};
    }
    EXPECT_GT(promoted, 0) << "some supervisors and heads rose from the tier below";
    for (auto it = occupied.begin(); it != occupied.end(); ++it) {
        auto periods = it.value();
        std::sort(periods.begin(), periods.end());
        for (int i = 0; i + 1 < periods.size(); ++i)
            EXPECT_LT(periods[i].second, periods[i + 1].first) << "position " << it.key().toStdString();
    }
}

TEST_P(DemoDataTest, FormerEmployeesHoldNoPositionAndHaveNoWorkDays)
{
    const int former = count(db(), "select count(*) from person where posi_status = '0'");
    EXPECT_GE(former, 2);
    EXPECT_LE(former, Employees / 20) << "a few";
    EXPECT_EQ(count(db(), "select count(*) from person p join retire r on r.retire_no = p.retire_no"
                          " where p.posi_status = '0' and p.retire_date is not null"), former);
    EXPECT_EQ(count(db(), "select count(*) from person p join posi s on s.posi_person = p.per_no where p.posi_status = '0'"), 0);
    EXPECT_EQ(count(db(), "select count(*) from person p join posi s on s.posi_no = p.posi_no"
                          " where p.posi_status = '0' and s.posi_status = '0'"), former) << "the post they left is vacant";
    EXPECT_EQ(count(db(), "select count(*) from person p join work_day w on w.per_no = p.per_no where p.posi_status = '0'"), 0);
    EXPECT_EQ(count(db(), "select count(*) from person where posi_status = '1' and (retire_no <> '' or retire_date is not null)"), 0);
    EXPECT_EQ(count(db(), "select count(*) from person p join posi_his h on h.posi_person = p.per_no"
                          " where p.posi_status = '0' and h.posi_date_out > p.retire_date"), 0);
}

// Each row is what the day-table generation writes, stamped as the clock-in
// station and the attendance entry stamp arrivals, departures and leave.
TEST_P(DemoDataTest, WorkDaysAreStampedConsistently)
{
    const int active = count(db(), "select count(*) from person where posi_status = '1'");
    EXPECT_EQ(count(db(), "select count(*) from work_day"), active * 5);
    EXPECT_EQ(column(db(), "select distinct wk_day from work_day order by wk_day"),
              QStringList({"2026-11-02", "2026-11-03", "2026-11-04", "2026-11-05", "2026-11-06"}));
    QHash<QString, std::pair<QString, double>> people; // per_no -> sex, salary
    Sql p(db(), "select per_no, per_sex, salary from person");
    p.exec();
    while (p.next())
        people.insert(p.string("per_no"), {p.string("per_sex"), p.number("salary")});

    const QTime midnight(0, 0), start(8, 0), end(17, 0);
    QHash<QString, int> seen;
    Sql q(db(), "select * from work_day");
    q.exec();
    while (q.next()) {
        const std::string where = (q.string("per_no") + " " + q.date("wk_day").toString(Qt::ISODate)).toStdString();
        const QString arrive = q.string("fg_arrive"), out = q.string("fg_out");
        const QTime in = timeOf(q, "wk_in"), left = timeOf(q, "wk_out");
        ASSERT_EQ(q.time("wk_start"), start) << where;
        ASSERT_EQ(q.time("wk_end"), end) << where;
        EXPECT_EQ(q.number("wk_unit"), 540.0);
        EXPECT_EQ(q.number("per_unit"), people[q.string("per_no")].second / 30.0 / 480.0) << where;
        EXPECT_EQ(q.string("fg_day"), "0");
        EXPECT_EQ(q.string("fg_round"), "0");
        if (arrive == "1" || arrive == "2") {
            ASSERT_TRUE(in.isValid() && left.isValid()) << where;
            EXPECT_EQ(arrive == "2", in > start) << where;
            EXPECT_EQ(q.time("count_late"), in > start ? duration(start, in) : midnight) << where;
            EXPECT_EQ(q.time("count_early"), in > start ? midnight : duration(in, start)) << where;
            EXPECT_EQ(out == "0", left < end) << where;
            EXPECT_EQ(q.time("count_before"), left < end ? duration(left, end) : midnight) << where;
            EXPECT_EQ(q.time("count_after"), left < end ? midnight : duration(end, left)) << where;
        } else {
            EXPECT_EQ(out, "0") << where;
            for (const char *c : {"count_early", "count_late", "count_before", "count_after"})
                EXPECT_EQ(q.time(c), midnight) << where << " " << c;
            if (arrive == "0") {
                EXPECT_FALSE(in.isValid()) << where << ": absent, never stamped";
            } else {
                ASSERT_GE(arrive, "3") << where;
                ASSERT_LE(arrive, "9") << where;
                EXPECT_EQ(in, midnight) << where;
                EXPECT_EQ(left, midnight) << where;
                if (arrive == "5") {
                    EXPECT_EQ(people[q.string("per_no")].first, "หญิง") << where << ": maternity leave";
                }
                if (arrive == "6") {
                    EXPECT_EQ(people[q.string("per_no")].first, "ชาย") << where << ": ordination leave";
                }
            }
        }
        ++seen[arrive == "1" && out == "0" ? "early leave" : arrive];
    }
    EXPECT_GT(seen["1"], active * 5 * 8 / 10) << "most come on time";
    EXPECT_GT(seen["2"], 0);
    EXPECT_LT(seen["2"], active * 5 / 10) << "late arrivals are the exception";
    EXPECT_GT(seen["early leave"], 0);
    EXPECT_GT(seen["4"], 0) << "someone is off sick";
    EXPECT_GT(seen["3"] + seen["8"] + seen["9"], 0) << "other leave";
}

// Everyone has been to school, and finished it before joining (a master's
// degree may be studied while working); the shop floor had its safety course;
// an employee has one hobby row at most, and conduct rows of the two kinds.
TEST_P(DemoDataTest, PersonalHistoriesAreBelievable)
{
    EXPECT_EQ(count(db(), "select count(distinct edu_person) from edu_his"), Employees);
    EXPECT_EQ(count(db(), "select count(*) from edu_his e join person p on p.per_no = e.edu_person"
                          " where e.edu_no <> '07' and e.end_date >= p.person_in"), 0);
    EXPECT_EQ(count(db(), "select count(*) from edu_his where begin_date >= end_date"), 0);
    EXPECT_EQ(count(db(), "select count(*) from edu_his e left join edu_t t on t.edu_no = e.edu_no where t.edu_no is null"), 0);
    EXPECT_GT(count(db(), "select count(*) from train_his where edu_no = '01'"), Employees / 3);
    EXPECT_EQ(count(db(), "select count(*) from train_his e join person p on p.per_no = e.edu_person"
                          " where e.begin_date < p.person_in"), 0);
    EXPECT_EQ(count(db(), "select count(*) from hobby"), count(db(), "select count(distinct per_no) from hobby"));
    EXPECT_GT(count(db(), "select count(*) from hobby"), 0);
    EXPECT_GT(count(db(), "select count(*) from good_t where good_fg = '1'"), 0);
    EXPECT_GT(count(db(), "select count(*) from good_t where good_fg = '2'"), 0);
    EXPECT_EQ(count(db(), "select count(*) from good_t g left join person p on p.per_no = g.good_no where p.per_no is null"), 0);
}

// What the clerk sees besides the people: banks with several branches that
// the employees' accounts belong to, and identity numbers with their check digit.
TEST_P(DemoDataTest, AccountsAreAtKnownBranchesAndIdentityNumbersCheck)
{
    EXPECT_LT(count(db(), "select count(distinct bank_name) from bank"), count(db(), "select count(*) from bank"));
    EXPECT_EQ(count(db(), "select count(*) from person p join bank b on b.bank_code = p.per_bank_no"), Employees);
    Sql q(db(), "select per_idcard, per_bank_account from person");
    q.exec();
    while (q.next()) {
        const QString id = q.string("per_idcard");
        ASSERT_EQ(id.size(), 13);
        int sum = 0;
        for (int i = 0; i < 12; ++i)
            sum += id[i].digitValue() * (13 - i);
        EXPECT_EQ(id[12].digitValue(), (11 - sum % 11) % 10) << id.toStdString();
        EXPECT_EQ(q.string("per_bank_account").size(), 10);
    }
    EXPECT_FALSE(scalar(db(), "select of_name from kastosys").isEmpty());
}

// The firm does not work on public holidays: in the week of 7 December 2026
// the Monday stands in for Father's Day on the Saturday before, and the
// Thursday is Constitution Day.
TEST(DemoDataWeek, PublicHolidaysGetNoWorkDays)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {20, QDate(2026, 12, 9), {}});
    EXPECT_EQ(column(folder.db(), "select distinct wk_day from work_day order by wk_day"),
              QStringList({"2026-12-08", "2026-12-09", "2026-12-11"}));
}
