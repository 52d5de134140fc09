// The withholding of a whole December period through
// WithholdingService::fillPeriod (reading every employee's year, computing
// each record's withholding by the difference method and storing the
// figures, their totals and their marks in one transaction) beside a bare
// SQLite C API baseline on the same file: one ordered read of the same rows
// (the period's employees' year with the marks), the period's records' totals
// read and computed again as the service's totals rule does (the fund savings
// on their rates included), the same figures computed in plain code, and the
// same six columns and the marks written in one transaction.
// Usage: bench_withholding [EMPLOYEES]   (default 10000, each with eleven
// earlier monthly periods of the year). Each side runs three times; the best
// times are compared, and the last line is "ratio : R (limit 1.5)" with
// R = service / bare.
#include "PayPeriodFirm.h"

#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/Sql.h"
#include "payroll/PayPeriodService.h"
#include "payroll/WithholdingService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kYear = 2027;

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

QDate monthEnd(int month)
{
    const QDate first(kYear, month, 1);
    return first.addDays(first.daysInMonth() - 1);
}

// Twelve monthly periods; the first eleven carry a withholding and its mark,
// some records an overtime amount and a bonus, a few a lateness deduction.
int fillYear(const Database &db)
{
    // Salaries of 36,000 to 94,000, so that most of the firm pays tax.
    Sql(db, "update person set salary = salary * 4").exec();
    Sql(db, "update posi set salary = salary * 4").exec();
    int workId = 0;
    for (int month = 1; month <= 12; ++month)
        workId = PayPeriodService(db).createForAll(QDate(kYear, month, 1), monthEnd(month))->workId;
    Sql(db, "update process set ot_1 = 1500, sum_plus = sum_plus + 1500, total = total + 1500, "
            "grandtotal = grandtotal + 1500 where process_id % 7 = 0")
        .exec();
    Sql(db, "update process set bonus = 20000, sum_plus = sum_plus + 20000, total = total + 20000, "
            "grandtotal = grandtotal + 20000 where process_id % 11 = 0")
        .exec();
    Sql(db, "update process set min_late = 250, sum_min = sum_min + 250, total = total - 250, "
            "grandtotal = grandtotal - 250 where process_id % 13 = 0")
        .exec();
    Sql q(db, "update process set sum_tax = round(salary * 0.005, 2), grandtotal = grandtotal - round(salary * 0.005, 2) "
              "where work_id < :pw");
    q.bind("pw", workId).exec();
    Sql m(db, "insert into process_tax (process_id, work_id, per_no, computed_share, offered_tax, hand_typed) "
              "select process_id, work_id, per_no, sum_tax, sum_tax, '0' from process where work_id < :pw");
    m.bind("pw", workId).exec();
    return workId;
}

void resetPeriod(const Database &db, int workId)
{
    Sql q(db, "update process set sum_tax = 0, grandtotal = total where work_id = :pw");
    q.bind("pw", workId).exec();
    Sql m(db, "delete from process_tax where work_id = :pw");
    m.bind("pw", workId).exec();
}

// ---- the bare baseline ----

double taxOn(double net)
{
    static const double bounds[] = {0, 150000, 300000, 500000, 750000, 1000000, 2000000, 5000000};
    static const double rates[] = {0, 5, 10, 15, 20, 25, 30, 35};
    double tax = 0;
    for (int i = 0; i < 8; ++i) {
        if (net <= bounds[i])
            break;
        const double high = i + 1 < 8 ? std::min(net, bounds[i + 1]) : net;
        tax += (high - bounds[i]) * rates[i] / 100;
    }
    return tax;
}

double yearTax(double income, double contributions)
{
    const double expenses = std::min(income * 0.5, 100000.0);
    return taxOn(std::max(0.0, income - expenses - 60000 - contributions));
}

struct Figure
{
    sqlite3_int64 processId;
    std::string perNo;
    sqlite3_int64 workId;
    double amount, share;
};

// A record's totals computed again as the service's totals rule computes
// them when it stores the tax: the piece pay, the additions, the deductions
// with the fund savings taken on their rates, the net before and after tax.
struct Totals
{
    double sumPiece, sumPlus, sumMin, total;
};

// To the satang, half away from zero, a half that binary fractions hold as
// a hair less counted as the half it stands for (as the program rounds).
double satang(double amount)
{
    const double scaled = amount * 100;
    return std::round(scaled + std::copysign(1e-6, scaled)) / 100;
}

