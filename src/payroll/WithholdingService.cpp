#include "payroll/WithholdingService.h"

#include "common/MoneyFormat.h"
#include "common/PlainAmount.h"
#include "data/BulkInsert.h"
#include "data/DbError.h"
#include "data/IncomeTaxTables.h"
#include "data/Sql.h"
#include "data/StoredAmount.h"
#include "data/Transaction.h"
#include "payroll/FundSettingsService.h"
#include "payroll/PaySlots.h"
#include "payroll/ClosedPeriod.h"
#include "payroll/PeriodOutputs.h"
#include "payroll/PlanDeductions.h"
#include "payroll/ProcessRow.h"
#include "payroll/ProvidentYear.h"
#include "payroll/SocialSecurityRule.h"
#include "payroll/TaxAllowanceService.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QString kYes = QStringLiteral("1");

bool sameSatang(double a, double b)
{
    return std::abs(MoneyFormat::roundedToSatang(a) - MoneyFormat::roundedToSatang(b)) < 0.005;
}

QDate monthEnd(int year, int month)
{
    const QDate first(year, month, 1);
    return first.addDays(first.daysInMonth() - 1);
}

IncomeTaxRule readTaxRule(const Database &db, int year)
{
    IncomeTaxRule rule(IncomeTaxTables::bracketsOn(db, QDate(year, 12, 31)));
    if (rule.isEmpty())
        throw InputError(QStringLiteral("ไม่พบอัตราภาษีเงินได้ของปีภาษี %1 (ตาราง tax_bracket) "
                                        "กรุณาให้ผู้ดูแลระบบเพิ่มข้อมูลก่อน")
                             .arg(year));
    return rule;
}

const QString kNotFound = QStringLiteral("ไม่พบรายการจ่ายเงินนี้ อาจถูกลบโดยผู้ใช้อื่น");

// The contributions still to come after a record: the rest of its own month
// (when the month has further payments) and each later month, on the
// regular salary of the slot times the payments of that month, by the wage
// base in force on the month's last day; `paidThisMonth` is what the
// month's records took so far, this one included.
double laterContributions(const PayRecord &slot, double paidThisMonth, const SocialSecurityRule &rule)
{
    const PaySlots::Frequency frequency = PaySlots::frequencyOf(slot);
    const QList<int> payments = PaySlots::paymentsPerMonth(frequency, slot.salaryDateEnd);
    const int year = slot.salaryDateEnd.year();
    const int month = slot.salaryDateEnd.month();
    double sum = std::max(0.0, rule.contribution(slot.salary * payments[month - 1], monthEnd(year, month)) -
                                   paidThisMonth);
    for (int m = month + 1; m <= 12; ++m)
        sum += rule.contribution(slot.salary * payments[m - 1], monthEnd(year, m));
    return sum;
}

// A provident-fund member's savings of the year as the provident kind's
// declared amount, so that its caps (the allowance part, the share of the
// year's wages, the retirement group) hold them as they hold a declared one.
// Without the kind in the year's table they count whole, as contributions.
void countSavings(TaxAllowanceService::Declaration &declared, const ProvidentYear &provident, WithholdingInputs &in)
{
    for (TaxAllowanceService::Line &l : declared.lines)
        if (l.kind.code == QLatin1String("provident")) {
            l.declared = provident.total();
            return;
        }
    in.earlierContributions += provident.earlier;
    in.recordContribution += provident.record;
    in.laterContributions += provident.later;
}

// What the year so far carries into the next record.
struct Carried
{
    double income = 0;
    double contributions = 0;
    double withheld = 0;
    double shares = 0;
};

}

// The figures of a year that every record of it is computed with, read once.
struct WithholdingService::YearRules
{
    IncomeTaxRule tax;
    SocialSecurityRule socialSecurity;
    // Every provident-fund membership by per_no, read once for the period.
    QHash<QString, QList<FundSettingsService::Member>> providentSpells;
};

