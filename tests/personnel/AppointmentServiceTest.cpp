#include "BackendTest.h"

#include "common/MoneyFormat.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "personnel/AppointmentService.h"

#include <QDate>

namespace {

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
        if (IsSkipped())
            return;
        service = std::make_unique<AppointmentService>(db());
        for (const char *no : {"P1", "P2", "P3"})
            addPosition(no, QStringLiteral("ตำแหน่ง ") + no, "0");
        addEmployee("001", "สมชาย ใจดี");
        addEmployee("002", "สมหญิง รักงาน");
    }

    void addPosition(const QString &no, const QString &name, const QString &status, const QString &holder = {})
    {
        Sql q(db());
        q << "insert into posi (posi_no, posi_name, type_work, posi_office1, posi_person, posi_status)"
          << "values (:pno, :pname, '3', :poffice, :pperson, :pstatus)";
        q.bind("pno", no).bind("pname", name).bind("poffice", "ฝ่าย " + no).bind("pperson", holder)
            .bind("pstatus", status).exec();
    }

    void addEmployee(const QString &perNo, const QString &name)
    {
        Sql q(db(), "insert into person (per_no, per_name, posi_status) values (:pno, :pname, '1')");
        q.bind("pno", perNo).bind("pname", name).exec();
    }

    // What the screen does on Save after an add: the main transaction, then
    // the first appointment and the current position from the history.
    void appoint(const Appointment &a, const QString &vacate)
    {
        service->add(a, vacate);
        service->recomputeFirstAppointment(a.person);
        service->recomputeCurrentPosition(a.person);
    }
    void editAndRecompute(const Appointment &a)
    {
        service->edit(a);
        service->recomputeFirstAppointment(a.person);
        service->recomputeCurrentPosition(a.person);
    }

    // "status/holder" of a position.
    QString position(const QString &no)
    {
        Sql q(db(), "select posi_status, posi_person from posi where posi_no = :pno");
        q.bind("pno", no).exec();
        if (!q.next())
            return QStringLiteral("missing");
        return q.string("posi_status") + "/" + q.string("posi_person");
    }

    // The employee's current position: "number/name/level/branch/salary/since/status".
    QString current(const QString &perNo)
    {
        Sql q(db(), "select * from person where per_no = :pno");
        q.bind("pno", perNo).exec();
        q.next();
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

    QString count(const QString &table) { return scalar(db(), "select count(*) from " + table); }

    std::unique_ptr<AppointmentService> service;
};

TEST_P(AppointmentServiceTest, FirstAppointmentHoldsThePositionAndFillsBothGroupsOfTheEmployee)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());

    EXPECT_EQ(position("P1"), "1/001");
    EXPECT_EQ(position("P2"), "0/");
    EXPECT_EQ(current("001"), "P1/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1");
    EXPECT_EQ(first("001"), "2020-01-06/P1/ตำแหน่ง P1/L1/B1/ฝ่าย P1/แผนก P1/15000");
    const QList<Appointment> history = service->history("001");
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].person, "001");
    EXPECT_EQ(history[0].dateOut, QDate()); // an empty date to is stored as no date
    EXPECT_EQ(count("posi_his"), "1");
}

TEST_P(AppointmentServiceTest, TransferVacatesTheOldPositionAndTakesTheNewOne)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    appoint(row("001", "P2", 18000, QDate(2022, 7, 1)), "P1");

    EXPECT_EQ(position("P1"), "0/");
    EXPECT_EQ(position("P2"), "1/001");
    EXPECT_EQ(current("001"), "P2/ตำแหน่ง P2/L2/B2/18000/2022-07-01/1");
    EXPECT_EQ(first("001"), "2020-01-06/P1/ตำแหน่ง P1/L1/B1/ฝ่าย P1/แผนก P1/15000");
}

TEST_P(AppointmentServiceTest, PayStepInTheSamePositionEndsHeld)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    appoint(row("001", "P1", 16500, QDate(2021, 1, 1)), "P1");

    EXPECT_EQ(position("P1"), "1/001");
    EXPECT_EQ(current("001"), "P1/ตำแหน่ง P1/L1/B1/16500/2021-01-01/1");
    EXPECT_EQ(service->history("001").size(), 2);
}

TEST_P(AppointmentServiceTest, RowDatedBeforeTheOthersBecomesTheFirstAppointmentAndKeepsTheCurrent)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    appoint(row("001", "P2", 12000, QDate(2018, 3, 1), QDate(2019, 12, 31)), "P1");

    EXPECT_EQ(first("001"), "2018-03-01/P2/ตำแหน่ง P2/L2/B2/ฝ่าย P2/แผนก P2/12000");
    EXPECT_EQ(current("001"), "P1/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1");
    // The history is listed by date from, whatever the order of entry.
    const QList<Appointment> history = service->history("001");
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].posiNo, "P2");
    EXPECT_EQ(history[0].dateOut, QDate(2019, 12, 31));
    EXPECT_EQ(history[1].posiNo, "P1");
}

