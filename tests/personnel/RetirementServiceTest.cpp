#include "BackendTest.h"

#include "attendance/WorkTableConfig.h"
#include "attendance/WorkTableService.h"
#include "data/Sql.h"
#include "payroll/PayPeriodService.h"
#include "personnel/RetirementService.h"

#include <functional>

namespace {

using Field = RetirementService::Refused::Field;

}

// Positions P1 held by E1, P3 held by E3, P2 vacant since E2 ended there,
// P4 vacant although E4 is still recorded in it as employed, P5 vacant.
class RetirementServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (!folder)
            return;
        addPosition("P1", "1", "E1");
        addPosition("P2", "0", "");
        addPosition("P3", "1", "E3");
        addPosition("P4", "0", "");
        addPosition("P5", "0", "");
        addEmployee("E1", "P1", "1");
        addEmployee("E2", "P2", "0");
        addEmployee("E3", "P3", "1");
        addEmployee("E4", "P4", "1");
        Sql(db(), "update person set retire_no = '01', retire_date = :pdate where per_no = 'E2'")
            .bind("pdate", QDate(2025, 6, 30))
            .exec();
        for (const auto &[no, name] : {std::pair{"01", "ลาออก"}, std::pair{"02", "เกษียณอายุ"}})
            Sql(db(), "insert into retire (retire_no, retire_name) values (:pno, :pname)")
                .bind("pno", no)
                .bind("pname", name)
                .exec();
        service = std::make_unique<RetirementService>(db());
    }

    void addPosition(const QString &no, const QString &status, const QString &person)
    {
        Sql q(db());
        q << "insert into posi (posi_no, posi_name, type_work, posi_status, posi_person)"
          << "values (:pno, :pname, '3', :pstatus, :pperson)";
        q.bind("pno", no).bind("pname", "ตำแหน่ง " + no).bind("pstatus", status).bind("pperson", person).exec();
    }

    void addEmployee(const QString &perNo, const QString &posiNo, const QString &status)
    {
        Sql q(db());
        q << "insert into person (per_no, per_name, posi_no, posi_level, salary, posi_status, round_no)"
          << "values (:pno, :pname, :pposi, '3', 15000, :pstatus, '0')";
        q.bind("pno", perNo).bind("pname", "พนักงาน " + perNo).bind("pposi", posiNo).bind("pstatus", status).exec();
    }

    QString position(const QString &no)
    {
        return scalar(db(), "select posi_status || '/' || coalesce(posi_person, '') from posi where posi_no = '" + no + "'");
    }
    // Status, ending type and ending date ("-" for none) of an employee.
    QString employee(const QString &perNo)
    {
        Sql q(db(), "select posi_no, posi_status, retire_no, retire_date from person where per_no = :pno");
        q.bind("pno", perNo).exec();
        if (!q.next())
            return "none";
        const QDate d = q.date("retire_date");
        return q.string("posi_no") + "/" + q.string("posi_status") + "/" + q.string("retire_no") + "/" +
               (q.isNull("retire_date") ? "-" : d.toString(Qt::ISODate));
    }
    // Everything the two operations may write.
    QString state()
    {
        return column(db(), "select posi_no || ':' || posi_status || ':' || coalesce(posi_person, '') from posi"
                            " order by posi_no").join(" ") +
               " | " +
               column(db(), "select per_no || ':' || posi_no || ':' || posi_status || ':' || coalesce(retire_no, '')"
                            " || ':' || coalesce(cast(retire_date as varchar(10)), '-') from person order by per_no")
                   .join(" ");
    }

    RetirementService::Ending ending(const QString &posiNo, const QString &perNo, const QString &date = "31/12/2026")
    {
        return {posiNo, perNo, "02", date};
    }

    std::unique_ptr<RetirementService> service;
};

