/*
 * Runs AppointmentService against a real database and checks that the history (posi_his), the
 * register of positions (posi) and the employee's own record (person) stay in step. SetUp seeds a
 * small register, the tests save or remove rows through the service, and helpers then read posi
 * and person with plain SQL and join the columns into one string to compare. Further tests bring
 * in a second connection or two child processes to check locks and competing saves. The child
 * processes run this same test binary and talk to the parent through environment variables,
 * standard output and a signal file.
 */
#include "BackendTest.h"

#include "common/MoneyFormat.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "personnel/AppointmentService.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <functional>
#include <iostream>

namespace {

// The texts are derived from the position number, so an expected string shows which row a value
// came from: "P1" gives level "L1" and branch "B1". The id stays unset, which makes save() add a
// row; a row fetched from history() carries its id and is edited instead.
Appointment row(const QString &person, const QString &posiNo, double salary, const QDate &from,
                const QDate &to = {})
{
    Appointment a;
    a.person = person;
    a.posiNo = posiNo;
    a.posiName = QStringLiteral("ตำแหน่ง ") + posiNo;
    a.office1 = QStringLiteral("ฝ่าย ") + posiNo;
    a.office2 = QStringLiteral("แผนก ") + posiNo;
    a.level = QStringLiteral("L") + posiNo.right(1);
    a.branch = QStringLiteral("B") + posiNo.right(1);
    a.salary = salary;
    a.dateIn = from;
    a.dateOut = to;
    return a;
}

// A missing date becomes "-", so it stays visible inside the slash-joined strings below.
QString dateText(const QDate &d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QStringLiteral("-");
}

}

class AppointmentServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the database is used.
        if (IsSkipped())
            return;
        service = std::make_unique<AppointmentService>(db());
        seed();
    }

    // Three vacant positions and P4, held by employee 002; employee 001 has
    // no history yet.
    void seed()
    {
        for (const char *no : {"P1", "P2", "P3", "P4"})
            addPosition(no, QStringLiteral("ตำแหน่ง ") + no, "0");
        addEmployee("001", "สมชาย ใจดี");
        addEmployee("002", "สมหญิง รักงาน");
        addEmployee("003", "สมศักดิ์ มั่นคง");
        // Saved through the service rather than by SQL, so that the history row, P4's holder and
        // the record of 002 agree from the start.
        service->save(row("002", "P4", 20000, QDate(2019, 4, 1)));
    }
    // Empties the three tables and seeds again, so one test can run many cases. Without the
    // deletes, rows left by one case would show up in the counts and positions of the next.
    void reseed()
    {
        for (const char *table : {"posi_his", "posi", "person"})
            Sql(db(), QStringLiteral("delete from ") + table).exec();
        seed();
    }

    // Writes the register directly, past the service, so a test can set up any status and holder.
    // Status "0" with no holder is a vacant position, "1" is a held one.
    void addPosition(const QString &no, const QString &name, const QString &status, const QString &holder = {})
    {
        Sql q(db());
        q << "insert into posi (posi_no, posi_name, type_work, posi_office1, posi_person, posi_status)"
          << "values (:pno, :pname, '3', :poffice, :pperson, :pstatus)";
        q.bind("pno", no).bind("pname", name).bind("poffice", "ฝ่าย " + no).bind("pperson", holder)
            .bind("pstatus", status).exec();
    }

    // Gives the employee a number, a name and status '1' but no position. That is why a refused
    // first appointment is expected to leave "////0/-/1" in current().
    void addEmployee(const QString &perNo, const QString &name)
    {
        Sql q(db(), "insert into person (per_no, per_name, posi_status) values (:pno, :pname, '1')");
        q.bind("pno", perNo).bind("pname", name).exec();
    }

    void appoint(const Appointment &a) { service->save(a); }
    // The employee's rows as the screen shows them, oldest first.
    Appointment nth(const QString &perNo, int index) { return service->history(perNo).at(index); }
    // Rows come oldest first, so the last one is the employee's current appointment. The history
    // must not be empty.
    Appointment latest(const QString &perNo) { return service->history(perNo).last(); }

    // "status/holder" of a position.
    QString position(const QString &no)
    {
        Sql q(db(), "select posi_status, posi_person from posi where posi_no = :pno");
        q.bind("pno", no).exec();
        if (!q.next())
            return QStringLiteral("missing");
        // A vacant position reads "0/", one held by 001 reads "1/001".
        return q.string("posi_status") + "/" + q.string("posi_person");
    }

    // The employee's current position: "number/name/level/branch/salary/since/status".
    QString current(const QString &perNo)
    {
        Sql q(db(), "select * from person where per_no = :pno");
        q.bind("pno", perNo).exec();
        q.next();
        // plainDecimal keeps the salary free of padding, so 15000 and 18750.5 appear just so. An
        // employee without an appointment gives "////0/-/1": four empty texts, salary 0, no date,
        // status 1.
        return QStringList({q.string("posi_no"), q.string("posi_name"), q.string("posi_level"),
                            q.string("posi_branch"), MoneyFormat::plainDecimal(q.number("salary")),
                            dateText(q.date("posi_in")), q.string("posi_status")})
            .join('/');
    }

    // The employee's first appointment: "date/number/name/level/branch/office1/office2/salary".
    QString first(const QString &perNo)
    {
        Sql q(db(), "select * from person where per_no = :pno");
        q.bind("pno", perNo).exec();
        q.next();
        return QStringList({dateText(q.date("person_in")), q.string("posi_first_no"), q.string("posi_first_name"),
                            q.string("posi_first_lev"), q.string("posi_first_branch"),
                            q.string("posi_first_office1"), q.string("posi_first_office2"),
                            MoneyFormat::plainDecimal(q.number("posi_first_salary"))})
            .join('/');
    }

    // "P1=1/001 P2=0/ ..." for every position, by number.
    QString positions()
    {
        // The fixed order lets a test compare the whole register in one string, which also catches
        // a change to a position the save had no business with.
        Sql q(db(), "select posi_no, posi_status, posi_person from posi order by posi_no");
        q.exec();
        QStringList out;
        while (q.next())
            out << q.string("posi_no") + "=" + q.string("posi_status") + "/" + q.string("posi_person");
        return out.join(' ');
    }

    QString count(const QString &table) { return scalar(db(), "select count(*) from " + table); }

    std::unique_ptr<AppointmentService> service;
};

TEST_P(AppointmentServiceTest, FirstAppointmentHoldsThePositionAndFillsBothGroupsOfTheEmployee)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)));

    // P4 is part of the expected text to show that the save left the other employee's position
    // alone.
    EXPECT_EQ(positions(), "P1=1/001 P2=0/ P3=0/ P4=1/002");
    EXPECT_EQ(current("001"), "P1/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1");
    EXPECT_EQ(first("001"), "2020-01-06/P1/ตำแหน่ง P1/L1/B1/ฝ่าย P1/แผนก P1/15000");
    const QList<Appointment> history = service->history("001");
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].person, "001");
    EXPECT_EQ(history[0].dateOut, QDate()); // an empty date to is stored as no date
    // One row is the seeded appointment of 002, the other is the one just saved.
    EXPECT_EQ(count("posi_his"), "2");
}

