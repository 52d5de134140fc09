#include "BackendTest.h"

#include "attendance/WorkTableRefusal.h"
#include "attendance/WorkTableService.h"
#include "data/Sql.h"
#include "data/Transaction.h"

#include <QProcess>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QDate kDay(2026, 12, 1);
const QString kOrdinary = QStringLiteral("0");
const QString kHoliday = QStringLiteral("1");

void addEmployee(const Database &db, const QString &perNo, const QString &name, const QString &status,
                 const QVariant &round, double salary = 15000, const QString &typeWork = QStringLiteral("3"))
{
    Sql q(db);
    q << "insert into person (per_no, per_name, posi_status, round_no, salary, type_work)"
      << "values (:pno, :pname, :pstatus, :pround, :psalary, :ptype)";
    q.bind("pno", perNo).bind("pname", name).bind("pstatus", status).bind("pround", round).bind("psalary", salary)
        .bind("ptype", typeWork).exec();
}

void setSetting(const Database &db, const QString &column, const QVariant &value)
{
    Sql(db, QStringLiteral("update person_sys set %1 = :pvalue").arg(column)).bind("pvalue", value).exec();
}

int count(const Database &db, const QString &where = QStringLiteral("1=1"))
{
    return scalar(db, QStringLiteral("select count(*) from work_day where ") + where).toInt();
}

}

class WorkTableServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        addEmployee(db(), "001", "สมชาย ใจดี", "1", "1", 15000, "3");
        addEmployee(db(), "002", "สมหญิง ลาออก", "0", "1");
        addEmployee(db(), "003", "สมศักดิ์ กะเก้า", "1", "9");
        addEmployee(db(), "004", "สมศรี ไม่มีกะ", "1", QVariant(QMetaType::fromType<QString>()), 9000, "1");
        // Holiday times of their own, so that a wrong day type shows.
        setSetting(db(), "begin_ho_time", QTime(9, 0));
        setSetting(db(), "rest_begin_ho_time", QTime(11, 30));
        setSetting(db(), "rest_end_ho_time", QTime(12, 0));
        setSetting(db(), "end_ho_time", QTime(15, 30));
        setSetting(db(), "bot2_time", QTime(10, 0));
        setSetting(db(), "eot2_time", QTime(14, 0));
        day = std::make_unique<WorkTableService>(db(), WorkTables::dayTable());
        overtime = std::make_unique<WorkTableService>(db(), WorkTables::overtimeTable());
    }

    WorkTableService::Entry entry(const QString &perNo, const QString &fgDay = kOrdinary) const
    {
        return {kDay, fgDay, perNo, day->scheduleOf(fgDay)};
    }

    std::unique_ptr<WorkTableService> day;
    std::unique_ptr<WorkTableService> overtime;
};

QS_INSTANTIATE_BACKENDS(WorkTableServiceTest);

TEST_P(WorkTableServiceTest, CreatesOneRowPerActiveEmployeeInNumberOrder)
{
    EXPECT_EQ(day->createDay(kDay, kOrdinary), 2);
    // Not active ("0") and shift "9" get no row; no shift at all does.
    EXPECT_EQ(column(db(), "select per_no from work_day order by work_id"), (QStringList{"001", "004"}));
}

struct ValuesCase
{
    const char *name;
    bool overtime;
    const char *fgDay;
    QTime start, end, restStart, restEnd;
    double unit;
};

