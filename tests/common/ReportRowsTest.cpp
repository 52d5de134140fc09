#include <gtest/gtest.h>

#include "common/report/SqlReportRows.h"
#include "common/report/VariantMapRows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

// An in-memory SQLite database with `n` nationality rows, closed on destruction.
class NationDatabase
{
public:
    explicit NationDatabase(int n)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(":memory:");
            db.open();
            QSqlQuery query(db);
            query.exec("create table nation (nation_no varchar(3), nation_name varchar(50))");
            db.transaction();
            query.prepare("insert into nation values (:no, :name)");
            for (int i = 1; i <= n; ++i) {
                query.bindValue(":no", QString::number(i));
                query.bindValue(":name", QStringLiteral("สัญชาติ %1").arg(i));
                query.exec();
            }
            db.commit();
        }
    }
    ~NationDatabase() { QSqlDatabase::removeDatabase(name); }

    QSqlDatabase db() const { return QSqlDatabase::database(name); }

private:
    const QString name = QStringLiteral("report-rows-test");
};

}

TEST(ReportRowsTest, QueryRowsAreCopiedAndColumnsFoundWithoutCase)
{
    NationDatabase data(3);
    {
        QSqlQuery query(data.db());
        ASSERT_TRUE(query.exec("select Nation_No, nation_name from nation order by nation_no"));

        const SqlReportRows rows(query);

        ASSERT_EQ(rows.rowCount(), 3);
        EXPECT_EQ(rows.value(0, "nation_no").toString(), "1");
        EXPECT_EQ(rows.value(2, "NATION_NAME").toString(), "สัญชาติ 3");
        EXPECT_FALSE(rows.value(0, "missing").isValid());
        EXPECT_FALSE(rows.value(3, "nation_no").isValid());
    }
}

TEST(ReportRowsTest, ModelRowsAreAllFetched)
{
    NationDatabase data(600);
    {
        QSqlQueryModel model;
        model.setQuery("select * from nation", data.db());

        const SqlReportRows rows(model);

        ASSERT_EQ(rows.rowCount(), 600);
        EXPECT_EQ(rows.value(599, "nation_name").toString(), "สัญชาติ 600");
    }
}

TEST(ReportRowsTest, VariantMapRowsOutsideTheListAreInvalid)
{
    const VariantMapRows rows({{{"a", 1}}});

    EXPECT_EQ(rows.value(0, "a").toInt(), 1);
    EXPECT_FALSE(rows.value(-1, "a").isValid());
    EXPECT_FALSE(rows.value(1, "a").isValid());
}