// What one save does to `posi` and to the employee, for every kind of row:
// only the current appointment (the latest by date from, ties going to the
// later row) moves the employee between positions; an older row changes the
// history and the first appointment only. Each case starts from the seed
// (P4 held by 002) and ends with the save under test; a refused save must
// leave everything as the steps before it left it.
TEST_P(AppointmentServiceTest, WhatASaveDoesToPositionsAndTheEmployee)
{
    using Steps = std::function<void()>;
    // Changes a copy of a row read from the history. The copy keeps its id, so the save alters
    // that row and the number of rows stays the same.
    const auto edit = [this](Appointment a, const std::function<void(Appointment &)> &change) {
        change(a);
        appoint(a);
    };
    const QDate y2018(2018, 3, 1), y2020(2020, 1, 6), y2022(2022, 7, 1);
    const QString p1Current = "P1/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1";
    const QString p2Current = "P2/ตำแหน่ง P2/L2/B2/18000/2022-07-01/1";
    const QString p1First = "2020-01-06/P1/ตำแหน่ง P1/L1/B1/ฝ่าย P1/แผนก P1/15000";
    // The steps are stored as functions because they must run after reseed(), not while the table
    // is being built. The remaining members are the state expected once they have run.
    const struct Case
    {
        const char *name;
        Steps steps;
        QString positions;
        QString current; // of 001
        QString first;   // of 001
        int rows;        // of 001's history
        bool refused;    // the last save throws PositionTaken
    } cases[] = {
        {"transfer vacates the old position and takes the new",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             appoint(row("001", "P2", 18000, y2022));
         },
         "P1=0/ P2=1/001 P3=0/ P4=1/002", p2Current, p1First, 2, false},
        {"pay step in the same position ends held",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             appoint(row("001", "P1", 16500, QDate(2021, 1, 1)));
         },
         "P1=1/001 P2=0/ P3=0/ P4=1/002", "P1/ตำแหน่ง P1/L1/B1/16500/2021-01-01/1", p1First, 2, false},
        {"back-dated row keeps the present position and marks no old one held",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             // Dated 2018, before the 2020 row, so it becomes the first appointment while P1 stays
             // current. P2 must remain vacant although the history now names it.
             appoint(row("001", "P2", 12000, y2018, QDate(2019, 12, 31)));
         },
         "P1=1/001 P2=0/ P3=0/ P4=1/002", p1Current, "2018-03-01/P2/ตำแหน่ง P2/L2/B2/ฝ่าย P2/แผนก P2/12000", 2, false},
        {"back-dated row in a position another employee holds now takes nothing",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             // P4 belongs to 002 today, yet this save must go through: a row that ends up older
             // than the current one takes no position, so there is nothing to refuse.
             appoint(row("001", "P4", 11000, QDate(2015, 5, 1), QDate(2017, 1, 31)));
         },
         "P1=1/001 P2=0/ P3=0/ P4=1/002", p1Current, "2015-05-01/P4/ตำแหน่ง P4/L4/B4/ฝ่าย P4/แผนก P4/11000", 2, false},
        {"edit of an older row changes the first appointment only",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             appoint(row("001", "P2", 18000, y2022));
             // Index 0 is the 2020 row in P1. It is the first appointment but not the current one,
             // so level L9 reaches first() and not current().
             edit(nth("001", 0), [](Appointment &a) { a.level = "L9"; });
         },
         "P1=0/ P2=1/001 P3=0/ P4=1/002", p2Current, "2020-01-06/P1/ตำแหน่ง P1/L9/B1/ฝ่าย P1/แผนก P1/15000", 2, false},
        {"edit of an older row to a position held by another takes nothing",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             appoint(row("001", "P2", 18000, y2022));
             // Only the number changes. The name, level and branch are saved as the row holds them
             // and are not looked up in the register, so first() shows P4 beside the name of P1.
             edit(nth("001", 0), [](Appointment &a) { a.posiNo = "P4"; });
         },
         "P1=0/ P2=1/001 P3=0/ P4=1/002", p2Current, "2020-01-06/P4/ตำแหน่ง P1/L1/B1/ฝ่าย P1/แผนก P1/15000", 2, false},
        {"edit of the current row's salary updates the employee",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             appoint(row("001", "P2", 18000, y2022));
             edit(latest("001"), [](Appointment &a) { a.salary = 18750.5; });
         },
         "P1=0/ P2=1/001 P3=0/ P4=1/002", "P2/ตำแหน่ง P2/L2/B2/18750.5/2022-07-01/1", p1First, 2, false},
        {"edit of the current row into another position moves the employee",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             // The single row is both first and current, so both groups of the employee change, P1
             // is freed and P3 is taken.
             edit(latest("001"), [](Appointment &a) { a.posiNo = "P3"; });
         },
         "P1=0/ P2=0/ P3=1/001 P4=1/002", "P3/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1",
         "2020-01-06/P3/ตำแหน่ง P1/L1/B1/ฝ่าย P1/แผนก P1/15000", 1, false},
        {"edit that dates the current row back makes the previous row current again",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             appoint(row("001", "P2", 18000, y2022));
             // Moves the P2 row from 2022 to 2018. The P1 row of 2020 is then the latest, so P1 is
             // taken again, P2 is freed and the P2 row becomes the first appointment.
             edit(latest("001"), [&](Appointment &a) { a.dateIn = y2018; });
         },
         "P1=1/001 P2=0/ P3=0/ P4=1/002", p1Current, "2018-03-01/P2/ตำแหน่ง P2/L2/B2/ฝ่าย P2/แผนก P2/18000", 2, false},
        {"two rows of one date: the later row is the current one",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             // Both rows are dated 2020-01-06. The one saved later is current, while the one saved
             // earlier remains the first appointment.
             appoint(row("001", "P2", 18000, y2020));
         },
         "P1=0/ P2=1/001 P3=0/ P4=1/002", "P2/ตำแหน่ง P2/L2/B2/18000/2020-01-06/1", p1First, 2, false},
        {"a number the register does not know is recorded as typed",
         [&] { appoint(row("001", "X9", 15000, y2020)); },
         "P1=0/ P2=0/ P3=0/ P4=1/002", "X9/ตำแหน่ง X9/L9/B9/15000/2020-01-06/1",
         "2020-01-06/X9/ตำแหน่ง X9/L9/B9/ฝ่าย X9/แผนก X9/15000", 1, false},
        {"new current row in a position another employee holds is refused",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             // This row would become current, and P4 is held by 002, so the save is refused. The
             // history keeps its one row and 001 stays in P1.
             appoint(row("001", "P4", 30000, y2022));
         },
         "P1=1/001 P2=0/ P3=0/ P4=1/002", p1Current, p1First, 1, true},
        {"first appointment in a position another employee holds is refused",
         [&] { appoint(row("001", "P4", 30000, y2022)); },
         "P1=0/ P2=0/ P3=0/ P4=1/002", "////0/-/1", "-///////0", 0, true},
        {"edit of the current row into a held position is refused",
         [&] {
             appoint(row("001", "P1", 15000, y2020));
             edit(latest("001"), [](Appointment &a) { a.posiNo = "P4"; });
         },
         "P1=1/001 P2=0/ P3=0/ P4=1/002", p1Current, p1First, 1, true},
    };
    const QString employee002 = "P4/ตำแหน่ง P4/L4/B4/20000/2019-04-01/1";
    // Each case is compared in full: history size, whole register, both groups of 001, and the
    // record of 002, which no case may change.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reseed();
        bool refused = false;
        try {
            c.steps();
        } catch (const AppointmentService::PositionTaken &e) {
            // Every refused case aims at P4, held by 002, so one message fits them all.
            refused = true;
            EXPECT_EQ(e.message(), QStringLiteral("ตำแหน่ง P4 ไม่ว่างแล้ว (พนักงานรหัส 002 ครองตำแหน่งนี้อยู่) "
                                                  "กรุณาเลือกตำแหน่งว่างอื่น"));
        }
        // Catches both directions: a refusal that did not come and one that was not expected.
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(service->history("001").size(), c.rows);
        EXPECT_EQ(positions(), c.positions);
        EXPECT_EQ(current("001"), c.current);
        EXPECT_EQ(first("001"), c.first);
        EXPECT_EQ(current("002"), employee002);
        // Every employee in a position is the one the register has holding it.
        EXPECT_EQ(scalar(db(), "select count(*) from person e join posi p on p.posi_no = e.posi_no"
                               " where e.posi_status = '1' and p.posi_person <> e.per_no"),
                  "0");
    }
}

