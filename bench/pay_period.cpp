// A pay period for 10,000 employees through the pay-period service (reading
// the employees and their positions, computing every record, writing them
// through BulkInsert in one transaction) beside the bare baseline: the same
// `process` rows inserted by one prepared statement of the SQLite C API in
// one transaction. Both run on the same file with the same journal settings.
// Usage: bench_pay_period [EMPLOYEES]   (default 10000). Ends with the line
// "ratio : R (limit 1.5)", R = service / bare.
#include "data/BulkInsert.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "payroll/PayPeriodService.h"
#include "payroll/ProcessRow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

void fillFirm(const Database &db, int employees)
{
    Transaction tx(db);
    Sql posi(db);
    posi << "insert into posi (posi_no, posi_name, salary, for_posi, for_house, for_transport, min_etc1,"
         << " posi_person, posi_status)"
         << "values (:pno, :pname, :psalary, :pfor_posi, :pfor_house, :pfor_transport, :pmin_etc1, :pperson, '1')";
    Sql person(db);
    person << "insert into person (per_no, per_name, posi_no, posi_name, salary, round_no, per_bank_no,"
           << " per_bank_account, posi_status)"
           << "values (:pno, :pname, :pposi_no, :pposi_name, :psalary, '0', '002', :paccount, '1')";
    for (int i = 0; i < employees; ++i) {
        const QString perNo = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        const QString posiNo = QStringLiteral("P") + perNo;
        const double salary = 9000 + (i % 40) * 375.25;
        posi.bind("pno", posiNo).bind("pname", QStringLiteral("พนักงานขาย ระดับ %1").arg(i % 7))
            .bind("psalary", salary).bind("pfor_posi", 1000.0 * (i % 3)).bind("pfor_house", 500.0)
            .bind("pfor_transport", 333.33).bind("pmin_etc1", i % 5 == 0 ? 200.0 : 0.0).bind("pperson", perNo)
            .exec();
        person.bind("pno", perNo).bind("pname", QStringLiteral("สมชาย ใจดี %1").arg(i))
            .bind("pposi_no", posiNo).bind("pposi_name", QStringLiteral("พนักงานขาย ระดับ %1").arg(i % 7))
            .bind("psalary", salary).bind("paccount", QStringLiteral("12%1").arg(i, 8, 10, QLatin1Char('0')))
            .exec();
    }
    tx.commit();
}

double viaService(const Database &db, int *records)
{
    QElapsedTimer timer;
    timer.start();
    const auto created = PayPeriodService(db).createForAll(QDate(2026, 1, 1), QDate(2026, 1, 31));
    const double seconds = timer.nsecsElapsed() / 1e9;
    *records = created ? created->records : 0;
    return seconds;
}

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The rows as the bare statement binds them: texts, numbers, ISO dates.
double bare(const QString &file, const QList<QVariantList> &rows)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(QFile::encodeName(file).constData(), &db), db, "open");
    check(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), db, "wal");
    check(sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), db, "sync");
    const QStringList columns = ProcessRow::insertColumns();
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QByteArray sql = QStringLiteral("insert into process (%1) values (%2)")
                               .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                               .toUtf8();
    // Texts are converted before the clock starts, as a C program holds them.
    QList<QList<QByteArray>> texts;
    for (const QVariantList &row : rows) {
        QList<QByteArray> t;
        for (const QVariant &v : row)
            t << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate).toUtf8() : v.toString().toUtf8());
        texts << t;
    }
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *stmt = nullptr;
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    check(sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr), db, "prepare");
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant &v = rows[r][c];
            if (v.typeId() == QMetaType::Double)
                sqlite3_bind_double(stmt, c + 1, v.toDouble());
            else if (v.typeId() == QMetaType::Int)
                sqlite3_bind_int(stmt, c + 1, v.toInt());
            else
                sqlite3_bind_text(stmt, c + 1, texts[r][c].constData(), int(texts[r][c].size()), SQLITE_STATIC);
        }
        check(sqlite3_step(stmt), db, "step");
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    const double seconds = timer.nsecsElapsed() / 1e9;
    sqlite3_close(db);
    return seconds;
}

// The writing part of the service alone: the same rows through BulkInsert in
// one transaction, to tell the writer's share from the reading and computing.
double viaBulkInsert(const Database &db, const QList<QVariantList> &rows)
{
    QElapsedTimer timer;
    timer.start();
    Transaction tx(db);
    BulkInsert insert(db, QStringLiteral("process"), ProcessRow::insertColumns());
    for (const QVariantList &row : rows)
        insert.add(row);
    insert.finish();
    tx.commit();
    return timer.nsecsElapsed() / 1e9;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int employees = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    DataFolder::create({dir.path(), "admin", "admin", {}});
    auto db = Database::open(dir.path(), "d_bench");
    fillFirm(*db, employees);
    const QString file = QDir(dir.path()).filePath(QStringLiteral("dat_payroll.abs"));

    double best[3] = {1e9, 1e9, 1e9};
    int records = 0;
    for (int round = 0; round < 5; ++round) {
        best[0] = std::min(best[0], viaService(*db, &records));
        // The same rows again, by the bare statement, after the period is
        // taken out so both write into a table of the same size.
        QList<QVariantList> rows;
        for (const PayRecord &r : PayPeriodService(*db).records(round + 1))
            rows << ProcessRow::values(r);
        Sql(*db, QStringLiteral("delete from process")).exec();
        best[1] = std::min(best[1], bare(file, rows));
        Sql(*db, QStringLiteral("delete from process")).exec();
        best[2] = std::min(best[2], viaBulkInsert(*db, rows));
        Sql(*db, QStringLiteral("delete from process where work_id = :w")).bind("w", round + 1).exec();
        // Keep numbering going: the next round's period is round + 2.
        Sql(*db, QStringLiteral("insert into process (work_id, per_no) values (:w, 'x')")).bind("w", round + 1).exec();
    }
    std::printf("employees          : %d (records %d)\n", employees, records);
    std::printf("service            : %.3f s  (%.0f records/s)\n", best[0], records / best[0]);
    std::printf("bare SQLite C API  : %.3f s  (%.0f records/s)\n", best[1], records / best[1]);
    std::printf("of which BulkInsert: %.3f s  (the same rows written alone)\n", best[2]);
    std::printf("ratio : %.2f (limit 1.5)\n", best[0] / best[1]);
    return 0;
}
