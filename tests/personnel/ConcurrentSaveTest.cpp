#include "BackendTest.h"

#include "data/DbError.h"
#include "data/RowAsRead.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "personnel/PersonService.h"
#include "personnel/PositionService.h"

// Two workstations on one data folder: each has its own connection, both
// read the same row, and both save an edit of it. The later save must not put
// back what the earlier one changed.
class ConcurrentSaveTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        other = folder->open(QStringLiteral("d_other"));
    }
    void TearDown() override
    {
        other.reset();
        BackendTest::TearDown();
    }

    static DbError::Kind failureOf(const std::function<void()> &save)
    {
        try {
            save();
        } catch (const DbError &e) {
            return e.kind();
        }
        ADD_FAILURE() << "the save did not fail";
        return DbError::Kind::Other;
    }

    std::unique_ptr<Database> other; // the second workstation
};
QS_INSTANTIATE_BACKENDS(ConcurrentSaveTest);

TEST_P(ConcurrentSaveTest, TheSecondSaveOfAnEmployeeIsRefusedAndTheFirstStands)
{
    Person seed;
    seed.perNo = "001";
    seed.name = "สมชาย ใจดี";
    seed.roundNo = "1";
    seed.bankAccount = "1111111111";
    PersonService(db()).insert(seed);
    const Person readHere = PersonService(db()).list().at(0);
    const Person readThere = PersonService(*other).list().at(0);

    Person bank = readHere;
    bank.bankAccount = "2222222222";
    PersonService(db()).update(bank.id, bank, PersonService::asRead(readHere));

    Person shift = readThere;
    shift.roundNo = "2";
    EXPECT_EQ(failureOf([&] { PersonService(*other).update(shift.id, shift, PersonService::asRead(readThere)); }),
              DbError::Kind::ChangedByOther);
    Person now = PersonService(db()).list().at(0);
    EXPECT_EQ(now.bankAccount, "2222222222");
    EXPECT_EQ(now.roundNo, "1");

    // Read again, the other workstation's edit goes through on what is stored.
    const Person reread = PersonService(*other).list().at(0);
    shift = reread;
    shift.roundNo = "2";
    PersonService(*other).update(shift.id, shift, PersonService::asRead(reread));
    now = PersonService(db()).list().at(0);
    EXPECT_EQ(now.bankAccount, "2222222222");
    EXPECT_EQ(now.roundNo, "2");
}

TEST_P(ConcurrentSaveTest, TheSecondSaveOfAPositionIsRefusedAndTheFirstStands)
{
    Position seed;
    seed.posiNo = "P1";
    seed.posiName = "พนักงานขาย";
    seed.typeWork = "3";
    seed.status = "0";
    PositionService(db()).insert(seed);
    const Position readHere = PositionService(db()).list().at(0);
    const Position readThere = PositionService(*other).list().at(0);

    Position allowance = readHere;
    allowance.allowances[0] = 500;
    PositionService(db()).update(allowance, readHere.status, PositionService::asRead(readHere));

    Position renamed = readThere;
    renamed.posiName = "หัวหน้าพนักงานขาย";
    EXPECT_EQ(failureOf([&] {
                  PositionService(*other).update(renamed, readThere.status, PositionService::asRead(readThere));
              }),
              DbError::Kind::ChangedByOther);
    const Position now = PositionService(db()).list().at(0);
    EXPECT_EQ(now.allowances[0], 500);
    EXPECT_EQ(now.posiName, "พนักงานขาย");
}

// A row that another workstation is writing is a record lock; a table that
// another workstation keeps locked is a table lock. SQLite locks the whole
// file, so there every lock is a table lock.
TEST_P(ConcurrentSaveTest, ARowLockAndATableLockAreToldApart)
{
    Person seed;
    seed.perNo = "001";
    seed.name = "สมชาย ใจดี";
    PersonService(db()).insert(seed);
    const Person read = PersonService(db()).list().at(0);
    const int timeout = Database::lockTimeoutMs();
    Database::setLockTimeoutMs(300);
    const std::unique_ptr<Database> waiting = folder->open(QStringLiteral("d_waiting"));
    Database::setLockTimeoutMs(timeout);
    Person edited = read;
    edited.name = "สมชาย ใจงาม";
    const auto save = [&] { PersonService(*waiting).update(read.id, edited, PersonService::asRead(read)); };
    {
        Transaction writing(*other);
        Sql(*other, QStringLiteral("update person set per_tel = '1' where per_id = %1").arg(read.id)).exec();
        EXPECT_EQ(failureOf(save), folder->isPostgres() ? DbError::Kind::RecordLocked : DbError::Kind::TableLocked);
    }
    {
        Transaction writing(*other);
        writing.serializeWritersOf(QStringLiteral("person"));
        Sql(*other, QStringLiteral("update person set per_tel = '2' where per_id = %1").arg(read.id)).exec();
        EXPECT_EQ(failureOf(save), DbError::Kind::TableLocked);
    }
    save(); // with both gone, the save goes through
    EXPECT_EQ(PersonService(db()).list().at(0).name, "สมชาย ใจงาม");
}

// Columns compare as stored: a text stored as null is the empty text the
// screen showed, numbers and dates by value.
TEST(RowAsRead, ValuesCompareAsStored)
{
    EXPECT_TRUE(RowAsRead::sameValue(ColumnType::Text, QVariant(), QString()));
    EXPECT_FALSE(RowAsRead::sameValue(ColumnType::Text, QString("a"), QString("a ")));
    EXPECT_TRUE(RowAsRead::sameValue(ColumnType::Float, qlonglong(5000), 5000.0));
    EXPECT_FALSE(RowAsRead::sameValue(ColumnType::Float, 5000.0, 5000.01));
    EXPECT_TRUE(RowAsRead::sameValue(ColumnType::Date, QString("2026-12-31"), QDate(2026, 12, 31)));
    EXPECT_TRUE(RowAsRead::sameValue(ColumnType::Date, QVariant(), QDate()));
    EXPECT_FALSE(RowAsRead::sameValue(ColumnType::Date, QString("2026-12-30"), QDate(2026, 12, 31)));
}