TEST_P(AppointmentServiceTest, DeletingTheCurrentRowChangesNeitherEmployeeNorPositions)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)));
    appoint(row("001", "P2", 18000, QDate(2022, 7, 1)));
    const QString before = current("001") + "|" + first("001");

    // Removing a row touches the history alone. Although the row was the current one, 001 is not
    // moved back to P1 and P2 is not freed.
    service->remove(service->history("001").last().id);

    EXPECT_EQ(service->history("001").size(), 1);
    EXPECT_EQ(current("001") + "|" + first("001"), before);
    EXPECT_EQ(position("P1"), "0/");
    EXPECT_EQ(position("P2"), "1/001");
}

TEST_P(AppointmentServiceTest, HistoryHoldsOnlyTheEmployeesRows)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)));
    appoint(row("003", "P2", 14000, QDate(2019, 5, 1)));

    ASSERT_EQ(service->history("003").size(), 1);
    EXPECT_EQ(service->history("003")[0].posiNo, "P2");
    // A number with no rows, here one that is not even an employee, gives an empty list and no
    // error.
    EXPECT_TRUE(service->history("004").isEmpty());
    EXPECT_EQ(current("001"), "P1/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1");
}

TEST_P(AppointmentServiceTest, EditOfARowDeletedMeanwhileWritesNothing)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)));
    Appointment gone = service->history("001").first();
    service->remove(gone.id);
    // The copy still carries the id of the removed row, so the save is an edit that finds nothing
    // to change. Asking for P3 as well would reveal a save that went on to the register before
    // noticing.
    gone.posiNo = "P3";

    try {
        service->save(gone);
        FAIL() << "the edit of a deleted row succeeded";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }
    EXPECT_EQ(position("P3"), "0/");
    // The employee still shows P1, because neither the removal nor the failed edit touches the
    // record.
    EXPECT_EQ(current("001"), "P1/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1");
}

