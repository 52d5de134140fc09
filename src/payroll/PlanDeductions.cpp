#include "payroll/PlanDeductions.h"

#include "common/MoneyFormat.h"
#include "data/BulkInsert.h"
#include "data/GarnishmentExempt.h"
#include "data/Sql.h"
#include "payroll/DeductionPlanRow.h"

#include <algorithm>

namespace {

double satang(double amount) { return MoneyFormat::roundedToSatang(amount); }

// The plans that run in some day of first..last.
void activeIn(Sql &q, const QDate &first, const QDate &last, const QString &perNo)
{
    q << " where d.plan_from <=:p_last and (d.plan_to is null or d.plan_to >=:p_first) ";
    if (!perNo.isEmpty())
        q << " and d.per_no =:p_per_no ";
    q.bind("p_last", last).bind("p_first", first);
    if (!perNo.isEmpty())
        q.bind("p_per_no", perNo);
}

}

PlanDeductions::PlanDeductions(const Database &db, const QDate &first, const QDate &last, const QString &perNo,
                               int replacedProcessId)
    : PlanDeductions(db, first, last, perNo, replacedProcessId > 0 ? QSet<int>{replacedProcessId} : QSet<int>{})
{
}

PlanDeductions::PlanDeductions(const Database &db, const QDate &first, const QDate &last, const QString &perNo,
                               const QSet<int> &replacedProcessIds)
    : m_db(db), m_first(first), m_last(last), m_exempt(GarnishmentExempt::amountOn(db, last)),
      m_replaced(replacedProcessIds)
{
    readPlans(perNo);
    if (!m_plans.isEmpty())
        readLines(perNo);
}

PlanDeductions PlanDeductions::retaking(const Database &db, const QList<PayRecord> &records)
{
    QDate first, last;
    QSet<int> replaced;
    QString perNo = records.isEmpty() ? QString() : records.first().perNo;
    for (const PayRecord &r : records) {
        if (!first.isValid() || r.salaryDateBeg < first)
            first = r.salaryDateBeg;
        if (!last.isValid() || r.salaryDateEnd > last)
            last = r.salaryDateEnd;
        replaced.insert(r.processId);
        if (r.perNo != perNo)
            perNo.clear();
    }
    // One employee's record reads that employee's plans only.
    return PlanDeductions(db, first, last, perNo, replaced);
}

void PlanDeductions::readPlans(const QString &perNo)
{
    Sql q(m_db);
    q << QStringLiteral(" select %1 from deduction_plan d ").arg(DeductionPlanRow::columns(QStringLiteral("d")));
    activeIn(q, m_first, m_last, perNo);
    q << " order by d.per_no, d.plan_id ";
    q.exec();
    while (q.next()) {
        const DeductionPlan plan = DeductionPlanRow::read(q);
        m_plans[plan.perNo].append(PlanState{plan});
    }
}

void PlanDeductions::readLines(const QString &perNo)
{
    Sql q(m_db);
    q << " select l.plan_id, l.process_id, d.per_no, l.line_due, l.line_amount, p.salary_date_beg, p.salary_date_end "
      << " from deduction_line l "
      << " join deduction_plan d on d.plan_id = l.plan_id "
      << " join process p on p.process_id = l.process_id and p.work_id = l.work_id and p.per_no = l.per_no ";
    activeIn(q, m_first, m_last, perNo);
    q.exec();
    while (q.next()) {
        if (m_replaced.contains(q.integer("process_id")))
            continue;
        auto it = m_plans.find(q.string("per_no"));
        if (it == m_plans.end())
            continue;
        const int planId = q.integer("plan_id");
        const auto state = std::find_if(it->begin(), it->end(), [planId](const PlanState &s) {
            return s.plan.planId == planId;
        });
        if (state == it->end())
            continue;
        const QDate beg = q.date("salary_date_beg");
        const QDate end = q.date("salary_date_end");
        if (end < m_first) {
            state->deducted += q.number("line_amount");
            state->arrears += q.number("line_due") - q.number("line_amount");
        } else if (beg <= m_last) {
            state->takenThisPeriod = true;
        }
    }
}

DeductionOrder::Claim PlanDeductions::claimOf(const PlanState &s, double gross) const
{
    const DeductionPlan &p = s.plan;
    double own = p.amount ? *p.amount : gross * p.share.value_or(0) / 100;
    double wanted = own + std::max(0.0, s.arrears);
    if (p.total) {
        const double left = std::max(0.0, *p.total - s.deducted);
        own = std::min(own, left);
        wanted = std::min(wanted, left);
    }
    return {p.planId, p.kind, satang(own), satang(wanted)};
}