TEST_P(WorkTableServiceTest, CreatedRowHoldsTheScheduleThePayPerMinuteAndFreshStatuses)
{
    const ValuesCase cases[] = {
        {"ordinary day", false, "0", QTime(8, 0), QTime(17, 0), QTime(12, 0), QTime(13, 0), 540},
        {"holiday", false, "1", QTime(9, 0), QTime(15, 30), QTime(11, 30), QTime(12, 0), 390},
        {"overtime, ordinary day", true, "0", QTime(17, 0), QTime(20, 0), QTime(12, 0), QTime(13, 0), 180},
        {"overtime, holiday", true, "1", QTime(10, 0), QTime(14, 0), QTime(12, 0), QTime(13, 0), 240},
    };
    for (const ValuesCase &c : cases) {
        SCOPED_TRACE(c.name);
        Sql(db(), "delete from work_day").exec();
        WorkTableService &service = c.overtime ? *overtime : *day;
        ASSERT_EQ(service.createDay(kDay, c.fgDay), 2);
        const QList<WorkDayRow> rows = service.rows(kDay, c.fgDay);
        ASSERT_EQ(rows.size(), 2);
        const WorkDayRow &r = rows[0];
        EXPECT_GT(r.workId, 0);
        EXPECT_EQ(r.wkDay, kDay);
        EXPECT_EQ(r.perNo, "001");
        EXPECT_EQ(r.perName, "สมชาย ใจดี");
        EXPECT_EQ(r.typeWork, "3");
        EXPECT_EQ(r.fgDay, c.fgDay);
        EXPECT_EQ(r.fgRound, c.overtime ? "5" : "0");
        EXPECT_EQ(r.wkStart, c.start);
        EXPECT_EQ(r.wkEnd, c.end);
        EXPECT_EQ(r.restStart, c.restStart);
        EXPECT_EQ(r.restEnd, c.restEnd);
        EXPECT_EQ(r.wkUnit, c.unit);
        EXPECT_EQ(r.perUnit, 15000.0 / 30.0 / 480.0); // 1.0416666..., not rounded
        EXPECT_EQ(rows[1].perUnit, 9000.0 / 30.0 / 480.0);
        for (const QString &flag : {r.fgArrive, r.fgOut, r.fgMinus, r.fgOt})
            EXPECT_EQ(flag, "0");
        for (const QTime &t : {r.countWork, r.countEarly, r.countLate, r.countBefore, r.countAfter, r.countOt})
            EXPECT_EQ(t, QTime(0, 0));
        EXPECT_FALSE(r.wkIn.isValid());
        EXPECT_FALSE(r.wkOut.isValid());
    }
}

TEST_P(WorkTableServiceTest, SecondTableOfTheSameDayAndTypesIsRefused)
{
    struct Attempt
    {
        const char *name;
        bool overtime;
        QString fgDay;
        bool refused;
    };
    ASSERT_EQ(day->createDay(kDay, kOrdinary), 2);
    const Attempt attempts[] = {
        {"same day, same types", false, kOrdinary, true},
        {"the other day type", false, kHoliday, false},
        {"overtime of the same day", true, kOrdinary, false},
        {"overtime again", true, kOrdinary, true},
    };
    for (const Attempt &a : attempts) {
        SCOPED_TRACE(a.name);
        const int before = count(db());
        WorkTableService &service = a.overtime ? *overtime : *day;
        try {
            service.createDay(kDay, a.fgDay);
            EXPECT_FALSE(a.refused);
        } catch (const WorkTableRefusal &r) {
            EXPECT_TRUE(a.refused);
            EXPECT_EQ(r.reason(), WorkTableRefusal::Reason::DayExists);
            EXPECT_EQ(r.message(), service.config().duplicateMessage);
            EXPECT_EQ(count(db()), before);
        }
    }
    // Normal hours and overtime of one date: two rows per employee.
    EXPECT_EQ(count(db(), "per_no = '001' and fg_day = '0'"), 2);
    EXPECT_EQ(column(db(), "select fg_round from work_day where per_no = '001' and fg_day = '0' order by work_id"),
              (QStringList{"0", "5"}));
    // Another date is a day of its own.
    EXPECT_EQ(day->createDay(kDay.addDays(1), kOrdinary), 2);
}

TEST_P(WorkTableServiceTest, NothingIsWrittenWhenCreationIsRefused)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        WorkTableRefusal::Reason reason;
        QString mentions;
    };
    const QVariant nullInt(QMetaType::fromType<int>());
    const QVariant nullTime(QMetaType::fromType<QTime>());
    const Case cases[] = {
        {"MINUTE_DAY 0", [&] { setSetting(db(), "minute_day", 0); }, WorkTableRefusal::Reason::BadSettings, "MINUTE_DAY"},
        {"MINUTE_DAY empty", [&] { setSetting(db(), "minute_day", nullInt); }, WorkTableRefusal::Reason::BadSettings,
         "MINUTE_DAY"},
        {"MINUTE_DAY negative", [&] { setSetting(db(), "minute_day", -480); }, WorkTableRefusal::Reason::BadSettings,
         "MINUTE_DAY"},
        {"start time unreadable", [&] { setSetting(db(), "begin_time", nullTime); },
         WorkTableRefusal::Reason::BadSettings, "BEGIN_TIME"},
        {"no active employee", [&] { Sql(db(), "update person set posi_status = '0'").exec(); },
         WorkTableRefusal::Reason::NoActiveEmployee, "ไม่มีพนักงาน"},
        {"no settings row", [&] { Sql(db(), "delete from person_sys").exec(); },
         WorkTableRefusal::Reason::BadSettings, "ระบบการทำงาน"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange();
        try {
            day->createDay(kDay, kOrdinary);
            ADD_FAILURE() << "not refused";
        } catch (const WorkTableRefusal &r) {
            EXPECT_EQ(r.reason(), c.reason);
            EXPECT_TRUE(r.message().contains(c.mentions)) << r.message().toStdString();
        }
        EXPECT_EQ(count(db()), 0);
    }
}