// Another workstation holds a write lock: the save fails as locked within
// the timeout and posi_his, posi and person are left as they were. On
// PostgreSQL only the employees are locked, so the history row and the
// positions are written before the save reaches the lock: they are rolled
// back with the rest, and the employee never points at a position he left.
TEST_P(AppointmentServiceTest, LockDuringTheSaveLeavesAllThreeTablesUnchanged)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)));
    // Taken before the lock, so the state after the failed save can be compared with it as one
    // string.
    const QString before = current("001") + "|" + first("001") + "|" + position("P1") + "|" + position("P2");

    auto other = folder->open("d_other");
    if (folder->isPostgres()) {
        Sql(*other, "BEGIN").exec();
        // EXCLUSIVE mode still lets other sessions read the table but blocks their writes, so the
        // save can look at the employee and then stops at the update.
        Sql(*other, "LOCK TABLE person IN EXCLUSIVE MODE").exec();
    } else {
        // BEGIN IMMEDIATE takes the write lock at once, and it covers the whole SQLite database. A
        // write to an unrelated table is therefore enough to hold up the save.
        Sql(*other, "BEGIN IMMEDIATE").exec();
        Sql(*other, "insert into religion (relig_no, relig_name) values ('9', 'x')").exec();
    }
    try {
        service->save(row("001", "P2", 18000, QDate(2022, 7, 1)));
        FAIL() << "the save went through a lock";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLock()) << e.message().toStdString();
    }
    // Ends the foreign transaction before the tables are compared, which also drops the religion
    // row.
    Sql(*other, "ROLLBACK").exec();

    EXPECT_EQ(service->history("001").size(), 1);
    EXPECT_EQ(current("001") + "|" + first("001") + "|" + position("P1") + "|" + position("P2"), before);
}