WithholdingService::YearRules WithholdingService::rulesOf(int year) const
{
    YearRules rules{readTaxRule(m_db, year), SocialSecurityRule::fromSettings(m_db), {}};
    for (const FundSettingsService::Member &m : FundSettingsService(m_db).members())
        rules.providentSpells[m.perNo] << m;
    return rules;
}

// The statements that store a record's figures, each prepared once for a
// whole period.
class WithholdingService::Writer
{
public:
    explicit Writer(const Database &db)
        : m_db(db), m_tax(db, QStringLiteral(" update process "
                                   " set sum_piece =:psum_piece, sum_plus =:psum_plus, sum_min =:psum_min, "
                                   " total =:ptotal, sum_tax =:psum_tax, grandtotal =:pgrandtotal, "
                                   " min_plan =:pmin_plan "
                                   " where process_id =:pprocess_id ")),
          m_remove(db, QStringLiteral(" delete from process_tax where process_id =:pprocess_id ")),
          m_insert(db, QStringLiteral(" insert into process_tax (process_id, work_id, per_no, computed_share, "
                                      " offered_tax, hand_typed) values (:pprocess_id, :pwork_id, :pper_no, "
                                      " :pcomputed_share, :poffered_tax, :phand_typed) "))
    {
    }

    // The tax into the record, its totals computed again by the one rule.
    void storeTax(PayRecord record, double tax)
    {
        record.sumTax = tax;
        record.computeTotals();
        retakePlans(record);
        m_tax.bind("pmin_plan", record.minPlan);
        m_tax.bind("psum_piece", record.sumPiece).bind("psum_plus", record.sumPlus).bind("psum_min", record.sumMin);
        m_tax.bind("ptotal", record.total).bind("psum_tax", record.sumTax).bind("pgrandtotal", record.grandTotal);
        m_tax.bind("pprocess_id", record.processId).execOneRow();
    }

    // Removes the marks of every record of a period at once, before the
    // period's marks are stored anew, which are then written as many rows
    // at a time; finish() writes the last of them.
    void clearMarksOf(int workId)
    {
        Sql clear(m_db);
        clear << " delete from process_tax "
              << " where process_id in (select process_id from process where work_id =:pwork_id) ";
        clear.bind("pwork_id", workId).exec();
        m_marks = std::make_unique<BulkInsert>(
            m_db, QStringLiteral("process_tax"),
            QStringList{"process_id", "work_id", "per_no", "computed_share", "offered_tax", "hand_typed"});
    }
    void finish()
    {
        if (m_marks)
            m_marks->finish();
    }

    // The deduction plans of the records about to be stored take their
    // lines again from the tax they are given (read once for the period),
    // so tax comes before them in the law's order and no net falls below 0.
    void retakePlansOf(const QList<Computed> &computed)
    {
        QList<PayRecord> records;
        for (const Computed &c : computed)
            records << c.record;
        m_plans.emplace(PlanDeductions::retaking(m_db, records));
    }
    void retakePlans(PayRecord &record)
    {
        if (m_plans)
            m_plans->apply(record);
    }
    void storePlanLines()
    {
        if (m_plans)
            m_plans->replaceLines();
    }

    void storeMark(const PayRecord &record, double share, double offered, bool handTyped)
    {
        const QString typed = handTyped ? kYes : QStringLiteral("0");
        if (m_marks) {
            m_marks->add({record.processId, record.workId, record.perNo, share, offered, typed});
            return;
        }
        m_remove.bind("pprocess_id", record.processId).exec();
        m_insert.bind("pprocess_id", record.processId).bind("pwork_id", record.workId);
        m_insert.bind("pper_no", record.perNo);
        m_insert.bind("pcomputed_share", share).bind("poffered_tax", offered);
        m_insert.bind("phand_typed", typed).exec();
    }

private:
    const Database &m_db;
    Sql m_tax, m_remove, m_insert;
    std::unique_ptr<BulkInsert> m_marks;
    std::optional<PlanDeductions> m_plans;
};

