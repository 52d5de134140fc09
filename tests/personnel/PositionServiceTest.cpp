#include "BackendTest.h"

#include "data/DbError.h"
#include "data/Sql.h"
#include "personnel/PositionService.h"

namespace {

Position position(const QString &no, const QString &name, const QString &status = QStringLiteral("0"))
{
    Position p;
    p.posiNo = no;
    p.posiName = name;
    p.typeWork = QStringLiteral("3");
    p.status = status;
    return p;
}

void addEmployee(const Database &db, const QString &perNo, const QString &name, const QString &posiNo,
                 const QString &status)
{
    Sql q(db);
    q << "insert into person (per_no, per_name, posi_no, posi_status)"
      << "values (:pper_no, :pper_name, :pposi_no, :pposi_status)";
    q.bind("pper_no", perNo).bind("pper_name", name).bind("pposi_no", posiNo).bind("pposi_status", status).exec();
}

}

class PositionServiceTest : public BackendTest
{
protected:
    PositionService service() { return PositionService(db()); }
};
QS_INSTANTIATE_BACKENDS(PositionServiceTest);

TEST_P(PositionServiceTest, InsertWritesTheFifteenColumnsAndLeavesTheRestEmpty)
{
    Position p = position("P01", "ผู้จัดการฝ่ายบัญชี", "1");
    p.office1 = "ฝ่ายบัญชี";
    p.office2 = "สำนักงานใหญ่";
    p.range = "5-7";
    p.typeWork = "1";
    p.person = "E001";
    p.allowances = {1500, 200.5, 3000, 0, 350.25, 1, 2};
    service().insert(p);

    const QList<Position> rows = service().list();
    ASSERT_EQ(rows.size(), 1);
    const Position &r = rows.first();
    EXPECT_GT(r.id, 0);
    EXPECT_EQ(r.posiNo, p.posiNo);
    EXPECT_EQ(r.posiName, p.posiName);
    EXPECT_EQ(r.office1, p.office1);
    EXPECT_EQ(r.office2, p.office2);
    EXPECT_EQ(r.range, p.range);
    EXPECT_EQ(r.typeWork, "1");
    EXPECT_EQ(r.status, "1");
    EXPECT_EQ(r.person, "E001");
    EXPECT_EQ(r.allowances, p.allowances);
    EXPECT_EQ(scalar(db(), "select count(*) from posi where salary is null and posi_level is null"
                           " and for_etc3 is null and min_social is null and tag is null"),
              "1");
}

TEST_P(PositionServiceTest, UpdateFindsTheRowItEditsAndLeavesEmployeesAlone)
{
    service().insert(position("001", "พนักงานขาย"));
    service().insert(position("002", "พนักงานบัญชี"));
    addEmployee(db(), "E1", "สมชาย ใจดี", "001", "1");
    Sql(db(), "update posi set posi_person = 'E1' where posi_no = '001'").exec();
    const int id = service().list().first().id;

    Position changed = position("009", "หัวหน้าพนักงานขาย", "1");
    changed.id = id;
    changed.allowances[0] = 800;
    service().update(changed, "0");

    const QList<Position> rows = service().list();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].posiNo, "002");
    EXPECT_EQ(rows[0].posiName, "พนักงานบัญชี");
    EXPECT_EQ(rows[1].id, id);
    EXPECT_EQ(rows[1].posiNo, "009");
    EXPECT_EQ(rows[1].posiName, "หัวหน้าพนักงานขาย");
    EXPECT_EQ(rows[1].person, "E1");
    EXPECT_EQ(rows[1].allowances[0], 800.0);
    EXPECT_EQ(scalar(db(), "select posi_no from person where per_no = 'E1'"), "001");
}

TEST_P(PositionServiceTest, RemoveDeletesOnlyThatRow)
{
    service().insert(position("001", "ก"));
    service().insert(position("002", "ข"));
    service().remove(service().list().first().id);
    EXPECT_EQ(column(db(), "select posi_no from posi"), QStringList{"002"});
}