void PlanDeductions::apply(PayRecord &record)
{
    record.minPlan = 0;
    record.computeTotals();
    if (m_replaced.contains(record.processId))
        m_applied.append(record.processId);
    // A leaver's final pay (severance, notice and leave pay) is paid whole:
    // the plans take their instalments from the month's record.
    if (record.isFinalPay())
        return;
    const auto it = m_plans.find(record.perNo);
    if (it == m_plans.end())
        return;
    const double gross = DeductionOrder::grossPay(record);
    QList<DeductionOrder::Claim> claims;
    for (const PlanState &s : *it) {
        if (s.takenThisPeriod)
            continue;
        const DeductionOrder::Claim claim = claimOf(s, gross);
        if (claim.wanted > 0)
            claims.append(claim);
    }
    double sum = 0;
    for (const DeductionOrder::Take &t : DeductionOrder::apply(record, claims, m_exempt)) {
        sum += t.taken;
        m_lines.append(Line{t.claim.planId, record.processId, record.workId, record.perNo, t.claim.own, t.taken});
        const auto plan = std::find_if(it->begin(), it->end(), [&t](const PlanState &s) {
            return s.plan.planId == t.claim.planId;
        });
        // A second record of the employee with the same days (an extra
        // record of the period) does not take the plan again.
        plan->takenThisPeriod = true;
        if (t.shortBy() > 0.004) {
            m_shortfalls.append(Shortfall{record.perNo, record.perName, plan->plan, t.claim.wanted, t.taken, t.limit});
        }
    }
    record.minPlan = satang(sum);
    record.computeTotals();
}

void PlanDeductions::writeLines(int workId) const
{
    if (m_lines.isEmpty())
        return;
    QHash<QString, int> processIds;
    const bool unwritten = std::any_of(m_lines.begin(), m_lines.end(), [](const Line &l) { return !l.processId; });
    if (unwritten) {
        Sql q(m_db);
        q << " select process_id, per_no from process " << " where work_id =:p_work_id ";
        q.bind("p_work_id", workId).exec();
        while (q.next())
            processIds.insert(q.string("per_no"), q.integer("process_id"));
    }
    insertLines(processIds, workId);
}

void PlanDeductions::insertLines(const QHash<QString, int> &processIds, int workId) const
{
    if (m_lines.isEmpty())
        return;
    BulkInsert insert(m_db, QStringLiteral("deduction_line"),
                      {"plan_id", "process_id", "work_id", "per_no", "line_due", "line_amount"});
    for (const Line &l : m_lines)
        insert.add({l.planId, l.processId ? l.processId : processIds.value(l.perNo), l.processId ? l.workId : workId,
                    l.perNo, l.due, l.amount});
    insert.finish();
}

void PlanDeductions::replaceLines() const
{
    if (!m_applied.isEmpty()) {
        Sql forget(m_db, QStringLiteral(" delete from deduction_line where process_id =:p_id "));
        for (int processId : m_applied)
            forget.bind("p_id", processId).exec();
    }
    insertLines({}, 0);
}

void PlanDeductions::retake(const Database &db, PayRecord &record)
{
    PlanDeductions plans = retaking(db, {record});
    plans.apply(record);
    plans.replaceLines();
}

void PlanDeductions::forgetRecord(const Database &db, int processId)
{
    Sql q(db, QStringLiteral(" delete from deduction_line where process_id =:p_id "));
    q.bind("p_id", processId).exec();
}

void PlanDeductions::forgetPeriod(const Database &db, int workId)
{
    Sql q(db, QStringLiteral(" delete from deduction_line where work_id =:p_work_id "));
    q.bind("p_work_id", workId).exec();
}

QString PlanDeductions::shortfallLines(const QList<Shortfall> &shortfalls)
{
    QStringList lines;
    for (const Shortfall &s : shortfalls) {
        QString plan = PlanKinds::name(s.plan.kind);
        if (!s.plan.reference.isEmpty())
            plan += QStringLiteral(" (%1)").arg(s.plan.reference);
        lines << QStringLiteral("รหัส %1 ชื่อ %2 : %3 ขอหัก %4 หักได้ %5 ยกไปงวดต่อไป %6 บาท (%7)")
                     .arg(s.perNo, s.perName, plan, MoneyFormat::money(s.wanted), MoneyFormat::money(s.taken),
                          MoneyFormat::money(s.wanted - s.taken), DeductionOrder::limitText(s.limit));
    }
    return lines.join(QLatin1Char('\n'));
}