TEST_P(AppointmentServiceTest, VacantPositionsInNumberOrNameOrder)
{
    // The names run against the numbers: A9 starts with the first Thai letter and A1 with the
    // last. The two orders therefore begin with different positions, and a sort by the wrong
    // column would show.
    addPosition("A9", "ก พนักงาน", "0");
    addPosition("A1", "ฮ ผู้จัดการ", "0");
    // Held by 002, so it must be missing from both lists even though its number and name would
    // sort near the front.
    addPosition("A5", "ข ผู้ช่วย", "1", "002");

    QStringList byNumber, byName;
    for (const Position &p : service->vacantPositions(SearchBy::Number))
        byNumber << p.posiNo;
    for (const Position &p : service->vacantPositions(SearchBy::Name))
        byName << p.posiNo;
    EXPECT_EQ(byNumber, QStringList({"A1", "A9", "P1", "P2", "P3"})); // P4 is held by 002
    EXPECT_EQ(byName.first(), "A9");
    EXPECT_FALSE(byName.contains("A5"));
    const QList<Position> rows = service->vacantPositions(SearchBy::Number);
    EXPECT_EQ(rows[0].office1, "ฝ่าย A1");
}

// Two workstations appoint two employees to one vacant position at the same
// moment, each as its own process on the shared database: exactly one of
// them gets it, the other is told that it is no longer vacant, and the
// register ends with one employee in the position.
TEST_P(AppointmentServiceTest, TwoWorkstationsAppointingToOneVacantPositionAtOnceGiveItToOne)
{
    // The signal is the mere existence of this file in the shared folder. Both children poll for
    // it.
    const QString go = folder->path() + "/go";
    QProcess workstations[2];
    const QString people[2] = {"001", "003"};
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QS_RACE_FOLDER", folder->path());
        env.insert("QS_RACE_PERSON", people[i]);
        env.insert("QS_RACE_GO", go);
        workstations[i].setProcessEnvironment(env);
        // Errors go straight to the console, which keeps standard output for the RACE lines that
        // are parsed below.
        workstations[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same test binary with a filter for the child test. Its DISABLED_ prefix
        // keeps it out of normal runs, so the extra flag is needed to run it here.
        workstations[i].start(QCoreApplication::applicationFilePath(),
                              {"--gtest_also_run_disabled_tests", "--gtest_filter=AppointmentRaceWorkstation.*"});
    }
    // Both are connected and waiting before either may save.
    QString output[2];
    for (int i = 0; i < 2; ++i) {
        // Output may arrive in pieces, so it is collected until the ready line is complete. The
        // wait also ends when the child exits or stays silent for 20 seconds, and the assertion
        // then prints what was received.
        while (!output[i].contains("RACE ready") && workstations[i].waitForReadyRead(20000))
            output[i] += QString::fromUtf8(workstations[i].readAllStandardOutput());
        ASSERT_TRUE(output[i].contains("RACE ready")) << output[i].toStdString();
    }
    QFile(go).open(QIODevice::WriteOnly);
    QStringList outcomes;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(workstations[i].waitForFinished(30000));
        output[i] += QString::fromUtf8(workstations[i].readAllStandardOutput());
        const int at = output[i].indexOf("RACE result ");
        ASSERT_GE(at, 0) << output[i].toStdString();
        // "RACE result " is 12 characters long, so at + 12 is where the outcome begins. The text
        // is cut at the line end because googletest prints its own lines after it: "RACE result
        // saved" gives "saved".
        outcomes << output[i].mid(at + 12).section('\n', 0, 0).trimmed();
    }
    // Must be worked out before the sort, which loses the link between an outcome and its process.
    // The loser is then 1 - winner.
    const int winner = outcomes[0] == "saved" ? 0 : 1;
    outcomes.sort();
    EXPECT_EQ(outcomes, (QStringList{"saved", "taken"}));
    EXPECT_EQ(position("P1"), "1/" + people[winner]);
    EXPECT_EQ(scalar(db(), "select count(*) from person where posi_no = 'P1' and posi_status = '1'"), "1");
    // The refused save leaves no history row behind for the loser.
    EXPECT_EQ(service->history(people[1 - winner]).size(), 0);
}

