// Reading the register lists as the screens do (PersonService::list and
// PositionService::list on a data folder of 10,000 employees, and the
// employee and position lists in Thai name order of the search pages) beside
// the bare SQLite C API running the same select and reading the same columns
// into the same row structs, the name lists ordered by the same collation
// (Qt's Thai collator registered through the C API). Runs alternate, the
// medians are compared.
// Usage: bench_list_read [EMPLOYEES]   (default 10000). Ends with
// "ratio : R (limit 1.5)", the largest of the lists' ratios.
#include "BareEmployees.h"
#include "BenchSupport.h"

#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/DemoData.h"
#include "personnel/PersonService.h"
#include "personnel/PositionService.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <cstdio>
#include <algorithm>
#include <functional>

namespace {

QList<Position> barePositions(sqlite3 *db)
{
    CRows q(db, " select * from posi order by posi_no ");
    const int id = q.column("posi_id"), no = q.column("posi_no"), name = q.column("posi_name"),
              office1 = q.column("posi_office1"), office2 = q.column("posi_office2"), range = q.column("posi_range"),
              typeWork = q.column("type_work"), status = q.column("posi_status"), person = q.column("posi_person");
    int allowance[Position::allowanceCount];
    for (int i = 0; i < Position::allowanceCount; ++i)
        allowance[i] = q.column(PositionService::allowanceColumns()[i].toLatin1().constData());
    QList<Position> rows;
    while (q.next()) {
        Position p;
        p.id = q.integer(id);
        p.posiNo = q.text(no);
        p.posiName = q.text(name);
        p.office1 = q.text(office1);
        p.office2 = q.text(office2);
        p.range = q.text(range);
        p.typeWork = q.text(typeWork);
        p.status = q.text(status);
        p.person = q.text(person);
        for (int i = 0; i < Position::allowanceCount; ++i)
            p.allowances[i] = q.number(allowance[i]);
        rows.append(p);
    }
    return rows;
}

QList<Position> barePositionNames(sqlite3 *db)
{
    CRows q(db, " select posi_no, posi_name from posi order by posi_name collate THAI, posi_no ");
    QList<Position> rows;
    while (q.next()) {
        Position p;
        p.posiNo = q.text(0);
        p.posiName = q.text(1);
        rows.append(p);
    }
    return rows;
}

// Medians of alternating runs of the two readers; both must read every row.
double compare(const char *what, const std::function<qsizetype()> &ours, const std::function<qsizetype()> &bare)
{
    QList<double> a, b;
    qsizetype rowsA = 0, rowsB = 0;
    for (int round = 0; round < 15; ++round) {
        Stopwatch wa;
        rowsA = ours();
        a << wa.ms();
        Stopwatch wb;
        rowsB = bare();
        b << wb.ms();
    }
    if (rowsA != rowsB) {
        std::fprintf(stderr, "%s: %lld rows against %lld\n", what, qlonglong(rowsA), qlonglong(rowsB));
        std::exit(1);
    }
    const double r = median(a) / median(b);
    std::printf("%-10s %6lld rows: ours %7.2f ms   C API %7.2f ms   ratio %.2f\n", what, qlonglong(rowsA),
                median(a), median(b), r);
    return r;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int employees = argc > 1 ? std::atoi(argv[1]) : 10000;

    QTemporaryDir dir;
    DataFolder::create({dir.path(), QStringLiteral("admin"), QStringLiteral("admin"), {}});
    auto db = Database::open(dir.path(), QStringLiteral("d_bench"));
    DemoData::Options options;
    options.employees = employees;
    DemoData::fill(*db, options);

    sqlite3 *bare = nullptr;
    sqlite3_open_v2(QFile::encodeName(dir.path() + QStringLiteral("/dat_payroll.abs")).constData(), &bare,
                    SQLITE_OPEN_READONLY, nullptr);
    bareRegisterThai(bare);
    const PersonService people(*db);
    const PositionService positions(*db);
    const double r1 = compare("employees", [&] { return people.list().size(); },
                              [&] { return bareEmployees(bare).size(); });
    const double r2 = compare("positions", [&] { return positions.list().size(); },
                              [&] { return barePositions(bare).size(); });
    const double r3 = compare("by name", [&] { return people.searchList(SearchBy::Name).size(); },
                              [&] { return bareNames(bare).size(); });
    const double r4 = compare("posi name", [&] { return positions.searchList(SearchBy::Name).size(); },
                              [&] { return barePositionNames(bare).size(); });
    sqlite3_close(bare);
    std::printf("ratio : %.2f (limit 1.5)\n", std::max({r1, r2, r3, r4}));
    return 0;
}