TEST_P(WorkTableServiceTest, OvertimeNamesItsOwnWindowWhenItCannotBeRead)
{
    setSetting(db(), "eot1_time", QVariant(QMetaType::fromType<QTime>()));
    try {
        overtime->createDay(kDay, kOrdinary);
        ADD_FAILURE() << "not refused";
    } catch (const WorkTableRefusal &r) {
        EXPECT_TRUE(r.message().contains("EOT1_TIME")) << r.message().toStdString();
    }
    // The holiday window does not need it.
    EXPECT_EQ(overtime->createDay(kDay, kHoliday), 2);
}

TEST_P(WorkTableServiceTest, FailureInTheMiddleOfCreationLeavesNothing)
{
    // Employee 004 comes second: the first row is written before the failure.
    if (folder->isPostgres()) {
        Sql(db(), "create function refuse_004() returns trigger as $$ begin if new.per_no = '004' then "
                  "raise exception 'refused'; end if; return new; end $$ language plpgsql")
            .exec();
        Sql(db(), "create trigger refuse_004 before insert on work_day for each row execute function refuse_004()")
            .exec();
    } else {
        Sql(db(), "create trigger refuse_004 before insert on work_day when new.per_no = '004' "
                  "begin select raise(abort, 'refused'); end")
            .exec();
    }
    EXPECT_THROW(day->createDay(kDay, kOrdinary), DbError);
    EXPECT_EQ(count(db()), 0);
    // Nothing half made blocks a new attempt once the cause is gone.
    Sql(db(), "drop trigger refuse_004" + QString(folder->isPostgres() ? " on work_day" : "")).exec();
    EXPECT_EQ(day->createDay(kDay, kOrdinary), 2);
}

// One row per employee, date, day type and work-time type: adding or
// editing into a key that is taken is refused and writes nothing; the same
// employee's other day type or the other table is another key.
TEST_P(WorkTableServiceTest, AddAndEditRefuseASecondRowOfTheEmployeesDay)
{
    ASSERT_EQ(day->createDay(kDay, kOrdinary), 2);
    // Not active employees can be added one by one.
    const int added = day->add(entry("002"));
    const WorkDayRow row = day->rows(kDay, kOrdinary).last();
    EXPECT_EQ(row.workId, added);
    EXPECT_EQ(row.perName, "สมหญิง ลาออก");
    EXPECT_EQ(row.wkUnit, 540);
    EXPECT_EQ(row.perUnit, 15000.0 / 30.0 / 480.0);

    for (const char *perNo : {"001", "002"}) {
        SCOPED_TRACE(perNo);
        try {
            day->add(entry(perNo));
            ADD_FAILURE() << "a second row was added";
        } catch (const WorkTableRefusal &e) {
            EXPECT_EQ(e.reason(), WorkTableRefusal::Reason::RowExists);
            EXPECT_TRUE(e.message().contains(perNo)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("01/12/2026")) << e.message().toStdString();
        }
    }
    EXPECT_EQ(count(db(), "per_no = '001'"), 1);
    EXPECT_EQ(count(db(), "per_no = '002'"), 1);

    // Moving 002's row onto 001's day is refused; editing a row in its own key is not.
    EXPECT_THROW(day->edit(added, entry("001")), WorkTableRefusal);
    EXPECT_EQ(day->rows(kDay, kOrdinary).last().perNo, "002");
    EXPECT_NO_THROW(day->edit(added, entry("002")));

    // Another key: the holiday of the same date, the overtime table.
    EXPECT_NO_THROW(day->add(entry("001", kHoliday)));
    EXPECT_NO_THROW(overtime->add({kDay, kOrdinary, "001", overtime->scheduleOf(kOrdinary)}));
    EXPECT_THROW(overtime->add({kDay, kOrdinary, "001", overtime->scheduleOf(kOrdinary)}), WorkTableRefusal);
    EXPECT_EQ(count(db(), "per_no = '001'"), 3);
}

