/*
 * Creates pay periods and maintains the pay records kept in the process table. Data runs one way:
 * rows of person and posi are read into PersonRow and PositionRow, computeRecord turns them into a
 * PayRecord, the month's contributions and then the plan deductions adjust it, and ProcessRow
 * gives the values to insert. createForAll does this for a whole round in one pass, while the
 * other creating methods share insertSingle. The creating methods open a transaction, lock the
 * process table and refuse a closed period before they write, and nothing counts until the commit
 * at their end.
 */
#include "payroll/PayPeriodService.h"

#include "common/MoneyFormat.h"
#include "common/TypedDate.h"
#include "data/BulkInsert.h"
#include "data/DbError.h"
#include "data/SocialSecurityBase.h"
#include "data/StoredAmount.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "payroll/MonthContributions.h"
#include "payroll/ClosedPeriod.h"
#include "payroll/FundRule.h"
#include "payroll/ProcessRow.h"
#include "payroll/SocialSecurityRule.h"

#include <QHash>
#include <QMap>
#include <cmath>

namespace {

const QString kHeld = QStringLiteral("1");
// Compared with person.round_no when employees are picked and with process.salary_round when
// overlapping periods are looked for, so both tables have to use the same code for the normal
// round.
const QString kNormalRound = QStringLiteral("0");

// The columns of the two selects, each read back by its name. A bulk record
// needs the employee's first seven; a single record all of them. In the bulk
// creation's join the position's columns carry the prefix "s_", since both
// tables have posi_no, posi_name and the fixed deductions.
const QStringList kBulkPersonColumns = {"per_no", "per_name", "posi_no", "posi_name",
                                        "per_bank_no", "per_bank_account", "salary"};
// Selected from person for a single record only. The names have to match those in kFixedMembers,
// because readAmounts asks the result for every column listed there.
const QStringList kFixedColumns = {"min_social", "min_tax91", "min_etc1", "min_etc2", "min_etc3"};
// Has to name whatever readPosition reads: the number, name and status, and the columns of
// kAllowanceMembers and kFixedMembers. An amount added to one of those tables must be added here
// too, or the select will not bring it.
const QStringList kPositionColumns = {"posi_no", "posi_name", "posi_status", "posi_person",
                                      "for_posi", "for_edu", "for_house", "for_transport",
                                      "for_communication", "for_etc1", "for_etc2", "for_etc3",
                                      "min_social", "min_tax91", "min_etc1", "min_etc2", "min_etc3"};
// Must stay above the column tables below. columnName() uses it while they are being initialised,
// and namespace-scope objects of one source file are initialised from top to bottom, so further
// down it would be used before it was constructed.
const QString kJoinedPosition = QStringLiteral("s_");

using FixedDeductions = PayPeriodService::FixedDeductions;
using Allowances = PayPeriodService::Allowances;

// A column's name as a select of its own table and as the bulk creation's
// join name it, made once: a period reads them for every employee.
struct ColumnName
{
    QString plain, joined;
    const QString &in(bool join) const { return join ? joined : plain; }
};
// "posi_no" gives plain "posi_no" and joined "s_posi_no".
ColumnName columnName(const char *name)
{
    const QString plain = QString::fromLatin1(name);
    return {plain, kJoinedPosition + plain};
}

// Which member each amount column fills.
template<typename Row>
struct AmountColumn
{
    // A column's name beside a pointer to the member it fills, so one loop in readAmounts serves
    // both FixedDeductions and Allowances.
    ColumnName name;
    double Row::*member;
};
const QList<AmountColumn<FixedDeductions>> kFixedMembers = {
    {columnName("min_social"), &FixedDeductions::minSocial}, {columnName("min_tax91"), &FixedDeductions::minTax91},
    {columnName("min_etc1"), &FixedDeductions::minEtc1},     {columnName("min_etc2"), &FixedDeductions::minEtc2},
    {columnName("min_etc3"), &FixedDeductions::minEtc3},
};
const QList<AmountColumn<Allowances>> kAllowanceMembers = {
    {columnName("for_posi"), &Allowances::forPosi},
    {columnName("for_edu"), &Allowances::forEdu},
    {columnName("for_house"), &Allowances::forHouse},
    {columnName("for_transport"), &Allowances::forTransport},
    {columnName("for_communication"), &Allowances::forCommunication},
    {columnName("for_etc1"), &Allowances::forEtc1},
    {columnName("for_etc2"), &Allowances::forEtc2},
    {columnName("for_etc3"), &Allowances::forEtc3},
};
// In the bulk join kPosiNo and kPosiName are read both ways: plain is what the employee's own row
// says, joined is what the position's row says. The employee's columns are selected without a
// prefix and so are read by their plain names in either select.
const ColumnName kPerNo = columnName("per_no"), kPerName = columnName("per_name"),
                 kPosiNo = columnName("posi_no"), kPosiName = columnName("posi_name"),
                 kPerBankNo = columnName("per_bank_no"), kPerBankAccount = columnName("per_bank_account"),
                 kSalary = columnName("salary"), kPosiStatus = columnName("posi_status"),
                 kPerId = columnName("per_id");

// Reads the amount columns of `members` into `into`, each checked, by their
// names in the join or in a select of their own table.
template<typename Row>
void readAmounts(const Sql &r, bool joined, const QString &owner, const QList<AmountColumn<Row>> &members, Row &into)
{
    // The value is fetched by the name it has in the result, but the check is given the plain
    // name, so it deals with the table's own column name and not the join's "s_" form.
    for (const AmountColumn<Row> &c : members)
        into.*(c.member) = StoredAmount::checked(r.number(c.name.in(joined)), c.name.plain, owner);
}

// Reads the employee's part of the current row. withFixed must be false for the bulk join: that
// select takes the fixed deductions from the position alone, so the plain "min_" columns are not
// in its result.
PayPeriodService::PersonRow readPerson(const Sql &r, bool withFixed)
{
    PayPeriodService::PersonRow p;
    p.perNo = r.string(kPerNo.plain);
    p.perName = r.string(kPerName.plain);
    p.posiNo = r.string(kPosiNo.plain);
    p.posiName = r.string(kPosiName.plain);
    p.perBankNo = r.string(kPerBankNo.plain);
    p.perBankAccount = r.string(kPerBankAccount.plain);
    // Built from the number and name just read, so those come before the amounts:
    // StoredAmount::checked is handed this text to say whose amount it is.
    const QString owner = QStringLiteral("พนักงานรหัส %1 ชื่อ %2").arg(p.perNo, p.perName);
    // A null salary leaves the optional empty, which is not the same as a stored 0. The callers
    // refuse an employee whose optional is empty, while a salary of 0 passes their test.
    if (!r.isNull(kSalary.plain))
        p.salary = StoredAmount::checked(r.number(kSalary.plain), kSalary.plain, owner);
    if (withFixed)
        readAmounts(r, false, owner, kFixedMembers, p.fixed);
    return p;
}

// The position's columns are read by their joined names (prefix "s_") when
// a select puts them beside the employee's (the bulk creation's join).
PayPeriodService::PositionRow readPosition(const Sql &r, bool joined = false)
{
    PayPeriodService::PositionRow p;
    p.posiNo = r.string(kPosiNo.in(joined));
    p.posiName = r.string(kPosiName.in(joined));
    p.status = r.string(kPosiStatus.in(joined));
    const QString owner = QStringLiteral("ตำแหน่งเลขที่ %1 %2").arg(p.posiNo, p.posiName);
    readAmounts(r, joined, owner, kAllowanceMembers, p.allowances);
    readAmounts(r, joined, owner, kFixedMembers, p.fixed);
    return p;
}

// A column list with every name taken from one table of a join, each named
// `prefix` + its name in the result when a prefix is given.
QString qualified(const QStringList &columns, const char *table, const QString &prefix = QString())
{
    // With table "s" and prefix "s_", posi_no becomes "s.posi_no as s_posi_no"; with table "p" and
    // no prefix, per_no becomes "p.per_no" and keeps its plain name in the result.
    QStringList names;
    for (const QString &n : columns)
        names << QLatin1String(table) + QLatin1Char('.') + n + (prefix.isEmpty() ? QString() : " as " + prefix + n);
    return names.join(QStringLiteral(", "));
}

QString employeeText(const QString &perNo, const QString &perName)
{
    // Both values go into one arg() call, which fills the places in a single pass, so a "%2"
    // inside an employee's number is not taken for a place to fill.
    return QStringLiteral("รหัส %1 ชื่อ %2").arg(perNo, perName);
}

// Builds the refusal and leaves the throwing to the caller. Ten employees are named at most and
// the rest are counted: 12 without a salary give ten lines and a last line for the other 2.
InputError withoutSalary(const QList<PayPeriodService::PersonRow> &people)
{
    QStringList lines;
    for (const auto &p : people.mid(0, 10))
        lines << employeeText(p.perNo, p.perName);
    if (people.size() > 10)
        lines << QStringLiteral("และอีก %1 คน").arg(people.size() - 10);
    return InputError(QStringLiteral("พนักงานต่อไปนี้ยังไม่มีเงินเดือน จึงยังสร้างตารางไม่ได้ "
                                     "กรุณากำหนดเงินเดือนก่อน :\n%1")
                          .arg(lines.join(QLatin1Char('\n'))));
}

// The percentage of the settings deducts the contribution through
// aft_public; a fixed amount beside it would deduct it a second time.
bool socialDeductedBySalary(const SocialSecurityRule &rule)
{
    return rule.percentage() > 0;
}

// Goes through the same column list and value function as the bulk creation, so a column added in
// ProcessRow reaches both ways of writing a record.
void insertRecord(const Database &db, const PayRecord &record)
{
    BulkInsert insert(db, QStringLiteral("process"), ProcessRow::insertColumns());
    insert.add(ProcessRow::values(record));
    insert.finish();
}

}