const char *kTotalsRead =
    "select process_id, per_piece, qty_piece, aft_public, commission, bonus, salary,"
    " for_posi + for_edu + for_house + for_transport + for_communication + for_etc1 + for_etc2,"
    " ot_1 + ot_2 + ot_3 + ot_4 + ot_5 + ot_6,"
    " min_late + min_leave + min_lost + min_l_etc1 + min_l_etc2 + min_l_etc3,"
    " min_social + min_tax91 + min_etc1 + min_etc2 + min_etc3, min_plan,"
    " welfare_rate, welfare_ceiling, provident_rate"
    " from process where work_id = ?1";

std::unordered_map<sqlite3_int64, Totals> readTotals(sqlite3 *db, int workId)
{
    sqlite3_stmt *read = nullptr;
    check(sqlite3_prepare_v2(db, kTotalsRead, -1, &read, nullptr), db, "prepare totals");
    sqlite3_bind_int(read, 1, workId);
    std::unordered_map<sqlite3_int64, Totals> totals;
    int rc;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const auto num = [read](int c) { return sqlite3_column_double(read, c); };
        const double salary = num(6), ceiling = num(13);
        const double welfareWage = ceiling > 0 && salary > ceiling ? ceiling : salary;
        const double savings = satang(welfareWage * num(12) / 100) + satang(salary * num(14) / 100);
        Totals t;
        t.sumPiece = satang(num(1) * num(2));
        t.sumPlus = satang(num(7) + num(8) + num(5));
        t.sumMin = satang(num(9) + num(10) + savings + num(11));
        t.total = satang(num(3) + t.sumPiece + num(4) + t.sumPlus - t.sumMin);
        totals.emplace(sqlite3_column_int64(read, 0), t);
    }
    check(rc, db, "read totals");
    sqlite3_finalize(read);
    return totals;
}

// Columns of the ordered read: the money of each record and its mark.
const char *kRead =
    "select p.process_id, p.per_no, p.work_id, p.salary, p.aft_public, p.sum_piece, p.commission, p.bonus,"
    " p.min_late, p.min_leave, p.min_lost, p.ot_1 + p.ot_2 + p.ot_3 + p.ot_4 + p.ot_5 + p.ot_6,"
    " p.for_posi + p.for_edu + p.for_house + p.for_transport + p.for_communication + p.for_etc1 + p.for_etc2,"
    " p.sum_tax, t.computed_share"
    " from process p left join process_tax t on t.process_id = p.process_id"
    " where p.per_no in (select per_no from process where work_id = ?1)"
    " and p.salary_date_end >= ?2 and p.salary_date_end <= ?3"
    " order by p.per_no, p.salary_date_end, p.work_id, p.process_id";

