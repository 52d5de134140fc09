// The attendance report of a month for a firm of 1,000 employees (30,000
// work_day rows): the list query of "มา /  ลา / ขาด (ทั้งหมด)" through
// AttendanceReportService, then the per-employee summary (for every
// employee counted from the listed rows) and the summary report's page
// model, beside a bare SQLite C API query that runs the list's statement on
// the same file and reads the same columns into the same row structs.
// Usage: bench_attendance_report [EMPLOYEES] [DAYS]   (default 1000 and 30).
// Each side runs five times; the best times are compared, and the last line
// is "ratio : R (limit 1.5)" with R = ours / bare.
#include "attendance/AttendanceReportService.h"
#include "attendance/AttendanceReportSummary.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/Sql.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const QDate kFirst(2026, 12, 1);

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

// A month as the entry leaves it: most on time, some late or leaving early,
// a few absent or on leave.
void fillMonth(sqlite3 *db, int employees, int days)
{
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt *stmt = nullptr;
    check(sqlite3_prepare_v2(db,
                             "insert into work_day (wk_day, per_no, per_name, fg_day, fg_round, fg_arrive, fg_out, "
                             "wk_in, wk_out, wk_start, wk_end, count_late, count_before) values "
                             "(?1, ?2, ?3, '0', '0', ?4, ?5, ?6, ?7, '08:00:00', '17:00:00', ?8, ?9)",
                             -1, &stmt, nullptr),
          db, "prepare");
    for (int d = 0; d < days; ++d) {
        const QByteArray day = kFirst.addDays(d).toString(Qt::ISODate).toUtf8();
        for (int e = 0; e < employees; ++e) {
            const QByteArray no = QStringLiteral("%1").arg(e + 1, 6, 10, QLatin1Char('0')).toUtf8();
            const QByteArray name = QStringLiteral("พนักงาน ทดสอบ %1").arg(e + 1).toUtf8();
            const int pick = (e * 7 + d * 13) % 40;
            const char *arrive = pick < 30 ? "1" : pick < 35 ? "2" : pick < 37 ? "0" : pick < 39 ? "4" : "3";
            const bool came = pick < 35;
            const bool late = pick >= 30 && pick < 35;
            const bool early = pick % 9 == 0;
            sqlite3_bind_text(stmt, 1, day.constData(), int(day.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, no.constData(), int(no.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 4, arrive, 1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 5, came && !early ? "1" : "0", 1, SQLITE_STATIC);
            if (came) {
                sqlite3_bind_text(stmt, 6, late ? "08:17:32" : "07:51:04", 8, SQLITE_STATIC);
                sqlite3_bind_text(stmt, 7, early ? "16:20:00" : "17:05:41", 8, SQLITE_STATIC);
            } else {
                sqlite3_bind_null(stmt, 6);
                sqlite3_bind_null(stmt, 7);
            }
            sqlite3_bind_text(stmt, 8, late ? "00:17:32" : "00:00:00", 8, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 9, early ? "00:40:00" : "00:00:00", 8, SQLITE_STATIC);
            check(sqlite3_step(stmt), db, "insert");
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
}

struct Result
{
    double seconds;
    qsizetype rows;
    int pages;
};

Result viaService(const AttendanceReportService &service, const AttendanceReportFilter &filter)
{
    QElapsedTimer timer;
    timer.start();
    const QList<WorkDayRow> rows = service.rows(filter, 99);
    const auto lines = service.summary(filter, 99, rows);
    const PageModel pages = AttendanceReportSummary(filter.from, filter.to, QStringLiteral("31/12/2026  09:00:00"))
                                .layout(lines);
    return {timer.nsecsElapsed() / 1e9, rows.size(), pages.pageCount()};
}

QString text(sqlite3_stmt *st, int c)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
}

int number(const char *s, int from, int count)
{
    int v = 0;
    for (int i = from; i < from + count; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

// yyyy-MM-dd and HH:mm:ss texts, read digit by digit; NULL is none.
QDate date(sqlite3_stmt *st, int c)
{
    const char *s = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
    return s && sqlite3_column_bytes(st, c) >= 10 ? QDate(number(s, 0, 4), number(s, 5, 2), number(s, 8, 2)) : QDate();
}

QTime time(sqlite3_stmt *st, int c)
{
    const char *s = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
    return s && sqlite3_column_bytes(st, c) >= 8 ? QTime(number(s, 0, 2), number(s, 3, 2), number(s, 6, 2)) : QTime();
}

// The list's statement with its values bound, its columns read into the
// same row structs.
Result bare(sqlite3 *db, const AttendanceReportFilter &filter, const QString &orderBy)
{
    const QByteArray statement =
        (QStringLiteral("select work_id, wk_day, per_no, per_name, fg_day, fg_round, fg_arrive, fg_out, wk_in, "
                        "wk_out, count_late, count_before from work_day where wk_day between ?1 and ?2 "
                        "and fg_day = ?3 and fg_round = ?4 ") +
         orderBy)
            .toUtf8();
    const QByteArray from = filter.from.toString(Qt::ISODate).toUtf8();
    const QByteArray to = filter.to.toString(Qt::ISODate).toUtf8();
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *st = nullptr;
    check(sqlite3_prepare_v2(db, statement.constData(), -1, &st, nullptr), db, "prepare");
    sqlite3_bind_text(st, 1, from.constData(), int(from.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, to.constData(), int(to.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 3, "0", 1, SQLITE_STATIC);
    sqlite3_bind_text(st, 4, "0", 1, SQLITE_STATIC);
    QList<WorkDayRow> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        WorkDayRow r;
        r.workId = sqlite3_column_int(st, 0);
        r.wkDay = date(st, 1);
        r.perNo = text(st, 2);
        r.perName = text(st, 3);
        r.fgDay = text(st, 4);
        r.fgRound = text(st, 5);
        r.fgArrive = text(st, 6);
        r.fgOut = text(st, 7);
        r.wkIn = time(st, 8);
        r.wkOut = time(st, 9);
        r.countLate = time(st, 10);
        r.countBefore = time(st, 11);
        rows.append(r);
    }
    check(rc, db, "step");
    sqlite3_finalize(st);
    return {timer.nsecsElapsed() / 1e9, rows.size(), 0};
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int employees = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int days = argc > 2 ? std::atoi(argv[2]) : 30;
    QTemporaryDir dir;
    DataFolder::create({dir.path(), "admin", "admin", {}});
    auto db = Database::open(dir.path(), "d_bench");

    sqlite3 *raw = nullptr;
    check(sqlite3_open(QDir(dir.path()).filePath("dat_payroll.abs").toUtf8().constData(), &raw), raw, "open");
    sqlite3_busy_timeout(raw, 5000);
    fillMonth(raw, employees, days);

    AttendanceReportFilter filter;
    filter.from = kFirst;
    filter.to = kFirst.addDays(days - 1);
    const AttendanceReportService service(*db);
    // The same ordering as the service's statement (the filter's sort is by number).
    Sql order(*db);
    AttendanceReportFilter::orderBy(order, filter.sort);
    const QString orderBy = order.text();
    Result best[2] = {{1e9, 0, 0}, {1e9, 0, 0}};
    for (int round = 0; round < 5; ++round) {
        const Result ours = viaService(service, filter);
        const Result theirs = bare(raw, filter, orderBy);
        if (ours.seconds < best[0].seconds)
            best[0] = ours;
        if (theirs.seconds < best[1].seconds)
            best[1] = theirs;
    }
    sqlite3_close(raw);
    if (best[0].rows != best[1].rows) {
        std::fprintf(stderr, "the two sides read %lld and %lld rows\n", qint64(best[0].rows), qint64(best[1].rows));
        return 1;
    }
    std::printf("employees, days             : %d, %d (%lld rows)\n", employees, days, qint64(best[0].rows));
    std::printf("list + summary page model   : %.3f s (%d pages)\n", best[0].seconds, best[0].pages);
    std::printf("bare sqlite3 list query     : %.3f s\n", best[1].seconds);
    std::printf("ratio : %.2f (limit 1.5)\n", best[0].seconds / best[1].seconds);
    return 0;
}