// The instantiation belongs to the whole suite, so the TEST_P further down is covered too. The
// plain TESTs do not depend on a backend and run once.
QS_INSTANTIATE_BACKENDS(AppointmentServiceTest);

// One side of the test above, run as a process of its own: connects, says
// so, waits for the signal and appoints its employee to P1.
TEST(AppointmentRaceWorkstation, DISABLED_AppointToP1)
{
    // The variable is set only by the parent test, so a direct run of the disabled tests skips
    // this one.
    const QString folderPath = qEnvironmentVariable("QS_RACE_FOLDER");
    if (folderPath.isEmpty())
        GTEST_SKIP() << "run by TwoWorkstationsAppointingToOneVacantPositionAtOnceGiveItToOne";
    const QString perNo = qEnvironmentVariable("QS_RACE_PERSON");
    auto db = Database::open(folderPath, "d_race_" + perNo);
    AppointmentService service(*db);
    // std::endl flushes. Without that the line could stay in the buffer of the pipe while the
    // parent waits for it.
    std::cout << "RACE ready" << std::endl;
    // Polling every millisecond lets both processes start their save almost together. The limit of
    // 20 seconds keeps a child from waiting forever when no signal comes.
    const QDeadlineTimer deadline(20000);
    while (!QFile::exists(qEnvironmentVariable("QS_RACE_GO")) && !deadline.hasExpired())
        QThread::msleep(1);
    QString result;
    try {
        service.save(row(perNo, "P1", 15000, QDate(2024, 1, 2)));
        result = "saved";
    } catch (const AppointmentService::PositionTaken &) {
        result = "taken";
    } catch (const DbError &e) {
        // This text matches neither "saved" nor "taken", so the parent's comparison fails and
        // prints the message.
        result = "error " + e.message();
    }
    std::cout << "RACE result " << result.toStdString() << std::endl;
}

// The result is an index into the list as given. "ab" fits rows 0 and 2 and yields 0; "cl" passes
// over "Clerk" and yields 1. An empty prefix fits the first row, and -1 means that nothing fits.
TEST(AppointmentServiceFind, PrefixIsCaseSensitiveAndTakesTheFirstInListOrder)
{
    QList<Position> rows(3);
    rows[0].posiNo = "ab1";
    rows[0].posiName = "Clerk";
    rows[1].posiNo = "AB2";
    rows[1].posiName = "clerk";
    rows[2].posiNo = "ab3";
    rows[2].posiName = "Driver";
    EXPECT_EQ(AppointmentService::findPrefix(rows, SearchBy::Number, "ab"), 0);
    EXPECT_EQ(AppointmentService::findPrefix(rows, SearchBy::Number, "AB"), 1);
    EXPECT_EQ(AppointmentService::findPrefix(rows, SearchBy::Name, "cl"), 1);
    EXPECT_EQ(AppointmentService::findPrefix(rows, SearchBy::Name, "x"), -1);
    EXPECT_EQ(AppointmentService::findPrefix(rows, SearchBy::Name, ""), 0);
}

// Employee 001 moves from P1 to P2 while another workstation, which saw P1
// free up, gave it to 002: the move frees P1 only while 001 still holds it,
// so P1 stays with 002.
TEST_P(AppointmentServiceTest, AMoveLeavesAPositionThatAnotherWorkstationGaveAwayWithItsNewHolder)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)));
    const std::unique_ptr<Database> other = folder->open(QStringLiteral("d_other"));
    // Changes the register alone. The record of 001 still names P1, so the next save finds an old
    // position to vacate that someone else now holds.
    Sql(*other, "update posi set posi_person = '002', posi_status = '1' where posi_no = 'P1'").exec();
    appoint(row("001", "P2", 18000, QDate(2022, 7, 1)));
    EXPECT_EQ(position("P1"), "1/002");
    EXPECT_EQ(position("P2"), "1/001");
}