// An appointment saved on another workstation while the position was being
// edited stays: the holder is the row's, and so is the status unless the
// operator typed another one than he was shown.
TEST_P(PositionServiceTest, EditKeepsWhatAnAppointmentChangedMeanwhile)
{
    const struct
    {
        const char *name;
        const char *shown;   // status when the edit began
        const char *present; // status/holder when the save runs
        const char *typed;
        const char *stored;
    } cases[] = {
        {"appointed meanwhile, status untouched", "0", "1/E5", "0", "1/E5"},
        {"freed meanwhile, status untouched", "1", "0/", "1", "0/"},
        {"status typed: vacant", "1", "1/E5", "0", "0/E5"},
        {"status typed: held", "0", "0/", "1", "1/"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sql(db(), "delete from posi").exec();
        service().insert(position("001", "พนักงานขาย"));
        const QStringList present = QString(c.present).split('/');
        Sql set(db(), "update posi set posi_status = :pstatus, posi_person = :pperson");
        set.bind("pstatus", present[0]).bind("pperson", present[1]).exec();

        Position typed = service().list().first();
        typed.status = c.typed;
        typed.person = "E0"; // what the screen kept: never written over the row's
        typed.posiName = "พนักงานขายอาวุโส";
        service().update(typed, c.shown);
        EXPECT_EQ(scalar(db(), "select posi_status || '/' || coalesce(posi_person, '') || '/' || posi_name from posi"),
                  QString(c.stored) + "/พนักงานขายอาวุโส");
    }
}

// A number is the key that employees, histories and pay records use: a
// second position under it would be renamed, copied and deleted together
// with the first.
TEST_P(PositionServiceTest, NumberOfAnotherPositionIsRefusedOnAddAndEdit)
{
    service().insert(position("001", "พนักงานขาย"));
    service().insert(position("002", "พนักงานบัญชี"));
    const QString before = column(db(), "select posi_no || ':' || posi_name from posi order by posi_id").join(',');
    const QString refusal = QStringLiteral("เลขที่ตำแหน่ง 001 มีอยู่แล้วในตำแหน่งอื่น กรุณาใช้เลขที่ตำแหน่งอื่น");

    try {
        service().insert(position("001", "ซ้ำ"));
        FAIL() << "a second position 001 was added";
    } catch (const PositionService::NumberTaken &e) {
        EXPECT_EQ(e.message(), refusal);
    }
    Position renamed = service().list().last();
    renamed.posiNo = "001";
    renamed.allowances[0] = 999;
    try {
        service().update(renamed, "0");
        FAIL() << "position 002 was renumbered to 001";
    } catch (const PositionService::NumberTaken &e) {
        EXPECT_EQ(e.message(), refusal);
    }
    EXPECT_EQ(column(db(), "select posi_no || ':' || posi_name from posi order by posi_id").join(','), before);

    // Its own number is no obstacle: an edit that keeps it, or a free one, saves.
    renamed.posiNo = "002";
    service().update(renamed, "0");
    renamed.posiNo = "003";
    service().update(renamed, "0");
    EXPECT_EQ(column(db(), "select posi_no from posi order by posi_no"), (QStringList{"001", "003"}));
}

// Blanks around a typed number are not part of it: "07-001 " is stored as
// "07-001", and a number stored with blanks by an older version is still
// the same number.
TEST_P(PositionServiceTest, APositionNumberIsTrimmedBeforeItIsStoredAndCompared)
{
    service().insert(position("07-001 ", "พนักงานขาย"));
    EXPECT_EQ(column(db(), "select posi_no from posi"), QStringList{"07-001"});
    EXPECT_THROW(service().insert(position(" 07-001", "ซ้ำ")), PositionService::NumberTaken);
    Sql(db(), "insert into posi (posi_no, posi_name, posi_status) values ('08-001  ', 'เก่า', '0')").exec();
    EXPECT_THROW(service().insert(position("08-001", "ซ้ำ")), PositionService::NumberTaken);
    Position edited = service().list().first();
    edited.posiNo = "07-002\t ";
    service().update(edited, "0");
    EXPECT_EQ(column(db(), "select posi_no from posi order by posi_id"), (QStringList{"07-002", "08-001  "}));
    EXPECT_FALSE(PositionService::isValidEntry("   ", "3"));
}

// Another workstation deleted the position while it was being edited: the
// edit fails as such (the screen hands it to the standard handlers) and
// nothing comes back.
TEST_P(PositionServiceTest, EditOfAPositionDeletedMeanwhileFailsAsDeleted)
{
    service().insert(position("001", "พนักงานขาย"));
    Position edited = service().list().first();
    auto other = folder->open("d_other");
    PositionService(*other).remove(edited.id);

    edited.posiName = "หัวหน้าพนักงานขาย";
    try {
        service().update(edited, "0");
        FAIL() << "the edit of a deleted position reported success";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }
    EXPECT_EQ(scalar(db(), "select count(*) from posi"), "0");
}

TEST_P(PositionServiceTest, HolderLineComesFromTheActiveEmployeeOfThePosition)
{
    addEmployee(db(), "E1", "สมชาย ใจดี", "001", "1");
    addEmployee(db(), "E2", "สมศรี มีสุข", "002", "0"); // terminated: no longer holds it
    const QString captionsOnly = QStringLiteral("ผู้ดำรงตำแหน่ง  รหัสพนักงาน    ชื่อพนักงาน ");

    EXPECT_EQ(service().holderLine("1", "001"), QStringLiteral("ผู้ดำรงตำแหน่ง  รหัสพนักงาน E1   ชื่อพนักงาน สมชาย ใจดี"));
    EXPECT_EQ(service().holderLine("0", "001"), QString()) << "vacant wins over an employee still pointing to it";
    EXPECT_EQ(service().holderLine("1", "002"), captionsOnly);
    EXPECT_EQ(service().holderLine("1", "003"), captionsOnly);
}

TEST_P(PositionServiceTest, SearchListComesInTheChosenOrder)
{
    service().insert(position("001", "พนักงานบัญชี"));
    service().insert(position("002", "ช่างไฟฟ้า"));
    service().insert(position("003", "พนักงานขาย"));

    auto numbers = [](const QList<Position> &rows) {
        QStringList out;
        for (const Position &p : rows)
            out << p.posiNo;
        return out;
    };
    const QList<Position> byName = service().searchList(PositionService::SearchBy::Name);
    EXPECT_EQ(numbers(byName), (QStringList{"002", "003", "001"}));
    EXPECT_EQ(byName.first().posiName, "ช่างไฟฟ้า");
    EXPECT_EQ(numbers(service().searchList(PositionService::SearchBy::Number)), (QStringList{"001", "002", "003"}));
}

TEST(PositionRules, EntryNeedsANumberAndAnEmploymentTypeFromZeroToThree)
{
    const struct
    {
        const char *no;
        const char *type;
        bool valid;
    } cases[] = {
        {"P1", "0", true}, {"P1", "1", true}, {"P1", "2", true}, {"P1", "3", true}, {"P1", "4", false},
        {"P1", "a", false}, {"P1", "", false}, {"P1", "-1", false}, {"", "3", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PositionService::isValidEntry(c.no, c.type), c.valid) << c.no << " / " << c.type;
}

TEST(PositionRules, PrefixSearchIsCaseSensitiveAndTakesTheFirstInListOrder)
{
    QList<Position> rows;
    for (const auto &[no, name] : {std::pair{"A10", "ช่างไฟฟ้า"}, {"a20", "พนักงานขาย"}, {"A30", "พนักงานบัญชี"}}) {
        Position p;
        p.posiNo = no;
        p.posiName = name;
        rows << p;
    }
    using By = PositionService::SearchBy;
    EXPECT_EQ(PositionService::findPrefix(rows, By::Name, "พน"), 1);
    EXPECT_EQ(PositionService::findPrefix(rows, By::Name, "พนักงานบ"), 2);
    EXPECT_EQ(PositionService::findPrefix(rows, By::Number, "a"), 1);
    EXPECT_EQ(PositionService::findPrefix(rows, By::Number, "A3"), 2);
    EXPECT_EQ(PositionService::findPrefix(rows, By::Number, "B"), -1);
}

// Two workstations adding one number at once: while the first has not
// committed, the second waits and then fails as locked; it never finds the
// number free and adds a second row.
TEST_P(PositionServiceTest, AddOfANumberThatAnotherWorkstationIsAddingWaitsForIt)
{
    auto other = folder->open("d_other");
    Sql(*other, folder->isPostgres() ? "BEGIN" : "BEGIN IMMEDIATE").exec();
    Sql(*other, "insert into posi (posi_no, posi_name, posi_status) values ('005', 'ก', '0')").exec();
    try {
        service().insert(position("005", "ข"));
        FAIL() << "the add did not wait for the other workstation";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLock()) << e.message().toStdString();
    }
    Sql(*other, "COMMIT").exec();
    EXPECT_EQ(column(db(), "select posi_name from posi where posi_no = '005'"), QStringList{"ก"});
}