TEST_P(WorkTableServiceTest, AddAndEditRefuseAPayPerMinuteWithoutMinutes)
{
    const int id = day->add(entry("001"));
    setSetting(db(), "minute_day", 0);
    EXPECT_THROW(day->add(entry("004")), WorkTableRefusal);
    EXPECT_THROW(day->edit(id, entry("004")), WorkTableRefusal);
    EXPECT_EQ(column(db(), "select per_no from work_day"), QStringList{"001"});
}

TEST_P(WorkTableServiceTest, EditKeepsTheStampedTimesAndRecomputesTheirStatuses)
{
    const int id = day->add(entry("001"));
    Sql stamp(db());
    stamp << "update work_day set fg_arrive = '2', fg_out = '1', wk_in = :pin, wk_out = :pout,"
          << " count_late = :plate, count_after = :pafter, fg_minus = '1', per_name = 'x'"
          << " where work_id = :pid";
    stamp.bind("pin", QTime(8, 15)).bind("pout", QTime(17, 30)).bind("plate", QTime(0, 15))
        .bind("pafter", QTime(0, 30)).bind("pid", id).exec();

    // The edit moves the row to employee 004 on the holiday of the next day,
    // whose schedule is 09:00 to 15:30: the times now count early and late.
    day->edit(id, {kDay.addDays(1), kHoliday, "004", day->scheduleOf(kHoliday)});
    const QList<WorkDayRow> rows = day->rows(kDay.addDays(1), kHoliday);
    ASSERT_EQ(rows.size(), 1);
    const WorkDayRow &r = rows[0];
    EXPECT_EQ(r.workId, id);
    EXPECT_EQ(r.perNo, "004");
    EXPECT_EQ(r.perName, "สมศรี ไม่มีกะ");
    EXPECT_EQ(r.typeWork, "1");
    EXPECT_EQ(r.wkStart, QTime(9, 0));
    EXPECT_EQ(r.wkUnit, 390);
    EXPECT_EQ(r.perUnit, 9000.0 / 30.0 / 480.0);
    EXPECT_EQ(r.fgMinus, "0");
    EXPECT_EQ(r.wkIn, QTime(8, 15));
    EXPECT_EQ(r.wkOut, QTime(17, 30));
    EXPECT_EQ(r.fgArrive, "1");
    EXPECT_EQ(r.countEarly, QTime(0, 45));
    EXPECT_EQ(r.countLate, QTime(0, 0));
    EXPECT_EQ(r.fgOut, "1");
    EXPECT_EQ(r.countBefore, QTime(0, 0));
    EXPECT_EQ(r.countAfter, QTime(2, 0));
}

