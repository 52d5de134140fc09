// A pay period for 10,000 employees through the pay-period service beside a
// bare program doing the same work through the SQLite C API: in one
// transaction, check that no period covers the same days, read the next
// number, the settings, the funds' coverage, rates and members, and the
// eligible employees joined with their positions, compute the same columns
// (the fund rates and shares among them) and insert them. The period lies
// where the welfare fund is deducted, and every tenth employee is a member
// of the provident fund. Both run on the same file with the same journal
// settings, in turns, and the bare program's rows are checked to be the
// service's. Usage: bench_pay_period [EMPLOYEES]
// (default 10000). Ends with the line "ratio : R (limit 1.5)",
// R = service / bare.
#include "data/BulkInsert.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "BarePayRows.h"
#include "PayPeriodFirm.h"
#include "payroll/FundSettingsService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/ProcessRow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>
#include <sqlite3.h>

namespace {

// The period made: one where the welfare fund is deducted.
const QDate kFirst(2026, 10, 1), kLast(2026, 10, 31);
const char *const kFirstText = "2026-10-01";
const char *const kLastText = "2026-10-31";

double viaService(const Database &db, int *records)
{
    QElapsedTimer timer;
    timer.start();
    const auto created = PayPeriodService(db).createForAll(kFirst, kLast);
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

double satang(double amount)
{
    return std::round(amount * 100.0) / 100.0 + 0.0;
}

std::string text(sqlite3_stmt *q, int column)
{
    const unsigned char *s = sqlite3_column_text(q, column);
    return s ? std::string(reinterpret_cast<const char *>(s), size_t(sqlite3_column_bytes(q, column))) : std::string();
}


// The welfare fund's rates in force on the period's last day when the firm
// is covered (ten or more employed and no provident fund, or joined of its
// own will), none otherwise.
WelfareRate welfareRate(sqlite3 *db, const char *last)
{
    sqlite3_stmt *q = nullptr;
    check(sqlite3_prepare_v2(db, "select has_provident, welfare_voluntary from fund_setting where of_id = '1'", -1,
                             &q, nullptr),
          db, "prepare");
    bool hasProvident = false, voluntary = false;
    if (sqlite3_step(q) == SQLITE_ROW) {
        hasProvident = text(q, 0) == "1";
        voluntary = text(q, 1) == "1";
    }
    sqlite3_finalize(q);
    check(sqlite3_prepare_v2(db,
                             "select count(*) from person p where p.posi_status = '1' or exists"
                             " (select 1 from posi s where s.posi_person = p.per_no and s.posi_status = '1')",
                             -1, &q, nullptr),
          db, "prepare");
    check(sqlite3_step(q), db, "step");
    const int employed = sqlite3_column_int(q, 0);
    sqlite3_finalize(q);
    const bool covered = (!hasProvident && employed >= FundSettingsService::kWelfareThreshold) || voluntary;
    WelfareRate inForce;
    check(sqlite3_prepare_v2(db,
                             "select rate_from, employee_rate, employer_rate, wage_ceiling from welfare_rate"
                             " order by rate_from",
                             -1, &q, nullptr),
          db, "prepare");
    while (sqlite3_step(q) == SQLITE_ROW)
        if (text(q, 0) <= last)
            inForce = {text(q, 0), sqlite3_column_double(q, 1), sqlite3_column_double(q, 2),
                       sqlite3_column_double(q, 3)};
    sqlite3_finalize(q);
    return covered ? inForce : WelfareRate();
}

// The provident fund's spells of membership, by employee.
std::unordered_map<std::string, std::vector<Spell>> providentSpells(sqlite3 *db)
{
    sqlite3_stmt *q = nullptr;
    check(sqlite3_prepare_v2(db,
                             "select per_no, joined_from, left_at, employee_rate, employer_rate from provident_member"
                             " order by per_no, joined_from",
                             -1, &q, nullptr),
          db, "prepare");
    std::unordered_map<std::string, std::vector<Spell>> spells;
    while (sqlite3_step(q) == SQLITE_ROW)
        spells[text(q, 0)].push_back({text(q, 1), text(q, 2), sqlite3_column_double(q, 3), sqlite3_column_double(q, 4)});
    sqlite3_finalize(q);
    return spells;
}

// What a C program writing the same period does, all inside its timer and
// one transaction: the check for an overlapping period, the next number, the contribution percentage and
// wage bands of the settings, every employee of the normal round joined with
// the first position that names them (held positions only), the same columns
// computed as the service computes them, one prepared insert per row.
double bare(const QString &file, const char *first, const char *last, int *records)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(QFile::encodeName(file).constData(), &db), db, "open");
    check(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), db, "wal");
    check(sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr), db, "sync");
    const QStringList columns = ProcessRow::insertColumns();
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QByteArray insertText = QStringLiteral("insert into process (%1) values (%2)")
                                      .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
                                      .toUtf8();
    const char *selectText =
        "select p.per_no, p.per_name, p.posi_no, p.per_bank_no, p.per_bank_account, p.salary, p.per_id,"
        " s.posi_name, s.posi_status, s.for_posi, s.for_edu, s.for_house, s.for_transport, s.for_communication,"
        " s.for_etc1, s.for_etc2, s.for_etc3, s.min_social, s.min_tax91, s.min_etc1, s.min_etc2, s.min_etc3"
        " from person p join posi s on s.posi_person = p.per_no"
        " where p.round_no = '0' and s.posi_person <> ''"
        " order by p.per_no, p.per_id, s.posi_id";

    QElapsedTimer timer;
    timer.start();
    check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt *q = nullptr;
    // No other period of the normal round may cover the same days.
    check(sqlite3_prepare_v2(db,
                             "select distinct work_id from process where salary_round = '0'"
                             " and salary_date_beg <= ? and salary_date_end >= ?",
                             -1, &q, nullptr),
          db, "prepare");
    sqlite3_bind_text(q, 1, last, 10, SQLITE_STATIC);
    sqlite3_bind_text(q, 2, first, 10, SQLITE_STATIC);
    if (sqlite3_step(q) == SQLITE_ROW) {
        std::fprintf(stderr, "the period overlaps another\n");
        std::exit(1);
    }
    sqlite3_finalize(q);
    check(sqlite3_prepare_v2(db, "select max(work_id) from process", -1, &q, nullptr), db, "prepare");
    check(sqlite3_step(q), db, "step");
    const int workId = sqlite3_column_int(q, 0) + 1;
    sqlite3_finalize(q);
    check(sqlite3_prepare_v2(db, "select minus_public from person_sys where of_id = '1'", -1, &q, nullptr), db,
          "prepare");
    const double percentage = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_double(q, 0) : 0;
    sqlite3_finalize(q);
    std::vector<Band> bands;
    check(sqlite3_prepare_v2(db, "select base_from, wage_floor, wage_ceiling from social_base order by base_from",
                             -1, &q, nullptr),
          db, "prepare");
    while (sqlite3_step(q) == SQLITE_ROW)
        bands.push_back({text(q, 0), sqlite3_column_double(q, 1), sqlite3_column_double(q, 2)});
    sqlite3_finalize(q);
    const Band *band = bands.empty() ? nullptr : &bands.front();
    for (const Band &b : bands)
        if (b.from <= last)
            band = &b;
    const WelfareRate welfare = welfareRate(db, last);
    const std::unordered_map<std::string, std::vector<Spell>> members = providentSpells(db);

    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(db, insertText.constData(), int(insertText.size()), &insert, nullptr), db, "prepare");
    check(sqlite3_prepare_v2(db, selectText, -1, &q, nullptr), db, "prepare");
    sqlite3_int64 lastPersonId = -1;
    int written = 0;
    while (sqlite3_step(q) == SQLITE_ROW) {
        const sqlite3_int64 personId = sqlite3_column_int64(q, 6);
        if (personId == lastPersonId)
            continue;
        lastPersonId = personId;
        if (text(q, 8) != "1")
            continue;
        const std::string perNo = text(q, 0), perName = text(q, 1), posiNo = text(q, 2), bankNo = text(q, 3),
                          account = text(q, 4), posiName = text(q, 7);
        const double salary = satang(sqlite3_column_double(q, 5));
        double a[8], f[5];
        for (int i = 0; i < 8; ++i)
            a[i] = satang(sqlite3_column_double(q, 9 + i));
        for (int i = 0; i < 5; ++i)
            f[i] = satang(sqlite3_column_double(q, 17 + i));
        if (percentage > 0)
            f[0] = 0; // the contribution is deducted through aft_public
        double contribution = 0;
        if (percentage > 0 && salary > 0 && band)
            contribution = std::round(percentage * std::clamp(salary, band->floor, std::max(band->floor, band->ceiling))
                                      / 100.0);
        const double aftPublic = satang(salary - contribution);
        // The latest spell of membership during the period.
        double providentRate = 0, providentErRate = 0;
        if (const auto found = members.find(perNo); found != members.end())
            for (const Spell &spell : found->second)
                if (!spell.from.empty() && spell.from <= last && (spell.to.empty() || spell.to >= first)) {
                    providentRate = spell.employee;
                    providentErRate = spell.employer;
                }
        const double welfareWage = welfare.ceiling > 0 && salary > welfare.ceiling ? welfare.ceiling : salary;
        const double minWelfare = satang(welfareWage * welfare.employee / 100);
        const double erWelfare = satang(welfareWage * welfare.employer / 100);
        const double minProvident = satang(salary * providentRate / 100);
        const double erProvident = satang(salary * providentErRate / 100);
        const double sumPlus = satang(a[0] + a[1] + a[2] + a[3] + a[4] + a[5] + a[6]);
        const double sumMin = satang(f[0] + f[1] + f[2] + f[3] + f[4] + (minWelfare + minProvident));
        const double total = satang(aftPublic + sumPlus - sumMin);

        int c = 1;
        sqlite3_bind_int(insert, c++, workId);
        sqlite3_bind_text(insert, c++, first, 10, SQLITE_STATIC);
        sqlite3_bind_text(insert, c++, last, 10, SQLITE_STATIC);
        sqlite3_bind_text(insert, c++, "0", 1, SQLITE_STATIC); // salary_day
        sqlite3_bind_text(insert, c++, "0", 1, SQLITE_STATIC); // salary_round
        sqlite3_bind_text(insert, c++, "1", 1, SQLITE_STATIC); // pay_type
        sqlite3_bind_text(insert, c++, perNo.data(), int(perNo.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, c++, perName.data(), int(perName.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, c++, posiNo.data(), int(posiNo.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, c++, posiName.data(), int(posiName.size()), SQLITE_STATIC);
        sqlite3_bind_double(insert, c++, salary);
        sqlite3_bind_double(insert, c++, aftPublic);
        for (int i = 0; i < 4 + 6 + 6; ++i) // pieces, commission, leave deductions, overtime
            sqlite3_bind_double(insert, c++, 0);
        for (double v : a)
            sqlite3_bind_double(insert, c++, v);
        for (double v : f)
            sqlite3_bind_double(insert, c++, v);
        sqlite3_bind_double(insert, c++, sumMin);
        sqlite3_bind_double(insert, c++, 0); // tax_min
        sqlite3_bind_double(insert, c++, sumPlus);
        sqlite3_bind_double(insert, c++, 0); // tax_plus
        sqlite3_bind_double(insert, c++, total);
        sqlite3_bind_double(insert, c++, 0); // sum_tax
        sqlite3_bind_double(insert, c++, total); // grandtotal
        sqlite3_bind_text(insert, c++, bankNo.data(), int(bankNo.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, c++, account.data(), int(account.size()), SQLITE_STATIC);
        sqlite3_bind_double(insert, c++, 0); // bonus
        sqlite3_bind_double(insert, c++, 0); // min_plan
        for (double v : {welfare.employee, welfare.employer, welfare.ceiling, providentRate, providentErRate,
                         minWelfare, minProvident, erWelfare, erProvident})
            sqlite3_bind_double(insert, c++, v);
        sqlite3_bind_null(insert, c++); // final_pay: an ordinary record
        for (int k = 0; k < 4; ++k) // severance, notice_pay, leave_pay, severance_exempt
            sqlite3_bind_double(insert, c++, 0);
        sqlite3_bind_null(insert, c++); // final_last_day
        sqlite3_bind_null(insert, c++); // final_reason
        check(sqlite3_step(insert), db, "insert");
        sqlite3_reset(insert);
        ++written;
    }
    sqlite3_finalize(q);
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    const double seconds = timer.nsecsElapsed() / 1e9;
    sqlite3_close(db);
    *records = written;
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
    fillPayPeriodFirm(*db, employees);
    addFunds(*db, employees);
    const QString file = QDir(dir.path()).filePath(QStringLiteral("dat_payroll.abs"));

    double best[3] = {1e9, 1e9, 1e9};
    int records = 0;
    int workId = 0;
    QString funds;
    for (int round = 0; round < 5; ++round) {
        int bareRecords = 0;
        QString ours, theirs, ourFunds, theirFunds;
        // Turn about, so that neither always runs on a warmer cache.
        for (int turn = 0; turn < 2; ++turn) {
            ++workId;
            if ((turn + round) % 2 == 0) {
                best[0] = std::min(best[0], viaService(*db, &records));
                ours = payPeriodFingerprint(*db, workId);
                ourFunds = funds = fundFingerprint(*db, workId);
            } else {
                best[1] = std::min(best[1], bare(file, kFirstText, kLastText, &bareRecords));
                theirs = payPeriodFingerprint(*db, workId);
                theirFunds = fundFingerprint(*db, workId);
            }
            // The writer's share: the same rows again through BulkInsert alone.
            if (turn == 1) {
                QList<QVariantList> rows;
                for (const PayRecord &r : PayPeriodService(*db).records(workId))
                    rows << ProcessRow::values(r);
                Sql(*db, QStringLiteral("delete from process where work_id = :w")).bind("w", workId).exec();
                best[2] = std::min(best[2], viaBulkInsert(*db, rows));
            }
            takeOutPayPeriod(*db, workId);
        }
        if (ours != theirs || ourFunds != theirFunds || bareRecords != records) {
            std::fprintf(stderr, "the bare program wrote other rows than the service\n%s\n%s\n%s\n%s\n",
                         qPrintable(ours), qPrintable(theirs), qPrintable(ourFunds), qPrintable(theirFunds));
            return 1;
        }
    }
    std::printf("employees          : %d (records %d)\n", employees, records);
    std::printf("fund columns       : %s (records, then the sums of the nine columns)\n", qPrintable(funds));
    std::printf("service            : %.3f s  (%.0f records/s)\n", best[0], records / best[0]);
    std::printf("bare SQLite C API  : %.3f s  (%.0f records/s)\n", best[1], records / best[1]);
    std::printf("of which BulkInsert: %.3f s  (the same rows written alone)\n", best[2]);
    std::printf("ratio : %.2f (limit 1.5)\n", best[0] / best[1]);
    return 0;
}
