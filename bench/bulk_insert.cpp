// Rows per second of the bulk-insert path that the generators use (a Sql
// statement prepared once and run per row inside one Transaction), beside a
// bare prepared QSqlQuery in one transaction on the same table.
// Usage: bench_bulk_insert [ROWS]   (default 10000). Prints both rates and
// their ratio; the data-layer path should stay within 1.5 times the bare one.
#include "ui/PlaceholderPicture.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/Sql.h"
#include "data/Transaction.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const char *InsertText =
    "insert into work_day (wk_day, per_no, per_name, fg_day, fg_round, wk_start, wk_end, per_unit)\n"
    "values (:pday, :pper_no, :pname, :pfg_day, :pfg_round, :pstart, :pend, :punit)";

double viaDataLayer(const Database &db, int rows)
{
    QElapsedTimer timer;
    timer.start();
    Transaction tx(db);
    Sql insert(db, QString::fromLatin1(InsertText));
    for (int i = 0; i < rows; ++i) {
        insert.bind("pday", QDate(2026, 11, 1).addDays(i % 30))
            .bind("pper_no", QString::number(i))
            .bind("pname", QStringLiteral("สมชาย ใจดี"))
            .bind("pfg_day", "0")
            .bind("pfg_round", "0")
            .bind("pstart", QTime(8, 0))
            .bind("pend", QTime(17, 0))
            .bind("punit", 0.52)
            .exec();
    }
    tx.commit();
    return timer.nsecsElapsed() / 1e9;
}

double bare(const Database &db, int rows)
{
    QElapsedTimer timer;
    timer.start();
    QSqlDatabase c = db.connection();
    c.transaction();
    QSqlQuery q(c);
    q.prepare(QString::fromLatin1(InsertText));
    for (int i = 0; i < rows; ++i) {
        q.bindValue(":pday", QDate(2026, 11, 1).addDays(i % 30).toString(Qt::ISODate));
        q.bindValue(":pper_no", QString::number(i));
        q.bindValue(":pname", QStringLiteral("สมชาย ใจดี"));
        q.bindValue(":pfg_day", "0");
        q.bindValue(":pfg_round", "0");
        q.bindValue(":pstart", "08:00:00");
        q.bindValue(":pend", "17:00:00");
        q.bindValue(":punit", 0.52);
        q.exec();
    }
    c.commit();
    return timer.nsecsElapsed() / 1e9;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rows = argc > 1 ? atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    DataFolder::create({dir.path(), "admin", "admin", {}});
    auto db = Database::open(dir.path(), "d_bench");
    double best[2] = {1e9, 1e9};
    for (int round = 0; round < 5; ++round) {
        best[0] = std::min(best[0], viaDataLayer(*db, rows));
        best[1] = std::min(best[1], bare(*db, rows));
        Sql(*db, "delete from work_day").exec();
    }
    std::printf("rows: %d\n", rows);
    std::printf("data layer : %9.0f rows/s (%.3f s)\n", rows / best[0], best[0]);
    std::printf("bare query : %9.0f rows/s (%.3f s)\n", rows / best[1], best[1]);
    std::printf("ratio      : %.2f (limit 1.50)\n", best[0] / best[1]);
    return 0;
}