double bare(sqlite3 *db, int workId, std::vector<Figure> &figures)
{
    figures.clear();
    const QByteArray first = QDate(kYear, 1, 1).toString(Qt::ISODate).toUtf8();
    const QByteArray last = QDate(kYear, 12, 31).toString(Qt::ISODate).toUtf8();
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt *read = nullptr;
    check(sqlite3_prepare_v2(db, kRead, -1, &read, nullptr), db, "prepare read");
    sqlite3_bind_int(read, 1, workId);
    sqlite3_bind_text(read, 2, first.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_text(read, 3, last.constData(), -1, SQLITE_STATIC);
    std::string perNo;
    double income = 0, contributions = 0, shares = 0;
    int rc;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const std::string who = reinterpret_cast<const char *>(sqlite3_column_text(read, 1));
        if (who != perNo) {
            perNo = who;
            income = contributions = shares = 0;
        }
        const auto num = [read](int c) { return sqlite3_column_double(read, c); };
        const double salary = num(3), social = salary - num(4);
        const double regular = salary + num(12) + num(5), irregular = num(11) + num(6) + num(7);
        const double less = num(8) + num(9) + num(10);
        if (sqlite3_column_int(read, 2) == workId) {
            // December: no contribution after it.
            const double c = contributions + social;
            const double a1 = income + regular - less + irregular;
            const double share = yearTax(a1, c) - shares; // the last payment: what is left
            const double amount = std::max(0.0, std::round(share * 100) / 100);
            figures.push_back({sqlite3_column_int64(read, 0), who, workId, amount, std::max(0.0, share)});
        }
        income += regular - less + irregular;
        contributions += social;
        shares += num(13);
    }
    check(rc, db, "read");
    sqlite3_finalize(read);
    const std::unordered_map<sqlite3_int64, Totals> totals = readTotals(db, workId);

    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt *update = nullptr, *remove = nullptr, *insert = nullptr;
    check(sqlite3_prepare_v2(db,
                             "update process set sum_piece = ?4, sum_plus = ?5, sum_min = ?6, total = ?7,"
                             " sum_tax = ?1, grandtotal = ?2 where process_id = ?3",
                             -1, &update, nullptr),
          db, "prepare update");
    check(sqlite3_prepare_v2(db,
                             "delete from process_tax where process_id in"
                             " (select process_id from process where work_id = ?1)",
                             -1, &remove, nullptr),
          db, "prepare delete");
    sqlite3_bind_int(remove, 1, workId);
    check(sqlite3_step(remove), db, "delete");
    check(sqlite3_prepare_v2(db,
                             "insert into process_tax (process_id, work_id, per_no, computed_share, offered_tax,"
                             " hand_typed) values (?1, ?2, ?3, ?4, ?5, '0')",
                             -1, &insert, nullptr),
          db, "prepare insert");
    for (const Figure &f : figures) {
        const Totals &t = totals.at(f.processId);
        sqlite3_bind_double(update, 1, f.amount);
        sqlite3_bind_double(update, 2, satang(t.total - f.amount));
        sqlite3_bind_int64(update, 3, f.processId);
        sqlite3_bind_double(update, 4, t.sumPiece);
        sqlite3_bind_double(update, 5, t.sumPlus);
        sqlite3_bind_double(update, 6, t.sumMin);
        sqlite3_bind_double(update, 7, t.total);
        check(sqlite3_step(update), db, "update");
        sqlite3_reset(update);
        sqlite3_bind_int64(insert, 1, f.processId);
        sqlite3_bind_int64(insert, 2, f.workId);
        sqlite3_bind_text(insert, 3, f.perNo.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 4, f.share);
        sqlite3_bind_double(insert, 5, f.amount);
        check(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
    }
    for (sqlite3_stmt *s : {update, remove, insert})
        sqlite3_finalize(s);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    return timer.nsecsElapsed() / 1e9;
}

double periodTax(const Database &db, int workId)
{
    Sql q(db, "select round(sum(sum_tax), 2) from process where work_id = :pw");
    q.bind("pw", workId).exec();
    return q.next() ? q.value(0).toDouble() : -1;
}

// The stored totals of the period, so that both sides are seen to store the
// same figures and not only the same tax.
double periodTotals(const Database &db, int workId)
{
    Sql q(db, "select round(sum(sum_piece + sum_plus + sum_min + total + grandtotal), 2) from process "
              "where work_id = :pw");
    q.bind("pw", workId).exec();
    return q.next() ? q.value(0).toDouble() : -1;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int employees = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    DataFolder::create({dir.path(), "admin", "admin", {}});
    auto db = Database::open(dir.path(), "d_bench");
    fillPayPeriodFirm(*db, employees);
    const int workId = fillYear(*db);
    const WithholdingService service(*db);

    sqlite3 *raw = nullptr;
    check(sqlite3_open(QDir(dir.path()).filePath("dat_payroll.abs").toUtf8().constData(), &raw), raw, "open");
    sqlite3_busy_timeout(raw, 5000);
    check(sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), raw, "pragma");

    double best[2] = {1e9, 1e9};
    double taxes[2] = {0, 0};
    double totals[2] = {0, 0};
    std::vector<Figure> figures;
    for (int round = 0; round < 3; ++round) {
        resetPeriod(*db, workId);
        QElapsedTimer timer;
        timer.start();
        service.fillPeriod(workId);
        best[0] = std::min(best[0], timer.nsecsElapsed() / 1e9);
        taxes[0] = periodTax(*db, workId);
        totals[0] = periodTotals(*db, workId);
        resetPeriod(*db, workId);
        best[1] = std::min(best[1], bare(raw, workId, figures));
        taxes[1] = periodTax(*db, workId);
        totals[1] = periodTotals(*db, workId);
    }
    sqlite3_close(raw);
    if (std::abs(taxes[0] - taxes[1]) > 0.005 || std::abs(totals[0] - totals[1]) > 0.005) {
        std::fprintf(stderr, "the bare program computes other figures: tax %.2f against %.2f, totals %.2f against %.2f\n",
                     taxes[1], taxes[0], totals[1], totals[0]);
        return 1;
    }
    std::printf("employees             : %d\n", employees);
    std::printf("records of the year   : %d\n", employees * 12);
    std::printf("tax of the period     : %.2f\n", taxes[0]);
    std::printf("service fillPeriod    : %.3f s\n", best[0]);
    std::printf("bare read + updates   : %.3f s\n", best[1]);
    std::printf("ratio : %.2f (limit 1.5)\n", best[0] / best[1]);
    return 0;
}
