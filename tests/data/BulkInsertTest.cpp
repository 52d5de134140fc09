#include "BackendTest.h"

#include "data/BulkInsert.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/Transaction.h"

class BulkInsertTest : public BackendTest {};
QS_INSTANTIATE_BACKENDS(BulkInsertTest);

namespace {

const QStringList kDayColumns = {"wk_day", "per_no", "per_name", "fg_day", "wk_start", "wk_end", "wk_unit",
                                 "per_unit", "count_late"};

QVariantList dayRow(int i)
{
    // Every seventh row has no name and no late time; every fifth an empty name.
    const QString name = i % 7 == 0 ? QString() : i % 5 == 0 ? QStringLiteral("") : QStringLiteral("สมชาย %1").arg(i);
    return {QDate(2026, 11, 1).addDays(i % 30), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), name,
            QStringLiteral("0"), QTime(8, i % 60, 5), QTime(17, 0), 480, 0.25 * i,
            i % 7 == 0 ? QVariant(QTime()) : QVariant(QTime(0, i % 60))};
}

}

// Enough rows for several statements of many rows and a shorter last one;
// every value comes back as it was given, nulls as nulls.
TEST_P(BulkInsertTest, EveryRowComesBackWithItsValues)
{
    const int rows = 437;
    Transaction tx(db());
    BulkInsert insert(db(), "work_day", kDayColumns);
    for (int i = 0; i < rows; ++i)
        insert.add(dayRow(i));
    insert.finish();
    tx.commit();
    EXPECT_EQ(insert.rowsWritten(), rows);

    Sql q(db(), "select * from work_day order by per_no");
    q.exec();
    int i = 0;
    while (q.next()) {
        const QVariantList want = dayRow(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(q.date("wk_day"), want[0].toDate());
        EXPECT_EQ(q.string("per_no"), want[1].toString());
        EXPECT_EQ(q.isNull("per_name"), i % 7 == 0);
        EXPECT_EQ(q.string("per_name"), want[2].toString());
        EXPECT_EQ(q.time("wk_start"), want[4].toTime());
        EXPECT_EQ(q.time("wk_end"), QTime(17, 0));
        EXPECT_EQ(q.number("wk_unit"), 480.0);
        EXPECT_EQ(q.number("per_unit"), 0.25 * i);
        EXPECT_EQ(q.isNull("count_late"), i % 7 == 0);
        EXPECT_EQ(q.time("count_late"), want[8].toTime());
        ++i;
    }
    EXPECT_EQ(i, rows);
}

// Dates and times are stored as every other statement stores them, so the
// screens' own selects by date find bulk-written rows.
TEST_P(BulkInsertTest, DatesAreFoundByTheScreensSelects)
{
    {
        Transaction tx(db());
        BulkInsert insert(db(), "work_day", kDayColumns);
        for (int i = 0; i < 60; ++i)
            insert.add(dayRow(i));
        insert.finish();
        tx.commit();
    }
    Sql q(db(), "select count(*) as n from work_day where wk_day = :pday and wk_start = :pstart");
    q.bind("pday", QDate(2026, 11, 2)).bind("pstart", QTime(8, 1, 5)).exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer("n"), 1);
}

TEST_P(BulkInsertTest, TextsAreCutToTheirColumnWidth)
{
    const QString thai = QString(60, QChar(0x0E01)); // per_name holds 50
    {
        Transaction tx(db());
        BulkInsert insert(db(), "work_day", {"per_no", "per_name"});
        insert.add({QStringLiteral("12345678901234"), thai});
        insert.finish();
        tx.commit();
    }
    EXPECT_EQ(scalar(db(), "select per_no from work_day"), "1234567890");
    EXPECT_EQ(scalar(db(), "select per_name from work_day"), thai.left(50));
}

TEST_P(BulkInsertTest, RowsOfARolledBackTransactionAreGone)
{
    {
        Transaction tx(db());
        BulkInsert insert(db(), "work_day", kDayColumns);
        for (int i = 0; i < 150; ++i)
            insert.add(dayRow(i));
        insert.finish();
    }
    EXPECT_EQ(scalar(db(), "select count(*) from work_day"), "0");
}

TEST_P(BulkInsertTest, AFailedRowIsAClassifiedError)
{
    Transaction tx(db());
    auto write = [this] {
        BulkInsert insert(db(), "market", {"usrname", "name"});
        insert.add({QStringLiteral("somchai"), QStringLiteral("สมชาย")});
        insert.add({QStringLiteral("somchai"), QStringLiteral("สมชาย")});
        insert.finish();
    };
    try {
        write();
        FAIL() << "a second row with the same login name was written";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Constraint) << e.message().toStdString();
    }
}

TEST_P(BulkInsertTest, WrongRowsAndColumnsAreRefused)
{
    EXPECT_THROW(BulkInsert(db(), "work_day", {"per_no", "no_such_column"}), DbError);
    EXPECT_THROW(BulkInsert(db(), "no_such_table", {"per_no"}), DbError);
    BulkInsert insert(db(), "work_day", {"per_no", "per_name"});
    EXPECT_THROW(insert.add({QStringLiteral("1")}), DbError);
}
