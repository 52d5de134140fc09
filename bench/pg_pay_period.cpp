// A pay period for 10,000 employees on the PostgreSQL server named by
// QS_TEST_PG ("host=... port=... user=..."), through the pay-period service,
// beside a bare libpq program doing the same work: in one transaction, lock
// the table as the service does, check that no period covers the same days,
// read the next period number, the settings, the funds' coverage, rates and
// members and the eligible employees joined with their positions, compute the
// same columns (the fund rates and shares among them) and COPY the rows in.
// The period lies where the welfare fund is deducted, and every tenth
// employee is a member of the provident fund. Both run in turns on a database of their own
// that the benchmark makes and drops, and the bare program's rows are
// checked to be the service's. Usage: bench_pg_pay_period [EMPLOYEES]
// (default 10000). Ends with "ratio : R (limit 1.5)", R = service / bare, or
// with "ratio : skipped (no PostgreSQL server)".
#include "BarePayRows.h"
#include "PayPeriodFirm.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/DatabaseSettings.h"
#include "data/Sql.h"
#include "payroll/PayPeriodService.h"
#include "payroll/ProcessRow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <libpq-fe.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

QHash<QString, QString> serverParameters()
{
    QHash<QString, QString> out;
    for (const QString &pair : qEnvironmentVariable("QS_TEST_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return out;
}

[[noreturn]] void die(PGconn *conn, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", what, conn ? PQerrorMessage(conn) : "");
    std::exit(1);
}

PGconn *openConnection(const QByteArray &conninfo)
{
    PGconn *conn = PQconnectdb(conninfo.constData());
    if (PQstatus(conn) != CONNECTION_OK)
        die(conn, "connect");
    return conn;
}

PGresult *run(PGconn *conn, const char *sql, ExecStatusType expected = PGRES_COMMAND_OK)
{
    PGresult *r = PQexec(conn, sql);
    if (PQresultStatus(r) != expected) {
        std::fprintf(stderr, "%s: %s\n", sql, PQresultErrorMessage(r));
        std::exit(1);
    }
    return r;
}

double satang(double amount)
{
    return std::round(amount * 100.0) / 100.0 + 0.0;
}

double number(PGresult *r, int row, int column)
{
    return PQgetisnull(r, row, column) ? 0 : std::strtod(PQgetvalue(r, row, column), nullptr);
}

void appendNumber(std::string &out, double v)
{
    char digits[32];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

// COPY's text format: a backslash, tab, line feed and carriage return escaped.
void appendText(std::string &out, const char *s)
{
    for (; *s; ++s) {
        switch (*s) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += *s;
        }
    }
}


// The welfare fund's rates in force on the period's last day when the firm
// is covered (ten or more employed and no provident fund, or joined of its
// own will), none otherwise.
WelfareRate welfareRate(PGconn *conn, const char *last)
{
    PGresult *r = run(conn, "select has_provident, welfare_voluntary from fund_setting where of_id = '1'",
                      PGRES_TUPLES_OK);
    const bool hasProvident = PQntuples(r) > 0 && std::strcmp(PQgetvalue(r, 0, 0), "1") == 0;
    const bool voluntary = PQntuples(r) > 0 && std::strcmp(PQgetvalue(r, 0, 1), "1") == 0;
    PQclear(r);
    r = run(conn,
            "select count(*) from person p where p.posi_status = '1' or exists"
            " (select 1 from posi s where s.posi_person = p.per_no and s.posi_status = '1')",
            PGRES_TUPLES_OK);
    const int employed = std::atoi(PQgetvalue(r, 0, 0));
    PQclear(r);
    const bool covered = (!hasProvident && employed >= FundSettingsService::kWelfareThreshold) || voluntary;
    WelfareRate inForce;
    r = run(conn, "select rate_from, employee_rate, employer_rate, wage_ceiling from welfare_rate order by rate_from",
            PGRES_TUPLES_OK);
    for (int i = 0; i < PQntuples(r); ++i)
        if (std::string(PQgetvalue(r, i, 0)) <= last)
            inForce = {PQgetvalue(r, i, 0), number(r, i, 1), number(r, i, 2), number(r, i, 3)};
    PQclear(r);
    return covered ? inForce : WelfareRate();
}

// The provident fund's spells of membership, by employee.
std::unordered_map<std::string, std::vector<Spell>> providentSpells(PGconn *conn)
{
    PGresult *r = run(conn,
                      "select per_no, joined_from, left_at, employee_rate, employer_rate from provident_member"
                      " order by per_no, joined_from",
                      PGRES_TUPLES_OK);
    std::unordered_map<std::string, std::vector<Spell>> spells;
    for (int i = 0; i < PQntuples(r); ++i)
        spells[PQgetvalue(r, i, 0)].push_back({PQgetvalue(r, i, 1), PQgetvalue(r, i, 2), number(r, i, 3), number(r, i, 4)});
    PQclear(r);
    return spells;
}

// What a C program writing the same period does, all inside its timer and
// one transaction.
double bare(const QByteArray &conninfo, const char *first, const char *last, int *records)
{
    PGconn *conn = openConnection(conninfo);
    QStringList columns;
    for (const QString &c : ProcessRow::insertColumns())
        columns << QLatin1Char('"') + c + QLatin1Char('"');
    const QByteArray copyText = QStringLiteral("COPY process (%1) FROM STDIN").arg(columns.join(QStringLiteral(", "))).toUtf8();

    QElapsedTimer timer;
    timer.start();
    PQclear(run(conn, "BEGIN"));
    PQclear(run(conn, "LOCK TABLE process IN SHARE ROW EXCLUSIVE MODE"));
    // No other period of the normal round may cover the same days.
    const QByteArray overlapText = QByteArray("select distinct work_id from process where salary_round = '0'"
                                              " and salary_date_beg <= '") + last + "' and salary_date_end >= '"
                                   + first + "'";
    PGresult *r = run(conn, overlapText.constData(), PGRES_TUPLES_OK);
    if (PQntuples(r) > 0) {
        std::fprintf(stderr, "the period overlaps another\n");
        std::exit(1);
    }
    PQclear(r);
    r = run(conn, "select max(work_id) from process", PGRES_TUPLES_OK);
    const int workId = std::atoi(PQgetvalue(r, 0, 0)) + 1;
    PQclear(r);
    r = run(conn, "select minus_public from person_sys where of_id = '1'", PGRES_TUPLES_OK);
    const double percentage = PQntuples(r) > 0 ? number(r, 0, 0) : 0;
    PQclear(r);
    std::vector<Band> bands;
    r = run(conn, "select base_from, wage_floor, wage_ceiling from social_base order by base_from", PGRES_TUPLES_OK);
    for (int i = 0; i < PQntuples(r); ++i)
        bands.push_back({PQgetvalue(r, i, 0), number(r, i, 1), number(r, i, 2)});
    PQclear(r);
    const Band *band = bands.empty() ? nullptr : &bands.front();
    for (const Band &b : bands)
        if (b.from <= last)
            band = &b;
    const WelfareRate welfare = welfareRate(conn, last);
    const std::unordered_map<std::string, std::vector<Spell>> members = providentSpells(conn);

    r = run(conn,
            "select p.per_no, p.per_name, p.posi_no, p.per_bank_no, p.per_bank_account, p.salary, p.per_id,"
            " s.posi_name, s.posi_status, s.for_posi, s.for_edu, s.for_house, s.for_transport, s.for_communication,"
            " s.for_etc1, s.for_etc2, s.for_etc3, s.min_social, s.min_tax91, s.min_etc1, s.min_etc2, s.min_etc3"
            " from person p join posi s on s.posi_person = p.per_no"
            " where p.round_no = '0' and s.posi_person <> ''"
            " order by p.per_no, p.per_id, s.posi_id",
            PGRES_TUPLES_OK);
    PQclear(run(conn, copyText.constData(), PGRES_COPY_IN));
    std::string block;
    block.reserve(600 * 1024);
    const char *lastPersonId = "";
    int written = 0;
    for (int i = 0; i < PQntuples(r); ++i) {
        const char *personId = PQgetvalue(r, i, 6);
        if (std::strcmp(personId, lastPersonId) == 0)
            continue;
        lastPersonId = personId;
        if (std::strcmp(PQgetvalue(r, i, 8), "1") != 0)
            continue;
        const double salary = satang(number(r, i, 5));
        double a[8], f[5];
        for (int k = 0; k < 8; ++k)
            a[k] = satang(number(r, i, 9 + k));
        for (int k = 0; k < 5; ++k)
            f[k] = satang(number(r, i, 17 + k));
        if (percentage > 0)
            f[0] = 0; // the contribution is deducted through aft_public
        double contribution = 0;
        if (percentage > 0 && salary > 0 && band)
            contribution = std::round(percentage * std::clamp(salary, band->floor, std::max(band->floor, band->ceiling))
                                      / 100.0);
        const double aftPublic = satang(salary - contribution);
        // The latest spell of membership during the period.
        double providentRate = 0, providentErRate = 0;
        if (const auto found = members.find(PQgetvalue(r, i, 0)); found != members.end())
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

        char id[16];
        block.append(id, std::to_chars(id, id + sizeof id, workId).ptr);
        block += '\t';
        block += first;
        block += '\t';
        block += last;
        block += "\t0\t0\t1\t"; // salary_day, salary_round, pay_type
        for (int c : {0, 1, 2}) { // per_no, per_name, posi_no
            appendText(block, PQgetvalue(r, i, c));
            block += '\t';
        }
        appendText(block, PQgetvalue(r, i, 7)); // posi_name
        block += '\t';
        appendNumber(block, salary);
        block += '\t';
        appendNumber(block, aftPublic);
        for (int k = 0; k < 4 + 6 + 6; ++k) // pieces, commission, leave deductions, overtime
            block += "\t0";
        for (double v : a) {
            block += '\t';
            appendNumber(block, v);
        }
        for (double v : f) {
            block += '\t';
            appendNumber(block, v);
        }
        for (double v : {sumMin, 0.0, sumPlus, 0.0, total, 0.0, total}) {
            block += '\t';
            appendNumber(block, v);
        }
        for (int c : {3, 4}) { // per_bank_no, per_bank_account
            block += '\t';
            appendText(block, PQgetvalue(r, i, c));
        }
        block += "\t0\t0"; // bonus, min_plan
        for (double v : {welfare.employee, welfare.employer, welfare.ceiling, providentRate, providentErRate,
                         minWelfare, minProvident, erWelfare, erProvident}) {
            block += '\t';
            appendNumber(block, v);
        }
        // An ordinary record: no final pay kind, amounts, last day or reason.
        block += "\t\\N\t0\t0\t0\t0\t\\N\t\\N";
        block += '\n';
        ++written;
        if (block.size() >= 512 * 1024) {
            if (PQputCopyData(conn, block.data(), int(block.size())) != 1)
                die(conn, "copy");
            block.clear();
        }
    }
    if (!block.empty() && PQputCopyData(conn, block.data(), int(block.size())) != 1)
        die(conn, "copy");
    if (PQputCopyEnd(conn, nullptr) != 1)
        die(conn, "copy end");
    PGresult *copied = PQgetResult(conn);
    if (PQresultStatus(copied) != PGRES_COMMAND_OK)
        die(conn, "copy");
    PQclear(copied);
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    PQclear(r);
    PQclear(run(conn, "COMMIT"));
    const double seconds = timer.nsecsElapsed() / 1e9;
    PQfinish(conn);
    *records = written;
    return seconds;
}

double viaService(const Database &db, int *records)
{
    QElapsedTimer timer;
    timer.start();
    const auto created = PayPeriodService(db).createForAll(QDate(2026, 10, 1), QDate(2026, 10, 31));
    const double seconds = timer.nsecsElapsed() / 1e9;
    *records = created ? created->records : 0;
    return seconds;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QS_TEST_PG")) {
        std::printf("ratio : skipped (no PostgreSQL server)\n");
        return 0;
    }
    const int employees = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const QHash<QString, QString> server = serverParameters();
    DatabaseSettings settings;
    settings.backend = DatabaseSettings::Backend::Postgres;
    settings.host = server.value(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    settings.port = server.value(QStringLiteral("port"), QStringLiteral("5432")).toInt();
    settings.user = server.value(QStringLiteral("user"));
    settings.database = QStringLiteral("qs_bench_%1").arg(QCoreApplication::applicationPid());
    const QByteArray serverInfo = qgetenv("QS_TEST_PG");
    const QByteArray conninfo = serverInfo + " dbname=" + settings.database.toUtf8();
    {
        PGconn *admin = openConnection(serverInfo + " dbname=postgres");
        const QByteArray createText =
            "CREATE DATABASE " + settings.database.toUtf8() + " ENCODING 'UTF8' TEMPLATE template0";
        PQclear(run(admin, createText.constData()));
        PQfinish(admin);
    }

    int status = 0;
    {
        QTemporaryDir dir;
        settings.writePostgres(dir.path());
        DataFolder::create({dir.path(), "admin", "admin", {}});
        auto db = Database::open(dir.path(), "d_bench");
        fillPayPeriodFirm(*db, employees);
        addFunds(*db, employees);
        Sql(*db, QStringLiteral("analyze")).exec();

        double best[2] = {1e9, 1e9};
        int records = 0;
        int workId = 0;
        for (int round = 0; round < 5 && status == 0; ++round) {
            int bareRecords = 0;
            QString ours, theirs, ourFunds, theirFunds;
            // Turn about, so that neither always runs on a warmer cache.
            for (int turn = 0; turn < 2; ++turn) {
                ++workId;
                if ((turn + round) % 2 == 0) {
                    best[0] = std::min(best[0], viaService(*db, &records));
                    ours = payPeriodFingerprint(*db, workId);
                    ourFunds = fundFingerprint(*db, workId);
                } else {
                    best[1] = std::min(best[1], bare(conninfo, "2026-10-01", "2026-10-31", &bareRecords));
                    theirs = payPeriodFingerprint(*db, workId);
                    theirFunds = fundFingerprint(*db, workId);
                }
                takeOutPayPeriod(*db, workId);
            }
            if (ours != theirs || ourFunds != theirFunds || bareRecords != records) {
                std::fprintf(stderr, "the bare program wrote other rows than the service\n");
                status = 1;
            }
        }
        if (status == 0) {
            std::printf("employees          : %d (records %d)\n", employees, records);
            std::printf("service            : %.3f s  (%.0f records/s)\n", best[0], records / best[0]);
            std::printf("bare libpq + COPY  : %.3f s  (%.0f records/s)\n", best[1], records / best[1]);
            std::printf("ratio : %.2f (limit 1.5)\n", best[0] / best[1]);
        }
    }
    PGconn *admin = openConnection(serverInfo + " dbname=postgres");
    const QByteArray dropText = "DROP DATABASE IF EXISTS " + settings.database.toUtf8() + " WITH (FORCE)";
    PQclear(run(admin, dropText.constData()));
    PQfinish(admin);
    return status;
}
