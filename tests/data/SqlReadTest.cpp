#include "BackendTest.h"

#include "data/DbError.h"
#include "data/Sql.h"

// Reading a select: on SQLite it runs straight on the engine, on PostgreSQL
// through Qt; the values a reader gets are the same.
class SqlReadTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        Sql ins(db());
        ins << "insert into person (per_no, per_name, salary, posi_first_salary, per_birth, per_pict, cfg_ot1)"
            << "values (:pno, :pname, :psalary, :pfirst, :pbirth, :ppict, :pot)";
        ins.bind("pno", "E1").bind("pname", "สมชาย ใจดี").bind("psalary", 15500.25).bind("pfirst", 9000.0)
            .bind("pbirth", QDate(1980, 2, 29)).bind("ppict", QString()).bind("pot", 0.0).exec();
        ins.bind("pno", "E2").bind("pname", "").bind("psalary", 0.1).bind("pfirst", 0.0).bind("pbirth", QDate())
            .bind("ppict", "E2.jpg").bind("pot", 1.5).exec();
    }
};
QS_INSTANTIATE_BACKENDS(SqlReadTest);

TEST_P(SqlReadTest, ValuesOfEveryKindReadBackAsStored)
{
    Sql q(db(), "select * from person order by per_no");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.string("per_name"), "สมชาย ใจดี");
    EXPECT_EQ(q.number("salary"), 15500.25);
    EXPECT_EQ(q.string("posi_first_salary").toDouble(), 9000.0);
    EXPECT_EQ(q.date("per_birth"), QDate(1980, 2, 29));
    EXPECT_TRUE(q.isNull("per_pict"));
    EXPECT_TRUE(q.string("per_pict").isNull());
    EXPECT_GT(q.integer("per_id"), 0);
    EXPECT_EQ(q.value("per_id").toInt(), q.integer("PER_ID")); // any case
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.string("per_name"), "");
    EXPECT_FALSE(q.isNull("per_name"));
    EXPECT_FALSE(q.date("per_birth").isValid());
    EXPECT_EQ(q.number("cfg_ot1"), 1.5);
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(q.next());
}

// A reader may ask for other columns, or the same ones in another order, on
// each row: every value still comes from the column named.
TEST_P(SqlReadTest, ColumnsAskedInAnyOrderGiveTheirOwnValues)
{
    Sql q(db(), "select per_no, per_name, per_pict from person order by per_no");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.string("per_no"), "E1");
    EXPECT_EQ(q.string("per_name"), "สมชาย ใจดี");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.string("per_pict"), "E2.jpg");
    EXPECT_EQ(q.string("per_no"), "E2");
    EXPECT_EQ(q.string("per_no"), "E2");
    EXPECT_THROW(q.string("salary"), DbError);
}

TEST_P(SqlReadTest, AStatementRunAgainReadsWithItsNewValues)
{
    Sql q(db(), "select per_name from person where per_no = :pno");
    for (const auto &[no, name] : {std::pair{"E2", ""}, {"E1", "สมชาย ใจดี"}, {"E9", nullptr}}) {
        q.bind("pno", no).exec();
        ASSERT_EQ(q.first(), name != nullptr) << no;
        if (name) {
            EXPECT_EQ(q.string("per_name"), QString::fromUtf8(name));
            EXPECT_FALSE(q.first()) << "results are read forward only";
        }
    }
}

TEST_P(SqlReadTest, RowsGivesEveryColumnByItsLowerCaseName)
{
    Sql q(db(), "select per_no as PER_NO, salary from person order by per_no");
    q.exec();
    const QList<QVariantMap> rows = q.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("per_no").toString(), "E1");
    EXPECT_EQ(rows[1].value("salary").toDouble(), 0.1);
}