// ---- the record ----

PayRecord PayPeriodService::computeRecord(Kind kind, const PersonRow &person, const PositionRow &position,
                                          const SocialSecurityRule &rule, const FundRule &funds, int workId,
                                          const QDate &first, const QDate &last)
{
    // A pure computation: it reads no database and gets the rule and the fund rates from the
    // caller, so a bulk creation can read those once and use them for all its records.
    PayRecord r;
    r.workId = workId;
    r.salaryDateBeg = first;
    r.salaryDateEnd = last;
    r.perNo = person.perNo;
    r.perName = person.perName;
    r.posiNo = person.posiNo;
    // The position's number comes from the employee's row in both kinds, but the name comes from
    // the position's row in bulk and from the employee's row for a single record.
    r.posiName = kind == Kind::Bulk ? position.posiName : person.posiName;
    r.perBankNo = person.perBankNo;
    r.perBankAccount = person.perBankAccount;
    // The creating methods have already refused an employee without a salary, so the 0 only stands
    // in for a caller that did not check.
    r.salary = person.salary.value_or(0);
    // The contribution depends on the salary and on the period's last day, so r.salary has to be
    // set before this line.
    r.aftPublic = rule.afterContribution(r.salary, last);

    const Allowances &a = position.allowances;
    r.forPosi = a.forPosi, r.forEdu = a.forEdu, r.forHouse = a.forHouse, r.forTransport = a.forTransport;
    r.forCommunication = a.forCommunication, r.forEtc1 = a.forEtc1, r.forEtc2 = a.forEtc2, r.forEtc3 = a.forEtc3;

    // Allowances come from the position in both kinds; only the source of the fixed deductions
    // differs. A single record therefore needs a PersonRow read with withFixed set, or these
    // amounts stay at 0.
    const FixedDeductions &f = kind == Kind::Bulk ? position.fixed : person.fixed;
    // With a percentage of 5 and a fixed amount of 750, min_social becomes 0 and the contribution
    // stands in aft_public alone. With a percentage of 0 the 750 is copied.
    r.minSocial = socialDeductedBySalary(rule) ? 0 : f.minSocial;
    r.minTax91 = f.minTax91, r.minEtc1 = f.minEtc1, r.minEtc2 = f.minEtc2, r.minEtc3 = f.minEtc3;
    // The fund rates go in before the totals, because computeTotals() works out the fund shares
    // from them.
    funds.applyTo(r);
    r.computeTotals();
    return r;
}