TEST_P(RetirementServiceTest, PositionsInStoredOrderWithTheirHolderThroughThePosition)
{
    Sql(db(), "update posi set posi_no = 'A1' where posi_no = 'P5'").exec();
    QStringList numbers;
    for (const Position &p : service->positions())
        numbers << p.posiNo;
    EXPECT_EQ(numbers, (QStringList{"P1", "P2", "P3", "P4", "A1"}));

    const QList<Position> rows = service->positions();
    const PositionHolder held = service->holder(rows[2]);
    EXPECT_EQ(held.perNo, "E3");
    EXPECT_EQ(held.perName, "พนักงาน E3");
    EXPECT_EQ(held.level, "3");
    EXPECT_EQ(held.salary, 15000);
    EXPECT_EQ(service->holder(rows[3]).perNo, ""); // vacant: E4 is not its holder

    QStringList types;
    for (const CodeTableRow &t : service->endingTypes())
        types << t.code + " " + t.name;
    EXPECT_EQ(types, (QStringList{"01 ลาออก", "02 เกษียณอายุ"}));
}

// The ended employee then gets no row of the daily work table and no pay
// record of a new period; the holder of the other position still does.
TEST_P(RetirementServiceTest, EndingAHeldPositionFreesItAndEndsItsHolder)
{
    service->end(ending("P1", "E1"));
    EXPECT_EQ(position("P1"), "0/");
    EXPECT_EQ(employee("E1"), "P1/0/02/2026-12-31");
    EXPECT_EQ(position("P3"), "1/E3");
    EXPECT_EQ(employee("E3"), "P3/1//-");

    WorkTableService(db(), WorkTables::dayTable()).createDay(QDate(2027, 1, 4), "0");
    EXPECT_EQ(column(db(), "select per_no from work_day order by per_no"), (QStringList{"E3", "E4"}));
    PayPeriodService(db()).createForAll(QDate(2027, 1, 1), QDate(2027, 1, 31));
    EXPECT_EQ(column(db(), "select per_no from process order by per_no"), QStringList{"E3"});
}

TEST_P(RetirementServiceTest, AnEndDateThatCannotBeReadNamesTheBoxAndWritesNothing)
{
    const QString before = state();
    for (const QString &typed : {QString(), QStringLiteral("31/02/2026"), QStringLiteral("สิ้นปี"),
                                 QStringLiteral("31/12/2569")}) {
        SCOPED_TRACE(typed.toStdString());
        try {
            service->end(ending("P1", "E1", typed));
            ADD_FAILURE() << "ended with an unreadable date";
        } catch (const RetirementService::Refused &e) {
            EXPECT_EQ(e.field(), Field::EndDate);
            EXPECT_TRUE(e.message().startsWith("ช่อง \"ว.ด.ป ที่สิ้นสุด\"")) << e.message().toStdString();
        }
        EXPECT_EQ(state(), before);
    }
}

// The position is freed first; a lock on the employees, met by the second
// update, takes that back with it.
TEST_P(RetirementServiceTest, ALockDuringTheEndingRollsBothUpdatesBack)
{
    const QString before = state();
    const int keep = Database::lockTimeoutMs();
    Database::setLockTimeoutMs(300);
    auto other = folder->open("d_other");
    auto mine = folder->open("d_ref_posi");
    Database::setLockTimeoutMs(keep);
    if (folder->isPostgres()) {
        Sql(*other, "BEGIN").exec();
        Sql(*other, "LOCK TABLE person IN EXCLUSIVE MODE").exec();
    } else {
        Sql(*other, "BEGIN IMMEDIATE").exec();
        Sql(*other, "insert into religion (relig_no, relig_name) values ('9', 'x')").exec();
    }
    try {
        RetirementService(*mine).end(ending("P1", "E1"));
        ADD_FAILURE() << "ended through a lock";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLock()) << e.message().toStdString();
    }
    Sql(*other, "ROLLBACK").exec();
    EXPECT_EQ(state(), before);
}

