#include "BackendTest.h"
#include "ThaiNames.h"

#include "data/Sql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// Thai names are ordered the same on every backend: by the connection's
// collation (registered on SQLite, ICU's on PostgreSQL), or by the program
// where the connection has none.
class ThaiCollationTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        Sql ins(db());
        ins << "insert into person (per_no, per_name, posi_status) values (:pno, :pname, '1')";
        for (const ThaiName &n : thaiNamesByNumber())
            ins.bind("pno", n.perNo).bind("pname", n.name).exec();
    }

    QStringList numbersByName(const Database &on)
    {
        Sql q(on, " select per_no, per_name, per_id from person ");
        q.orderBy({Sql::thai("per_name"), Sql::plain("per_no")});
        q.exec();
        QStringList out;
        while (q.next())
            out << q.string("per_no");
        return out;
    }
};
QS_INSTANTIATE_BACKENDS(ThaiCollationTest);

TEST_P(ThaiCollationTest, TheDatabaseOrdersThaiNamesByDictionaryOrder)
{
    EXPECT_TRUE(db().dialect().ordersThai()) << "no Thai collation on this connection";
    EXPECT_EQ(numbersByName(db()), numbersOf(thaiNamesInOrder()));
}

TEST_P(ThaiCollationTest, WithoutACollationTheProgramOrdersTheRowsTheSame)
{
    auto plain = folder->open("d_plain");
    plain->orderThaiInProgram();
    EXPECT_EQ(numbersByName(*plain), numbersOf(thaiNamesInOrder()));
    // Read with the other getters and all at once too.
    Sql q(*plain, " select p.per_no, p.per_name from person p where p.per_no <> :pno ");
    q.orderBy({Sql::thai("p.per_name"), Sql::plain("p.per_no")});
    q.bind("pno", "T10").exec();
    const QList<QVariantMap> rows = q.rows();
    ASSERT_EQ(rows.size(), thaiNamesInOrder().size() - 1);
    EXPECT_EQ(rows.first().value("per_no").toString(), "T03");
    EXPECT_EQ(rows.last().value("per_name").toString(), "Somchai");
}

// Nothing stored in the file names the program's collation, so a tool that
// does not have it still reads and writes every table.
TEST_P(ThaiCollationTest, ASqliteConnectionWithoutTheCollationReadsAndWritesEveryTable)
{
    if (folder->isPostgres())
        GTEST_SKIP() << "SQLite only";
    const QString name = "thai_plain_connection";
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", name);
        raw.setDatabaseName(folder->path() + "/dat_payroll.abs");
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        ASSERT_TRUE(q.exec("select name from sqlite_master where type = 'table'"));
        QStringList tables;
        while (q.next())
            tables << q.value(0).toString();
        for (const QString &t : tables) {
            QSqlQuery read(raw);
            EXPECT_TRUE(read.exec("select * from " + t)) << t.toStdString();
        }
        EXPECT_TRUE(q.exec("update person set per_name = per_name || '' where per_no = 'T01'"))
            << q.lastError().text().toStdString();
        EXPECT_TRUE(q.exec("insert into person (per_no, per_name) values ('T99', 'ใหม่')"))
            << q.lastError().text().toStdString();
        raw.close();
    }
    QSqlDatabase::removeDatabase(name);
}