// ---- reading ----

SocialSecurityRule PayPeriodService::readRule() const
{
    return SocialSecurityRule::fromSettings(m_db);
}

// On an empty table max() still returns one row, holding null, which gives 1. With a largest
// number of 41 the result is 42. Gaps are not filled, but deleting the highest period frees its
// number for the next one, so a new number may have been used before.
int PayPeriodService::nextPeriodNumber() const
{
    Sql q(m_db, QStringLiteral(" select max(work_id) as last_id from process "));
    q.exec();
    return q.next() && !q.isNull("last_id") ? q.integer("last_id") + 1 : 1;
}

int PayPeriodService::takeNextNumber() const
{
    // Inside the caller's transaction, after it locked the table.
    return nextPeriodNumber();
}

// Filters by the number alone, so a final pay's records under that number are included. process_id
// settles the order of records with the same per_no.
QList<PayRecord> PayPeriodService::records(int workId) const
{
    Sql q(m_db);
    q << " Select * from process " << " where work_id =:p_work_id " << " order by per_no, process_id ";
    q.bind("p_work_id", workId).exec();
    QList<PayRecord> rows;
    while (q.next())
        rows.append(ProcessRow::read(q));
    return rows;
}

QList<PayPeriodService::Period> PayPeriodService::periods() const
{
    Sql q(m_db, QStringLiteral("Select  distinct(work_id),  salary_date_beg, salary_date_end , salary_round , "
                               "salary_day from  process order by work_id"));
    q.exec();
    QList<Period> rows;
    while (q.next())
        rows.append({q.integer("work_id"), q.date("salary_date_beg"), q.date("salary_date_end"),
                     q.string("salary_round"), q.string("salary_day")});
    return rows;
}

