#include "BackendTest.h"

#include "data/BulkInsert.h"
#include "data/DbError.h"
#include "data/PostgresDirect.h"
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

// Texts with the characters that COPY's text format and SQL give a meaning
// of their own, Thai text, and numbers that only an exact text reads back as
// the same double, come back exactly as they were given.
TEST_P(BulkInsertTest, EveryCharacterAndNumberComesBackExactly)
{
    const QList<QPair<QString, double>> cases = {
        {QStringLiteral("ก\\ข"), 0.1 + 0.2},
        {QStringLiteral("tab\there"), 1.0 / 3.0},
        {QStringLiteral("two\nlines\r\nend"), -123456789.125},
        {QStringLiteral("it's \"quoted\""), 1e-300},
        {QStringLiteral("\\N"), 9007199254740993.0},
        {QStringLiteral("สมศรี มีสุข ๑๒๓ ฿"), -0.0049999999999999},
        {QStringLiteral("😀 ก"), 17500.005},
        {QStringLiteral(""), 0.0},
        {QStringLiteral(",;|"), 4.9e-324},
    };
    {
        Transaction tx(db());
        BulkInsert insert(db(), "work_day", {"per_no", "per_name", "per_unit", "wk_day"});
        for (int i = 0; i < cases.size(); ++i)
            insert.add({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), cases[i].first, cases[i].second,
                        QDate(2026, 2, 28)});
        insert.finish();
        tx.commit();
    }
    Sql q(db(), "select per_name, per_unit, wk_day from work_day order by per_no");
    q.exec();
    for (const auto &[text, number] : cases) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(q.next());
        EXPECT_FALSE(q.isNull("per_name"));
        EXPECT_EQ(q.string("per_name"), text);
        EXPECT_EQ(q.number("per_unit"), number);
        EXPECT_EQ(q.date("wk_day"), QDate(2026, 2, 28));
    }
    EXPECT_FALSE(q.next());
}

// On PostgreSQL the rows go through COPY on the driver's connection (where
// the build has libpq), and statements before and after it on the same
// connection and transaction work as ever.
TEST_P(BulkInsertTest, PostgresRowsGoThroughCopyInTheSameTransaction)
{
    if (!folder->isPostgres())
        GTEST_SKIP() << "PostgreSQL only";
    if (!PostgresDirect::built())
        GTEST_SKIP() << "built without libpq";
    ASSERT_NE(PostgresDirect::handle(db()), nullptr);
    {
        Transaction tx(db());
        Sql(db(), "insert into work_day (per_no, per_name) values ('before', 'ก')").exec();
        BulkInsert insert(db(), "work_day", kDayColumns);
        // More rows than one block holds, so several COPYs run in turn.
        for (int i = 0; i < 12000; ++i)
            insert.add(dayRow(i));
        EXPECT_EQ(scalar(db(), "select count(*) from work_day where per_no = 'before'"), "1");
        insert.finish();
        EXPECT_EQ(insert.rowsWritten(), 12000);
        tx.commit();
    }
    EXPECT_EQ(scalar(db(), "select count(*) from work_day"), "12001");
    EXPECT_EQ(scalar(db(), "select count(*) from work_day where per_name is null"), QString::number((11999 / 7) + 1));
    {
        // A failed COPY fails its transaction, which rolls back whole.
        Transaction tx(db());
        BulkInsert insert(db(), "market", {"usrname", "name"});
        insert.add({QStringLiteral("x"), QStringLiteral("ก")});
        insert.add({QStringLiteral("x"), QStringLiteral("ข")});
        EXPECT_THROW(insert.finish(), DbError);
    }
    EXPECT_EQ(scalar(db(), "select count(*) from market where usrname = 'x'"), "0");
    EXPECT_EQ(PostgresDirect::handle(db()) != nullptr, true);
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