// An edit of the ordinary day (08:00 to 17:00) computes the statuses from
// the row's times as the station would have: a row with an arrival time is
// never left absent, a day of leave stays leave.
TEST_P(WorkTableServiceTest, EditOfEveryKindOfRowComputesItsStatusesAsStamping)
{
    const struct
    {
        const char *name;
        QVariant in, out;
        const char *fgArrive; // as stored before the edit
        const char *arrive, *leave;
        QTime late, before;
    } cases[] = {
        {"on_time_and_after_the_end", QTime(7, 50), QTime(17, 5), "1", "1", "1", QTime(0, 0), QTime(0, 0)},
        {"late_and_early", QTime(8, 20), QTime(16, 0), "2", "2", "0", QTime(0, 20), QTime(1, 0)},
        {"arrival_only", QTime(8, 0, 1), QVariant(), "0", "2", "0", QTime(0, 0, 1), QTime(0, 0)},
        {"never_stamped", QVariant(), QVariant(), "0", "0", "0", QTime(0, 0), QTime(0, 0)},
        {"sick_leave", QTime(0, 0), QTime(0, 0), "4", "4", "0", QTime(0, 0), QTime(0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sql(db(), "delete from work_day").exec();
        const int id = day->add(entry("001"));
        Sql stamp(db());
        stamp << "update work_day set fg_arrive = :parrive, wk_in = :pin, wk_out = :pout where work_id = :pid";
        stamp.bind("parrive", c.fgArrive)
            .bind("pin", c.in.isValid() ? c.in : QVariant(QMetaType::fromType<QTime>()))
            .bind("pout", c.out.isValid() ? c.out : QVariant(QMetaType::fromType<QTime>()))
            .bind("pid", id)
            .exec();
        day->edit(id, entry("001"));
        const WorkDayRow r = day->rows(kDay, kOrdinary).value(0);
        EXPECT_EQ(r.fgArrive, c.arrive);
        EXPECT_EQ(r.fgOut, c.leave);
        EXPECT_EQ(r.countLate, c.late);
        EXPECT_EQ(r.countBefore, c.before);
        EXPECT_EQ(r.wkIn, c.in.isValid() ? c.in.toTime() : QTime());
    }
}

TEST_P(WorkTableServiceTest, EditOfADeletedRowFailsAndDeleteTakesOneRow)
{
    ASSERT_EQ(day->createDay(kDay, kOrdinary), 2);
    const QList<WorkDayRow> rows = day->rows(kDay, kOrdinary);
    day->remove(rows[0].workId);
    EXPECT_EQ(column(db(), "select per_no from work_day"), QStringList{"004"});
    try {
        day->edit(rows[0].workId, entry("001"));
        ADD_FAILURE() << "edited a deleted row";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }
    EXPECT_EQ(count(db()), 1);
    EXPECT_THROW(day->add(entry("999")), WorkTableRefusal);
}

TEST_P(WorkTableServiceTest, TwoProcessesCreatingTheSameDayMakeOneTable)
{
    Sql(db(), "delete from person").exec();
    // Enough rows that the two creations overlap in time.
    Sql insert(db(), "insert into person (per_no, per_name, posi_status, round_no, salary) "
                     "values (:pno, 'พนักงาน', '1', '1', 12000)");
    Transaction tx(db());
    for (int i = 0; i < 3000; ++i)
        insert.bind("pno", QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))).exec();
    tx.commit();

    const QString tool = qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin");
    QProcess a, b;
    const QStringList args = {"day-table", folder->path(), kDay.toString(Qt::ISODate)};
    a.start(tool, args);
    b.start(tool, args);
    ASSERT_TRUE(a.waitForFinished(60000));
    ASSERT_TRUE(b.waitForFinished(60000));
    const QString outA = QString::fromUtf8(a.readAllStandardOutput());
    const QString outB = QString::fromUtf8(b.readAllStandardOutput());
    const QString errors = QString::fromUtf8(a.readAllStandardError()) + QString::fromUtf8(b.readAllStandardError());
    EXPECT_EQ(a.exitCode() + b.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE((outA + outB).contains("Rows made: 3000")) << (outA + outB).toStdString();
    EXPECT_TRUE(errors.contains(WorkTables::dayTable().duplicateMessage)) << errors.toStdString();
    EXPECT_EQ(count(db()), 3000);
}

TEST(WorkTableRules, MinutesRoundHalvesToTheEvenMinute)
{
    struct Case
    {
        QTime from, to;
        int minutes;
    };
    const Case cases[] = {
        {QTime(8, 0), QTime(17, 0), 540},       {QTime(17, 0), QTime(20, 0), 180},
        {QTime(22, 0), QTime(6, 0), 960},       // no crossing of midnight: the absolute difference
        {QTime(8, 0), QTime(8, 0, 30), 0},      // half a minute to the even 0
        {QTime(8, 0), QTime(8, 1, 30), 2},      // one and a half to the even 2
        {QTime(8, 0), QTime(8, 2, 30), 2},      {QTime(8, 0), QTime(8, 2, 31), 3},
        {QTime(8, 0, 29), QTime(8, 0), 0},      {QTime(0, 0), QTime(23, 59, 59), 1440},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WorkTableService::minutesBetween(c.from, c.to), c.minutes)
            << c.from.toString().toStdString() << " - " << c.to.toString().toStdString();
}

namespace {

struct ToolRun
{
    int exitCode;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList &args)
{
    QProcess p;
    p.start(qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin"), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}

TEST_P(WorkTableServiceTest, AdminCommandMakesTheChosenTableOrPrintsTheRefusal)
{
    const QString date = kDay.toString(Qt::ISODate);
    const ToolRun made = runTool({"day-table", folder->path(), date, "--holiday", "--overtime"});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(made.out, "Rows made: 2\n");
    EXPECT_EQ(column(db(), "select fg_day || fg_round from work_day order by work_id"), (QStringList{"15", "15"}));
    EXPECT_EQ(scalar(db(), "select max(wk_unit) from work_day").toDouble(), 240);

    setSetting(db(), "minute_day", 0);
    const ToolRun refused = runTool({"day-table", folder->path(), date});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("MINUTE_DAY")) << refused.err.toStdString();
    EXPECT_EQ(count(db()), 2);

    for (const QStringList &bad : {QStringList{"day-table", folder->path(), "2026-13-01"},
                                   QStringList{"day-table", folder->path(), date, "--night"},
                                   QStringList{"day-table", folder->path()}})
        EXPECT_EQ(runTool(bad).exitCode, 2) << bad.join(' ').toStdString();
}