// Two ranges share a day when each begins no later than the other ends. For a stored period of the
// 1st to the 15th, asking for the 15th to the 31st finds it (15 >= 15), while the 16th to the 31st
// does not (15 < 16).
QList<PayPeriodService::Period> PayPeriodService::overlapping(const QDate &first, const QDate &last) const
{
    Sql q(m_db);
    q << " select distinct work_id, salary_date_beg, salary_date_end, salary_round, salary_day from process "
      << " where salary_round =:p_round and salary_date_beg <=:p_last and salary_date_end >=:p_first "
      // A leaver's final pay in a period of its own is paid beside the
      // month's period, not in place of it.
      << " and (final_pay is null or final_pay = '') "
      << " order by work_id ";
    q.bind("p_round", kNormalRound).bind("p_last", last).bind("p_first", first).exec();
    QList<Period> rows;
    while (q.next()) {
        const int workId = q.integer("work_id");
        // "distinct" covers all five columns, so a period whose records differ in days or round
        // text comes back as several rows. The order by work_id puts them next to each other,
        // which is why comparing with the last one kept is enough.
        if (!rows.isEmpty() && rows.last().workId == workId)
            continue; // one line per period
        rows.append({workId, q.date("salary_date_beg"), q.date("salary_date_end"), q.string("salary_round"),
                     q.string("salary_day")});
    }
    return rows;
}

QString PayPeriodService::periodLines(const QList<Period> &periods)
{
    QStringList lines;
    for (const Period &p : periods)
        lines << QStringLiteral("งวดเลขที่ %1 (%2 - %3)")
                     .arg(p.workId)
                     .arg(TypedDate::text(p.first), TypedDate::text(p.last));
    return lines.join(QLatin1Char('\n'));
}

QString PayPeriodService::fixedSocialMessage(const QList<FixedSocialPosition> &positions)
{
    QStringList lines;
    for (const FixedSocialPosition &p : positions)
        lines << QStringLiteral("ตำแหน่ง %1 %2 : หักประกันสังคม %3 บาท")
                     .arg(p.posiNo, p.posiName, MoneyFormat::money(p.minSocial));
    return QStringLiteral("ตำแหน่งต่อไปนี้กำหนดจำนวนเงิน \"หักประกันสังคม\" ไว้ ขณะที่ระบบการทำงานกำหนดอัตราเงินสมทบ"
                          "ประกันสังคมเป็นร้อยละแล้ว จำนวนเงินนั้นจึงไม่ได้นำมาหักซ้ำในงวดนี้ :\n%1")
        .arg(lines.join(QLatin1Char('\n')));
}