double WithholdingService::paidLess(const PayRecord &r)
{
    return r.minLate + r.minLeave + r.minLost;
}

double WithholdingService::regularIncome(const PayRecord &r)
{
    return r.salary + r.allowances() + r.sumPiece;
}

double WithholdingService::irregularIncome(const PayRecord &r)
{
    return r.overtime() + r.commission + r.bonus + r.finalPayTaxable();
}

double WithholdingService::income(const PayRecord &r)
{
    return regularIncome(r) + irregularIncome(r) - paidLess(r);
}

bool WithholdingService::isHandTyped(const Entry &e)
{
    if (!e.mark.present)
        return !sameSatang(e.record.sumTax, 0);
    return e.mark.handTyped || !sameSatang(e.record.sumTax, e.mark.offered);
}

namespace {

// The columns of a record that the walk through a year reads (dates, the
// income and its deductions, a final pay, the contributions, the tax and its
// mark): the
// year's earlier records are many and only these are needed of them. The
// records that are computed are read whole besides (wholeRecords), as their
// totals are recomputed when the figure is stored.
const char *const kYearColumns =
    " select p.process_id, p.work_id, p.per_no, p.per_name, p.salary_date_beg, p.salary_date_end, "
    " p.salary, p.aft_public, p.sum_piece, p.commission, p.bonus, p.min_late, p.min_leave, p.min_lost, "
    " p.ot_1, p.ot_2, p.ot_3, p.ot_4, p.ot_5, p.ot_6, p.for_posi, p.for_edu, p.for_house, p.for_transport, "
    " p.for_communication, p.for_etc1, p.for_etc2, p.sum_tax, p.min_provident, "
    " p.final_pay, p.severance, p.notice_pay, p.leave_pay, p.severance_exempt, "
    " t.computed_share, t.offered_tax, t.hand_typed "
    " from process p left join process_tax t "
    " on t.process_id = p.process_id and t.work_id = p.work_id and t.per_no = p.per_no ";

const char *const kOvertimeColumns[6] = {"ot_1", "ot_2", "ot_3", "ot_4", "ot_5", "ot_6"};

// The columns of kYearColumns into a record; every amount checked as
// ProcessRow::read checks it.
PayRecord readYearRecord(const Sql &q)
{
    PayRecord r;
    r.processId = q.integer("process_id");
    r.workId = q.integer("work_id");
    r.perNo = q.string("per_no");
    r.perName = q.string("per_name");
    r.salaryDateBeg = q.date("salary_date_beg");
    r.salaryDateEnd = q.date("salary_date_end");
    r.finalPay = q.string("final_pay");
    const auto num = [&q, &r](const char *column) { return ProcessRow::checkedAmount(q, column, r); };
    r.salary = num("salary");
    r.aftPublic = num("aft_public");
    r.sumPiece = num("sum_piece");
    r.commission = num("commission");
    r.bonus = num("bonus");
    r.minLate = num("min_late");
    r.minLeave = num("min_leave");
    r.minLost = num("min_lost");
    for (int i = 0; i < 6; ++i)
        r.ot[i] = num(kOvertimeColumns[i]);
    r.forPosi = num("for_posi");
    r.forEdu = num("for_edu");
    r.forHouse = num("for_house");
    r.forTransport = num("for_transport");
    r.forCommunication = num("for_communication");
    r.forEtc1 = num("for_etc1");
    r.forEtc2 = num("for_etc2");
    r.sumTax = num("sum_tax");
    r.minProvident = num("min_provident");
    r.severance = num("severance");
    r.noticePay = num("notice_pay");
    r.leavePay = num("leave_pay");
    r.severanceExempt = num("severance_exempt");
    return r;
}

WithholdingService::Entry readEntry(const Sql &q)
{
    WithholdingService::Entry e{readYearRecord(q), {}};
    if (!q.isNull("offered_tax"))
        e.mark = {true, q.number("computed_share"), q.number("offered_tax"), q.string("hand_typed") == kYes};
    return e;
}

// The records computed, whole, by process_id.
QHash<int, PayRecord> wholeRecords(const Database &db, const char *where, const char *parameter, int value)
{
    Sql q(db);
    q << " select * from process " << where;
    q.bind(parameter, value).exec();
    QHash<int, PayRecord> records;
    while (q.next()) {
        PayRecord r = ProcessRow::read(q);
        records.insert(r.processId, std::move(r));
    }
    return records;
}

// The computed records of a year take the place of their narrow reads.
void wholeIn(QList<WithholdingService::Entry> &year, const QHash<int, PayRecord> &whole)
{
    for (WithholdingService::Entry &e : year)
        if (const auto it = whole.constFind(e.record.processId); it != whole.constEnd())
            e.record = *it;
}

}