TEST_P(RetirementServiceTest, EndingIsRefusedWhenThePositionOrItsHolderChangedMeanwhile)
{
    struct Case
    {
        const char *name;
        RetirementService::Ending ending;
        const char *says;
    };
    const Case cases[] = {
        {"position vacated meanwhile", ending("P2", "E2"), "ไม่ได้มีพนักงานเลขที่ E2 ครองอยู่แล้ว"},
        {"held by someone else now", ending("P3", "E1"), "ไม่ได้มีพนักงานเลขที่ E1 ครองอยู่แล้ว"},
        {"holder no longer registered", ending("P1", "E9"), "ไม่พบพนักงานเลขที่ E9"},
        {"no holder found", ending("P1", ""), "ตำแหน่งเลขที่ P1 ไม่มีพนักงานผู้ครองตำแหน่ง"},
        {"no ending type", {"P1", "E1", "", "31/12/2026"}, "ยังไม่ได้เลือกประเภทการสิ้นสุด"},
    };
    const QString before = state();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            service->end(c.ending);
            ADD_FAILURE() << "ended";
        } catch (const RetirementService::Refused &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
        }
        EXPECT_EQ(state(), before);
    }
}

TEST_P(RetirementServiceTest, TakingBackAMatchingEndingRestoresPositionAndEmployee)
{
    service->end(ending("P1", "E1"));
    service->takeBack("P1", "E1");
    EXPECT_EQ(position("P1"), "1/E1");
    EXPECT_EQ(employee("E1"), "P1/1//-");
    EXPECT_EQ(scalar(db(), "select count(*) from person where per_no = 'E1' and retire_date is null"), "1");

    service->takeBack("P2", "E2");
    EXPECT_EQ(position("P2"), "1/E2");
    EXPECT_EQ(employee("E2"), "P2/1//-");
}

TEST_P(RetirementServiceTest, TakingBackIsRefusedUnlessPositionAndEmployeeMatchAnEnding)
{
    struct Case
    {
        const char *name;
        std::function<void()> setUp;
        const char *posiNo;
        const char *perNo;
        Field field;
        const char *says;
    };
    const Case cases[] = {
        {"no position typed", {}, "", "E2", Field::Position, "ยังไม่ได้ใส่เลขที่ตำแหน่ง"},
        {"no employee typed", {}, "P2", "", Field::Employee, "ยังไม่ได้ใส่เลขที่พนักงาน"},
        {"unknown position", {}, "P9", "E2", Field::Position, "ไม่พบตำแหน่งเลขที่ P9"},
        {"position held", {}, "P3", "E2", Field::Position, "ตำแหน่งเลขที่ P3 ไม่ว่าง : พนักงานเลขที่ E3"},
        {"unknown employee", {}, "P2", "E9", Field::Employee, "ไม่พบพนักงานเลขที่ E9"},
        {"still employed", {}, "P4", "E4", Field::Employee, "พนักงานเลขที่ E4 ยังเป็นพนักงานอยู่"},
        {"ended in another position", {}, "P5", "E2", Field::Employee,
         "พนักงานเลขที่ E2 ไม่ได้อยู่ในตำแหน่งเลขที่ P5 (ทะเบียนพนักงานบันทึกตำแหน่งเลขที่ P2)"},
        {"now recorded in another position",
         [this] {
             service->end(ending("P1", "E1"));
             Sql(db(), "update person set posi_no = 'P5' where per_no = 'E1'").exec();
         },
         "P1", "E1", Field::Employee, "พนักงานเลขที่ E1 ไม่ได้อยู่ในตำแหน่งเลขที่ P1 (ทะเบียนพนักงานบันทึกตำแหน่งเลขที่ P5)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setUp)
            c.setUp();
        const QString before = state();
        try {
            service->takeBack(c.posiNo, c.perNo);
            ADD_FAILURE() << "taken back";
        } catch (const RetirementService::Refused &e) {
            EXPECT_EQ(e.field(), c.field);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
        }
        EXPECT_EQ(state(), before);
    }
}

QS_INSTANTIATE_BACKENDS(RetirementServiceTest);