// Has to run after the caller has locked the process table; otherwise another workstation could
// add an overlapping period between this check and the insert. Allow skips the query altogether.
void PayPeriodService::refuseOverlap(const QDate &first, const QDate &last, Overlap overlap) const
{
    if (overlap == Overlap::Allow)
        return;
    const QList<Period> found = overlapping(first, last);
    if (found.isEmpty())
        return;
    throw InputError(QStringLiteral("วันที่ %1 - %2 ทับกับงวดที่มีอยู่แล้ว :\n%3\nไม่ได้สร้างตาราง")
                         .arg(TypedDate::text(first), TypedDate::text(last), periodLines(found)));
}

// Lists the whole person table, whatever the round or position, so an employee chosen from it can
// still be refused by insertSingle for want of a position or a salary.
QList<PayPeriodService::Employee> PayPeriodService::employees(SearchBy order) const
{
    Sql q(m_db, QStringLiteral(" Select per_no, per_name from person "));
    q.orderBy(order, QStringLiteral("per_no"), QStringLiteral("per_name"));
    q.exec();
    QList<Employee> rows;
    while (q.next())
        rows.append({q.string("per_no"), q.string("per_name")});
    return rows;
}

// ---- the bulk creation ----

std::optional<PayPeriodService::Created> PayPeriodService::createForAll(const QDate &first, const QDate &last,
                                                                        const Progress &progress,
                                                                        Overlap overlap) const
{
    Transaction tx(m_db);
    // The lock comes before the overlap check and the numbering. Two workstations could otherwise
    // both read the same largest number and create two periods under it.
    tx.serializeWritersOf(QStringLiteral("process"));
    refuseOverlap(first, last, overlap);
    const int workId = takeNextNumber();
    ClosedPeriod::refuseIfClosed(tx, workId); // a number left closed by records taken out by hand
    const SocialSecurityRule rule = readRule();
    const FundRule funds = FundRule::fromDatabase(m_db);

    // Each employee of the normal round with the first position (by
    // posi_id) that names them as its holder, in one pass over both tables.
    Sql people(m_db);
    people << QStringLiteral(" select %1, %2, p.per_id ")
                  .arg(qualified(kBulkPersonColumns, "p"), qualified(kPositionColumns, "s", kJoinedPosition))
           << " from person p join posi s on s.posi_person = p.per_no "
           << " where p.round_no =:p_round_no and s.posi_person <> '' "
           << " order by p.per_no, p.per_id, s.posi_id ";
    people.bind("p_round_no", kNormalRound).exec();
    QList<QPair<PersonRow, PositionRow>> eligible;
    QList<PersonRow> missingSalary;
    // Remembers the last employee seen in order to skip repeats. This relies on the query's order
    // by per_no and per_id, which keeps one employee's rows together, and on posi_id, which puts
    // the first position ahead.
    qlonglong lastPersonId = -1;
    while (people.next()) {
        const qlonglong personId = people.value(kPerId.plain).toLongLong();
        if (personId == lastPersonId)
            continue; // a later position of the same employee
        // Set before the status is tested, so the first position alone decides: an employee whose
        // first position is not held is left out, and later positions are not tried.
        lastPersonId = personId;
        if (people.string(kPosiStatus.joined) != kHeld)
            continue;
        PersonRow person = readPerson(people, false);
        // Collected instead of thrown at once, so the operator sees the employees without a salary
        // in one message. The creation stops after the loop if there was one.
        if (!person.salary)
            missingSalary.append(person);
        eligible.append({std::move(person), readPosition(people, true)});
    }
    if (!missingSalary.isEmpty())
        throw withoutSalary(missingSalary);
    if (eligible.isEmpty())
        throw InputError(QStringLiteral("ไม่มีพนักงานที่ครองตำแหน่งอยู่ จึงไม่ได้สร้างตาราง"));

    Created created{workId, int(eligible.size()), {}, {}};
    if (socialDeductedBySalary(rule)) {
        // Keyed by posi_no, so a position held by several employees is reported once, and values()
        // returns the positions in posi_no order.
        QMap<QString, FixedSocialPosition> leftOut;
        for (const auto &[person, position] : std::as_const(eligible))
            if (position.fixed.minSocial != 0)
                leftOut.insert(position.posiNo, {position.posiNo, position.posiName, position.fixed.minSocial});
        created.fixedSocialLeftOut = leftOut.values();
    }

    // Read once, before the loop, and shared by the records of the run. The plan deductions are
    // one object for the same reason, and it gathers the lines and shortfalls that are taken from
    // it after the loop.
    const MonthContributions month = MonthContributions::read(m_db, last);
    PlanDeductions plans(m_db, first, last);
    BulkInsert insert(m_db, QStringLiteral("process"), ProcessRow::insertColumns());
    const int total = int(eligible.size());
    for (int i = 0; i < total; ++i) {
        PayRecord record =
            computeRecord(Kind::Bulk, eligible[i].first, eligible[i].second, rule, funds, workId, first, last);
        month.apply(record, rule);
        plans.apply(record); // after the month's social security and the funds: the plans come after them
        insert.add(ProcessRow::values(record));
        // An empty Progress counts as false and is not called. The count is i + 1, so the first
        // call reports 1 and the last reports the total; even that last call can still cancel.
        if (progress && !progress(i + 1, total))
            return std::nullopt; // the transaction rolls back
    }
    insert.finish();
    // The plans' lines are written once the records are in, and before the commit, so records and
    // lines are kept or dropped together.
    plans.writeLines(workId);
    created.planShortfalls = plans.shortfalls();
    tx.commit();
    return created;
}

