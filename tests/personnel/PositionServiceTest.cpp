#include "BackendTest.h"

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

TEST_P(PositionServiceTest, UpdateFindsTheRowByItsOldNumberAndLeavesEmployeesAlone)
{
    service().insert(position("001", "พนักงานขาย"));
    service().insert(position("002", "พนักงานบัญชี"));
    addEmployee(db(), "E1", "สมชาย ใจดี", "001", "1");
    const int id = service().list().first().id;

    Position changed = position("009", "หัวหน้าพนักงานขาย", "1");
    changed.person = "E1";
    changed.allowances[0] = 800;
    service().update("001", changed);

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

TEST_P(PositionServiceTest, RemoveDeletesOnlyThatNumber)
{
    service().insert(position("001", "ก"));
    service().insert(position("002", "ข"));
    service().remove("001");
    EXPECT_EQ(column(db(), "select posi_no from posi"), QStringList{"002"});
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