QList<WithholdingService::Entry> WithholdingService::yearOf(const QString &perNo, int year) const
{
    Sql q(m_db);
    q << kYearColumns
      << " where p.per_no =:pper_no and p.salary_date_end >=:pyear_first and p.salary_date_end <=:pyear_last ";
    q.bind("pper_no", perNo).bind("pyear_first", QDate(year, 1, 1)).bind("pyear_last", QDate(year, 12, 31)).exec();
    QList<Entry> all;
    while (q.next())
        all << readEntry(q);
    return all;
}

QHash<QString, QList<WithholdingService::Entry>> WithholdingService::yearsOfPeriod(int workId, int year) const
{
    Sql q(m_db);
    q << kYearColumns
      << " where p.per_no in (select per_no from process where work_id =:pwork_id) "
      << " and p.salary_date_end >=:pyear_first and p.salary_date_end <=:pyear_last "
      << " order by p.per_no ";
    q.bind("pwork_id", workId).bind("pyear_first", QDate(year, 1, 1)).bind("pyear_last", QDate(year, 12, 31)).exec();
    QHash<QString, QList<Entry>> all;
    while (q.next()) {
        Entry e = readEntry(q);
        all[e.record.perNo] << std::move(e);
    }
    return all;
}

QList<WithholdingService::Computed> WithholdingService::walkYear(QList<Entry> &year, int workId, int processId,
                                                                 const YearStart &start, const YearRules &rules) const
{
    if (year.isEmpty())
        return {};
    QList<const PayRecord *> records;
    for (const Entry &e : std::as_const(year))
        records << &e.record;

    QList<Computed> wanted;
    Carried carried{start.openingIncome, start.openingContributions, start.openingTax, start.openingTax};
    QHash<int, double> paidInMonth; // contributions per month so far
    QList<PayRecord> earlier;       // the records paid before, for the provident fund's savings
    for (const PaySlots::Placed &p : PaySlots::arrange(records)) {
        Entry &e = year[p.index];
        const PayRecord &r = e.record;
        const PayRecord &slot = year[p.regularIndex].record;
        const double paidThisMonth = paidInMonth.value(r.salaryDateEnd.month()) + r.socialSecurity();
        const bool handTyped = isHandTyped(e);
        const bool isWanted = processId ? r.processId == processId : r.workId == workId;
        double share = handTyped ? r.sumTax : e.mark.share;
        double withheld = r.sumTax;
        if (r.isTaxedApart()) {
            // A final pay taxed apart (s. 48(5)) keeps the tax it was given;
            // neither its income nor its tax is part of the year's.
            if (isWanted) {
                Withholding apart;
                apart.amount = apart.share = r.sumTax;
                wanted << Computed{r.processId, r.perNo, r.perName, r.sumTax, false, apart, r};
            }
            earlier << r;
            continue;
        }
        if (isWanted) {
            WithholdingInputs in;
            in.earlierIncome = carried.income;
            in.earlierContributions = carried.contributions;
            in.earlierWithheld = carried.withheld;
            in.earlierShares = carried.shares;
            in.extra = p.extra;
            in.regular = p.extra ? 0 : regularIncome(r) - paidLess(r);
            in.irregular = p.extra ? income(r) : irregularIncome(r);
            in.projectedRegular = regularIncome(slot);
            in.recordContribution = r.socialSecurity();
            in.laterContributions = laterContributions(slot, paidThisMonth, rules.socialSecurity);
            // A member's provident-fund savings count as social security does,
            // in place of an amount declared for the year.
            const ProvidentYear provident = ProvidentYear::of(r, earlier, rules.providentSpells.value(r.perNo));
            in.paymentsLeft = PaySlots::paymentsLeft(PaySlots::frequencyOf(slot), slot.salaryDateEnd);
            // A share cap counts against the year's wages as projected. A
            // member's savings (deducted and to come) count in place of an
            // amount declared for the provident fund, within the same caps.
            TaxAllowanceService::Declaration declared = start.allowances;
            if (provident.member)
                countSavings(declared, provident, in);
            in.allowances =
                declared.counted(in.earlierIncome + in.regular + in.projectedRegular * (in.paymentsLeft - 1));
            Computed c{r.processId, r.perNo, r.perName, r.sumTax, handTyped, computeWithholding(in, rules.tax), r};
            // A record of the same employee further on in the period sees
            // the figure this one is given.
            if (!handTyped) {
                share = c.withholding.share;
                withheld = c.withholding.amount;
            }
            wanted << c;
        }
        carried.income += income(r);
        carried.contributions += r.socialSecurity();
        carried.withheld += withheld;
        carried.shares += share;
        paidInMonth[r.salaryDateEnd.month()] = paidThisMonth;
        earlier << r;
    }
    return wanted;
}