// ---- single records ----

void PayPeriodService::insertSingle(int workId, const QDate &first, const QDate &last, const QString &perNo,
                                    int replacedProcessId) const
{
    Sql personQuery(m_db);
    personQuery << QStringLiteral(" Select %1 from person ").arg((kBulkPersonColumns + kFixedColumns).join(QStringLiteral(", ")))
                << " where per_no =:pper_no ";
    personQuery.bind("pper_no", perNo).exec();
    if (!personQuery.next())
        throw InputError(QStringLiteral("ไม่พบรหัสนี้..."));
    // From here on the queries use person.perNo, the number as stored, and not the argument, whose
    // letter case may differ.
    const PersonRow person = readPerson(personQuery, true);

    // Keeps one record per employee in a period. The record being replaced is left out of the
    // search, or re-making it would be refused because of itself.
    Sql existing(m_db);
    existing << " select process_id from process " << " where work_id =:pwork_id and per_no =:pper_no "
             << " and process_id <> :pprocess_id ";
    existing.bind("pwork_id", workId).bind("pper_no", person.perNo).bind("pprocess_id", replacedProcessId).exec();
    if (existing.next())
        throw InputError(QStringLiteral("พนักงาน %1 มีข้อมูลในงวดเลขที่ %2 อยู่แล้ว "
                                        "ถ้าต้องการคำนวณใหม่ให้เลือกรายการนั้นแล้วกด \"*แก้ไข\"")
                             .arg(employeeText(person.perNo, person.perName))
                             .arg(workId));

    // Finds the position by the number in the employee's row, unlike the bulk creation, which goes
    // by posi_person and also tests the status. If several rows share the number, the lowest
    // posi_id is used.
    Sql positionQuery(m_db);
    positionQuery << QStringLiteral(" select %1 from posi ").arg(kPositionColumns.join(QStringLiteral(", ")))
                  << " where posi_no =:pposi_no " << " order by posi_id ";
    positionQuery.bind("pposi_no", person.posiNo).exec();
    if (!positionQuery.next())
        throw InputError(QStringLiteral("ไม่พบตำแหน่งที่ต้องการ..."));
    const PositionRow position = readPosition(positionQuery);

    if (!person.salary)
        throw InputError(QStringLiteral("พนักงาน %1 ยังไม่มีเงินเดือน จึงยังสร้างข้อมูลไม่ได้ กรุณากำหนดเงินเดือนก่อน")
                             .arg(employeeText(person.perNo, person.perName)));
    const SocialSecurityRule rule = readRule();
    PayRecord record = computeRecord(Kind::Single, person, position, rule, FundRule::fromDatabase(m_db), workId,
                                     first, last);
    // The old record is still in the table while the month and the plans are read, so both are
    // given its id along with the employee's number.
    MonthContributions::read(m_db, last, person.perNo, replacedProcessId).apply(record, rule);
    PlanDeductions plans(m_db, first, last, person.perNo, replacedProcessId);
    plans.apply(record);

    // The deletion waits until the checks and the computation above have passed. The old record's
    // plan lines go with it, before the new record's lines are written below.
    if (replacedProcessId > 0) {
        Sql remove(m_db);
        remove << " delete from process " << " where process_id =:p_id ";
        remove.bind("p_id", replacedProcessId).execOneRow();
        PlanDeductions::forgetRecord(m_db, replacedProcessId);
    }
    insertRecord(m_db, record);
    plans.writeLines(workId);
}

