// The bulk-write path of the generators (BulkInsert in one Transaction) beside
// the bare SQLite C API inserting the same day-table rows in one transaction,
// each run on a fresh copy of a new data folder's database with the program's
// journal settings (WAL, synchronous=FULL). Runs alternate, the medians are
// compared.
// Usage: bench_bulk_insert [ROWS ...]   (default 10000 and 300000: a day for
// 10,000 employees, and their month). Ends with "ratio : R (limit 1.5)", the
// largest ratio of the sizes.
#include "BenchSupport.h"

#include "data/BulkInsert.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/Transaction.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTime>
#include <sqlite3.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Employees = 10000;

// The 22 columns that the day-table generator writes.
const QStringList kColumns = {"wk_day",     "per_no",     "per_name",    "type_work",    "fg_day",    "fg_round",
                              "fg_minus",   "fg_ot",      "fg_arrive",   "fg_out",       "wk_start",  "wk_end",
                              "rest_start", "rest_end",   "wk_unit",     "per_unit",     "count_work", "count_early",
                              "count_late", "count_before", "count_after", "count_ot"};

struct Employee
{
    QString perNo, name;
    std::string perNoUtf8, nameUtf8;
    double perUnit;
};

std::vector<Employee> employees()
{
    static const char *first[] = {"สมชาย", "สมหญิง", "วิชัย", "มาลี", "ประเสริฐ", "สุดา", "อนันต์", "พรทิพย์"};
    static const char *last[] = {"ใจดี", "รักไทย", "ศรีสุข", "มั่นคง", "แสงทอง", "บุญมา"};
    std::vector<Employee> out;
    for (int i = 0; i < Employees; ++i) {
        Employee e;
        e.perNo = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        e.name = QString::fromUtf8(first[i % 8]) + QLatin1Char(' ') + QString::fromUtf8(last[i % 6]);
        e.perNoUtf8 = e.perNo.toStdString();
        e.nameUtf8 = e.name.toStdString();
        e.perUnit = 0.5 + (i % 40) * 0.01;
        out.push_back(e);
    }
    return out;
}

QDate dayOf(int row) { return QDate(2026, 11, 1).addDays(row / Employees); }

double viaBulkInsert(const QString &folder, const std::vector<Employee> &staff, int rows)
{
    auto db = Database::open(folder, QStringLiteral("d_bench"));
    const QTime start(8, 0), end(17, 0), restStart(12, 0), restEnd(13, 0), zero(0, 0);
    const QString one = QStringLiteral("1"), nought = QStringLiteral("0");
    Stopwatch watch;
    Transaction tx(*db);
    BulkInsert insert(*db, QStringLiteral("work_day"), kColumns);
    for (int r = 0; r < rows; ++r) {
        const Employee &e = staff[r % Employees];
        insert.add({dayOf(r), e.perNo, e.name, one, nought, nought, nought, nought, nought, nought, start, end,
                    restStart, restEnd, 480.0, e.perUnit, zero, zero, zero, zero, zero, zero});
    }
    insert.finish();
    tx.commit();
    return watch.ms();
}

void check(sqlite3 *db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

double viaCApi(const QString &file, const std::vector<Employee> &staff, int rows)
{
    sqlite3 *db = nullptr;
    check(db, sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr));
    check(db, sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr));
    check(db, sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr));
    std::string sql = "insert into work_day (" + kColumns.join(QStringLiteral(", ")).toStdString() + ") values (";
    for (int i = 0; i < kColumns.size(); ++i)
        sql += i ? ", ?" : "?";
    sql += ")";
    // The day as the caller would have it ready: ISO text per day of the month.
    std::vector<std::string> days;
    for (int d = 0; d <= rows / Employees; ++d)
        days.push_back(dayOf(d * Employees).toString(Qt::ISODate).toStdString());

    Stopwatch watch;
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    sqlite3_stmt *st = nullptr;
    check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr));
    for (int r = 0; r < rows; ++r) {
        const Employee &e = staff[r % Employees];
        int c = 0;
        auto text = [&](const char *s, int n) { sqlite3_bind_text(st, ++c, s, n, SQLITE_STATIC); };
        text(days[r / Employees].c_str(), 10);
        text(e.perNoUtf8.c_str(), int(e.perNoUtf8.size()));
        text(e.nameUtf8.c_str(), int(e.nameUtf8.size()));
        text("1", 1);
        for (int i = 0; i < 6; ++i)
            text("0", 1);
        text("08:00:00", 8);
        text("17:00:00", 8);
        text("12:00:00", 8);
        text("13:00:00", 8);
        sqlite3_bind_double(st, ++c, 480.0);
        sqlite3_bind_double(st, ++c, e.perUnit);
        for (int i = 0; i < 6; ++i)
            text("00:00:00", 8);
        check(db, sqlite3_step(st));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    const double ms = watch.ms();
    sqlite3_close(db);
    return ms;
}

// A fresh copy of the template folder for each run.
QString freshCopy(const QString &templateFolder, QTemporaryDir &runDir)
{
    QFile::copy(templateFolder + QStringLiteral("/dat_payroll.abs"), runDir.path() + QStringLiteral("/dat_payroll.abs"));
    return runDir.path();
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << std::atoi(argv[i]);
    if (sizes.isEmpty())
        sizes = {10000, 300000};

    QTemporaryDir templateDir;
    DataFolder::create({templateDir.path(), QStringLiteral("admin"), QStringLiteral("admin"), {}});
    const std::vector<Employee> staff = employees();

    double worst = 0;
    for (int rows : sizes) {
        const int rounds = rows >= 100000 ? 3 : 7;
        QList<double> ours, bare;
        for (int round = 0; round < rounds; ++round) {
            {
                QTemporaryDir run;
                ours << viaBulkInsert(freshCopy(templateDir.path(), run), staff, rows);
            }
            {
                QTemporaryDir run;
                bare << viaCApi(freshCopy(templateDir.path(), run) + QStringLiteral("/dat_payroll.abs"), staff, rows);
            }
        }
        const double r = median(ours) / median(bare);
        worst = std::max(worst, r);
        std::printf("%7d rows: BulkInsert %8.1f ms   C API %8.1f ms   ratio %.2f\n", rows, median(ours), median(bare), r);
    }
    std::printf("ratio : %.2f (limit 1.5)\n", worst);
    return 0;
}