WithholdingService::Computed WithholdingService::compute(int processId) const
{
    Sql q(m_db, QStringLiteral(" select per_no, salary_date_end from process where process_id =:pprocess_id "));
    q.bind("pprocess_id", processId).exec();
    if (!q.next())
        throw InputError(kNotFound);
    const QString perNo = q.string("per_no");
    const int year = q.date("salary_date_end").year();
    QList<Entry> entries = yearOf(perNo, year);
    wholeIn(entries, wholeRecords(m_db, " where process_id =:pprocess_id ", "pprocess_id", processId));
    const TaxAllowanceService declared(m_db);
    const TaxAllowanceService::Opening o = declared.opening(perNo, year);
    const QList<Computed> found =
        walkYear(entries, 0, processId, {declared.declaration(perNo, year), o.income, o.tax, o.socialSecurity},
                 rulesOf(year));
    if (found.isEmpty())
        throw InputError(kNotFound);
    return found.first();
}

QList<int> WithholdingService::yearsOf(int workId) const
{
    Sql q(m_db);
    q << " select distinct salary_date_end from process " << " where work_id =:p_work_id ";
    q.bind("p_work_id", workId).exec();
    QSet<int> years;
    while (q.next())
        years.insert(q.date("salary_date_end").year());
    if (years.isEmpty())
        throw InputError(QStringLiteral("ไม่พบข้อมูลงวดจ่ายเงินเลขที่ %1").arg(workId));
    QList<int> sorted = years.values();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QList<WithholdingService::Computed> WithholdingService::computeAll(int workId) const
{
    QList<Computed> all;
    for (int year : yearsOf(workId)) {
        const TaxAllowanceService declared(m_db);
        const QHash<QString, TaxAllowanceService::Declaration> allowances = declared.declarations(year);
        const QHash<QString, TaxAllowanceService::Opening> openings = declared.openings(year);
        const TaxAllowanceService::Declaration undeclared = declared.undeclared(year);
        const YearRules rules = rulesOf(year);
        QHash<QString, QList<Entry>> years = yearsOfPeriod(workId, year);
        const QHash<int, PayRecord> whole = wholeRecords(m_db, " where work_id =:pwork_id ", "pwork_id", workId);
        for (auto it = years.begin(); it != years.end(); ++it) {
            wholeIn(it.value(), whole);
            const TaxAllowanceService::Opening o = openings.value(it.key());
            const YearStart start{allowances.value(it.key(), undeclared), o.income, o.tax, o.socialSecurity};
            all << walkYear(it.value(), workId, 0, start, rules);
        }
    }
    std::sort(all.begin(), all.end(), [](const Computed &a, const Computed &b) {
        return std::tie(a.perNo, a.processId) < std::tie(b.perNo, b.processId);
    });
    return all;
}

QList<WithholdingService::Computed> WithholdingService::computePeriod(int workId) const
{
    return computeAll(workId);
}

// The computation reads every record of each employee's year and takes a
// while; it runs before the writing transaction, so that the pay-table saves
// of other workstations are not refused meanwhile. The figures are written
// only when no other connection committed anything since they were
// computed (the database's change stamp is the same inside the writing
// transaction); otherwise they are computed again, and after a third change
// in a row inside the transaction.
WithholdingService::FillResult WithholdingService::fillPeriod(int workId) const
{
    for (int attempt = 1;; ++attempt) {
        const QVariant before = m_db.changeStamp();
        QList<Computed> computed = computeAll(workId);
        Transaction tx(m_db);
        tx.serializeWritersOf(QStringLiteral("process"));
        ClosedPeriod::refuseIfClosed(tx, workId);
        const bool stands = !before.isNull() && m_db.changeStamp() == before;
        if (!stands && attempt < 3)
            continue; // rolled back: nothing was written
        if (!stands)
            computed = computeAll(workId);
        const FillResult result = writeFill(workId, computed);
        tx.commit();
        return result;
    }
}

WithholdingService::FillResult WithholdingService::writeFill(int workId, const QList<Computed> &computed) const
{
    FillResult result;
    Writer writer(m_db);
    writer.clearMarksOf(workId);
    writer.retakePlansOf(computed);
    for (const Computed &c : computed) {
        // A typed figure stays; its totals are brought in line all the same.
        writer.storeTax(c.record, c.handTyped ? c.stored : c.withholding.amount);
        if (c.handTyped) {
            writer.storeMark(c.record, c.stored, c.withholding.amount, true);
            ++result.kept;
        } else {
            writer.storeMark(c.record, c.withholding.share, c.withholding.amount, false);
            ++result.filled;
        }
    }
    writer.finish();
    writer.storePlanLines();
    return result;
}

QString WithholdingService::madeBeforeWarning(int workId) const
{
    // A closed period is refused by the fill itself, not warned about.
    if (ClosedPeriod::closing(m_db, workId))
        return {};
    return PeriodOutputs::madeBeforeWarning(workId, PeriodOutputs::lastMade(m_db, workId));
}

void WithholdingService::storeMark(const PayRecord &record, double share, double offered, bool handTyped) const
{
    Writer(m_db).storeMark(record, share, offered, handTyped);
}

void WithholdingService::markComputed(const Computed &c) const
{
    storeMark(c.record, c.withholding.share, c.withholding.amount, false);
}

void WithholdingService::recordTyped(int processId, double typedTax) const
{
    const Computed c = compute(processId);
    const bool offered = sameSatang(typedTax, c.withholding.amount);
    Transaction tx(m_db);
    ClosedPeriod::refuseIfRecordClosed(tx, processId);
    storeMark(c.record, offered ? c.withholding.share : typedTax, c.withholding.amount, !offered);
    tx.commit();
}

void WithholdingService::releaseTyped(int processId) const
{
    // The stored figure then counts as the one offered, so the next fill
    // replaces it.
    Sql q(m_db, QStringLiteral(" select * from process where process_id =:pprocess_id "));
    q.bind("pprocess_id", processId).exec();
    if (!q.next())
        throw InputError(kNotFound);
    const PayRecord record = ProcessRow::read(q);
    Transaction tx(m_db);
    ClosedPeriod::refuseIfRecordClosed(tx, processId);
    storeMark(record, record.sumTax, record.sumTax, false);
    tx.commit();
}