// Uses the same order as createForAll: lock, overlap, number, closed check. If insertSingle
// refuses the employee, the exception leaves before the commit and the number stays unused.
int PayPeriodService::createWithEmployee(const QDate &first, const QDate &last, const QString &perNo,
                                         Overlap overlap) const
{
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("process"));
    refuseOverlap(first, last, overlap);
    const int workId = takeNextNumber();
    ClosedPeriod::refuseIfClosed(tx, workId);
    insertSingle(workId, first, last, perNo, 0);
    tx.commit();
    return workId;
}

// Takes the period's number and days as the caller gives them and makes no overlap check, since
// the period already exists.
void PayPeriodService::addEmployee(int workId, const QDate &first, const QDate &last, const QString &perNo) const
{
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("process"));
    ClosedPeriod::refuseIfClosed(tx, workId);
    insertSingle(workId, first, last, perNo, 0);
    tx.commit();
}

// Replaces a record by reading its period and days from the record itself, so the new one stays in
// the same period whatever the screen holds. No overlap check is needed, as the days do not
// change.
void PayPeriodService::remakeRecord(int processId, const QString &perNo) const
{
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("process"));
    Sql q(m_db);
    q << " select work_id, per_no, per_name, salary_date_beg, salary_date_end, final_pay from process "
      << " where process_id =:p_id ";
    q.bind("p_id", processId).exec();
    if (!q.next())
        throw DbError::deletedByOther(q.text());
    // Made again from the register it would become an ordinary record and
    // its severance, notice and leave pay would be lost.
    if (!q.string("final_pay").isEmpty())
        throw InputError(QStringLiteral("รายการที่เลือกเป็นรายการจ่ายเงินเมื่อออกจากงานของพนักงาน %1 "
                                        "\"*แก้ไข\" สร้างข้อมูลใหม่จากทะเบียนไม่ได้ ถ้าต้องการคำนวณใหม่ให้ลบรายการนี้ "
                                        "แล้วคำนวณเงินที่ต้องจ่ายเมื่อออกจากงานอีกครั้ง")
                             .arg(employeeText(q.string("per_no"), q.string("per_name"))));
    // Case is ignored, so "a12" typed for a record stored as "A12" is accepted as the same
    // employee.
    if (q.string("per_no").compare(perNo, Qt::CaseInsensitive) != 0)
        throw InputError(QStringLiteral("รายการที่เลือกเป็นของพนักงาน %1 \"*แก้ไข\" สร้างข้อมูลใหม่ได้เฉพาะพนักงานคนเดิม "
                                        "ถ้าต้องการเพิ่มพนักงานอื่นให้ใช้ \"เพิ่มรายบุคคล\"")
                             .arg(employeeText(q.string("per_no"), q.string("per_name"))));
    const int workId = q.integer("work_id");
    // Can only come after the record is read, because the period's number is known from the record
    // alone.
    ClosedPeriod::refuseIfClosed(tx, workId);
    const QDate first = q.date("salary_date_beg");
    const QDate last = q.date("salary_date_end");
    insertSingle(workId, first, last, perNo, processId);
    tx.commit();
}

// ---- deleting ----

void PayPeriodService::deleteRecord(int processId) const
{
    Transaction tx(m_db);
    ClosedPeriod::refuseIfRecordClosed(tx, processId);
    Sql q(m_db);
    q << " delete from process " << " where process_id =:p_id ";
    q.bind("p_id", processId).execOneRow();
    PlanDeductions::forgetRecord(m_db, processId);
    tx.commit();
}

// Deletes by number alone, so a final pay's records under that number go too. A number with no
// records is not an error here: the result is then 0.
int PayPeriodService::deletePeriod(int workId) const
{
    Transaction tx(m_db);
    ClosedPeriod::refuseIfClosed(tx, workId);
    Sql q(m_db);
    q << " delete from process " << " where work_id =:pwork_id ";
    q.bind("pwork_id", workId).exec();
    const int deleted = q.rowsAffected();
    PlanDeductions::forgetPeriod(m_db, workId);
    tx.commit();
    return deleted;
}