TEST_P(AppointmentServiceTest, EditingTheCurrentRowsSalaryUpdatesTheEmployee)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    appoint(row("001", "P2", 18000, QDate(2022, 7, 1)), "P1");
    Appointment latest = service->history("001").last();
    latest.salary = 18750.5;
    editAndRecompute(latest);

    EXPECT_EQ(current("001"), "P2/ตำแหน่ง P2/L2/B2/18750.5/2022-07-01/1");
    EXPECT_EQ(first("001"), "2020-01-06/P1/ตำแหน่ง P1/L1/B1/ฝ่าย P1/แผนก P1/15000");
    EXPECT_EQ(position("P1"), "0/"); // an edit never vacates
    EXPECT_EQ(position("P2"), "1/001");
}

TEST_P(AppointmentServiceTest, EditingAnOlderRowMarksItsPositionHeldAgain)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    appoint(row("001", "P2", 18000, QDate(2022, 7, 1)), "P1");
    Appointment older = service->history("001").first();
    older.level = "L9";
    editAndRecompute(older);

    EXPECT_EQ(position("P1"), "1/001");
    EXPECT_EQ(position("P2"), "1/001");
    EXPECT_EQ(current("001"), "P2/ตำแหน่ง P2/L2/B2/18000/2022-07-01/1");
    EXPECT_EQ(first("001"), "2020-01-06/P1/ตำแหน่ง P1/L9/B1/ฝ่าย P1/แผนก P1/15000");
}

TEST_P(AppointmentServiceTest, DeletingTheCurrentRowChangesNeitherEmployeeNorPositions)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    appoint(row("001", "P2", 18000, QDate(2022, 7, 1)), "P1");
    const QString before = current("001") + "|" + first("001");

    service->remove(service->history("001").last().id);

    EXPECT_EQ(service->history("001").size(), 1);
    EXPECT_EQ(current("001") + "|" + first("001"), before);
    EXPECT_EQ(position("P1"), "0/");
    EXPECT_EQ(position("P2"), "1/001");
}

TEST_P(AppointmentServiceTest, HistoryHoldsOnlyTheEmployeesRows)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    appoint(row("002", "P2", 14000, QDate(2019, 5, 1)), QString());

    ASSERT_EQ(service->history("002").size(), 1);
    EXPECT_EQ(service->history("002")[0].posiNo, "P2");
    EXPECT_TRUE(service->history("003").isEmpty());
    EXPECT_EQ(current("001"), "P1/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1");
}

TEST_P(AppointmentServiceTest, EditOfARowDeletedMeanwhileWritesNothing)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    Appointment gone = service->history("001").first();
    service->remove(gone.id);
    gone.posiNo = "P3";

    try {
        service->edit(gone);
        FAIL() << "the edit of a deleted row succeeded";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }
    EXPECT_EQ(position("P3"), "0/");
    EXPECT_EQ(current("001"), "P1/ตำแหน่ง P1/L1/B1/15000/2020-01-06/1");
}

// Another workstation holds a write lock: the main save fails as locked
// within the timeout and posi_his, posi and person are left as they were.
TEST_P(AppointmentServiceTest, LockDuringTheMainSaveLeavesAllThreeTablesUnchanged)
{
    appoint(row("001", "P1", 15000, QDate(2020, 1, 6)), QString());
    const QString before = current("001") + "|" + first("001") + "|" + position("P1") + "|" + position("P2");

    auto other = folder->open("d_other");
    if (folder->isPostgres()) {
        Sql(*other, "BEGIN").exec();
        Sql(*other, "LOCK TABLE posi IN EXCLUSIVE MODE").exec();
    } else {
        Sql(*other, "BEGIN IMMEDIATE").exec();
        Sql(*other, "insert into religion (relig_no, relig_name) values ('9', 'x')").exec();
    }
    try {
        service->add(row("001", "P2", 18000, QDate(2022, 7, 1)), "P1");
        FAIL() << "the save went through a lock";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLock()) << e.message().toStdString();
    }
    Sql(*other, "ROLLBACK").exec();

    EXPECT_EQ(count("posi_his"), "1");
    EXPECT_EQ(current("001") + "|" + first("001") + "|" + position("P1") + "|" + position("P2"), before);
}

TEST_P(AppointmentServiceTest, VacantPositionsInNumberOrNameOrder)
{
    addPosition("A9", "ก พนักงาน", "0");
    addPosition("A1", "ฮ ผู้จัดการ", "0");
    addPosition("A5", "ข ผู้ช่วย", "1", "002");

    QStringList byNumber, byName;
    for (const Position &p : service->vacantPositions(SearchBy::Number))
        byNumber << p.posiNo;
    for (const Position &p : service->vacantPositions(SearchBy::Name))
        byName << p.posiNo;
    EXPECT_EQ(byNumber, QStringList({"A1", "A9", "P1", "P2", "P3"}));
    EXPECT_EQ(byName.first(), "A9");
    EXPECT_FALSE(byName.contains("A5"));
    const QList<Position> rows = service->vacantPositions(SearchBy::Number);
    EXPECT_EQ(rows[0].office1, "ฝ่าย A1");
}

QS_INSTANTIATE_BACKENDS(AppointmentServiceTest);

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
