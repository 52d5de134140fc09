#include "payroll/DeductionPlanService.h"

#include "common/ExportField.h"
#include "common/MoneyFormat.h"
#include "common/TypedDate.h"
#include "common/WholeFile.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "payroll/DeductionPlanRow.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace {

QVariant optionalAmount(const std::optional<double> &amount)
{
    return amount ? QVariant(*amount) : QVariant(QMetaType(QMetaType::Double));
}

// A text field of the CSV: quoted, its quotes doubled. A field that would
// break the line or run as a formula in a spreadsheet is refused.
QString csvField(const QString &text, const QString &perNo)
{
    if (ExportField::hasLineBreak(text) || !ExportField::formulaLead(text).isNull())
        throw InputError(QStringLiteral("ข้อมูลของพนักงานรหัส %1 มีการขึ้นบรรทัดใหม่ หรือขึ้นต้นด้วยเครื่องหมาย "
                                        "= + - @ จึงเขียนลงแฟ้มไม่ได้ : %2")
                             .arg(perNo, text));
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}

double DeductionPlanService::Balance::balance() const
{
    const double left = plan.total ? *plan.total - deducted : owed - deducted;
    return MoneyFormat::roundedToSatang(std::max(0.0, left));
}

bool DeductionPlanService::Balance::ended() const
{
    return plan.total && balance() <= 0;
}

QString DeductionPlanService::amountText(const DeductionPlan &plan)
{
    if (plan.share)
        return MoneyFormat::plainDecimal(*plan.share) + QLatin1Char('%');
    return MoneyFormat::money(plan.amount.value_or(0));
}

QString DeductionPlanService::listingLine(const Balance &b)
{
    return QStringList{b.plan.perNo,
                       PlanKinds::word(b.plan.kind),
                       b.plan.reference,
                       b.plan.share ? amountText(b.plan) : MoneyFormat::twoDecimals(b.plan.amount.value_or(0)),
                       b.plan.total ? MoneyFormat::twoDecimals(*b.plan.total) : QStringLiteral("-"),
                       MoneyFormat::twoDecimals(b.deducted),
                       MoneyFormat::twoDecimals(b.balance())}
        .join(QLatin1Char('\t'));
}

// ---- adding and ending ----

void DeductionPlanService::refuseInvalid(const DeductionPlan &p) const
{
    const bool hasAmount = p.amount && *p.amount > 0;
    const bool hasShare = p.share && *p.share > 0;
    if (hasAmount == hasShare)
        throw InputError(QStringLiteral("ต้องระบุจำนวนเงินที่หักต่องวด หรือสัดส่วนของค่าจ้างในงวด (เช่น 30%) อย่างใดอย่างหนึ่ง "
                                        "และต้องมากกว่า 0"));
    if (hasShare && *p.share > 100)
        throw InputError(QStringLiteral("สัดส่วนที่หักต้องไม่เกิน 100%"));
    if (p.total && *p.total <= 0)
        throw InputError(QStringLiteral("ยอดที่ต้องหักทั้งหมดต้องมากกว่า 0"));
    if ((p.kind == PlanKind::Advance || p.kind == PlanKind::Loan) && !p.total)
        throw InputError(QStringLiteral("%1 ต้องระบุยอดที่ต้องหักทั้งหมด").arg(PlanKinds::name(p.kind)));
    if (PlanKinds::isLegalOrder(p.kind) && p.reference.trimmed().isEmpty())
        throw InputError(QStringLiteral("%1 ต้องระบุเลขที่หนังสือแจ้งหรือเลขที่คำสั่ง").arg(PlanKinds::name(p.kind)));
    if (ExportField::hasLineBreak(p.reference) || !ExportField::formulaLead(p.reference).isNull())
        throw InputError(QStringLiteral("เลขที่อ้างอิงต้องไม่ขึ้นบรรทัดใหม่ และไม่ขึ้นต้นด้วยเครื่องหมาย = + - @"));
    if (!p.from.isValid())
        throw InputError(QStringLiteral("ต้องระบุวันที่เริ่มหัก"));
    if (p.to.isValid() && p.to < p.from)
        throw InputError(QStringLiteral("วันที่สิ้นสุด %1 อยู่ก่อนวันที่เริ่มหัก %2")
                             .arg(TypedDate::text(p.to), TypedDate::text(p.from)));
    if (PlanKinds::isFirmDeduction(p.kind) && !p.consent.isValid())
        throw InputError(QStringLiteral("%1 ต้องมีหนังสือยินยอมของลูกจ้าง (ม. 76 พ.ร.บ.คุ้มครองแรงงาน) "
                                        "กรุณาระบุวันที่ลูกจ้างลงนามยินยอม ไม่ได้บันทึกแผนนี้")
                             .arg(PlanKinds::name(p.kind)));
}

int DeductionPlanService::add(DeductionPlan plan) const
{
    plan.reference = plan.reference.trimmed();
    refuseInvalid(plan);
    Transaction tx(m_db);
    Sql person(m_db, QStringLiteral(" select per_no from person where per_no =:pper_no "));
    person.bind("pper_no", plan.perNo).exec();
    if (!person.next())
        throw InputError(QStringLiteral("ไม่พบพนักงานรหัส %1").arg(plan.perNo));
    Sql q(m_db);
    q << " insert into deduction_plan (per_no, plan_kind, plan_ref, plan_amount, plan_share, plan_total, "
      << " plan_from, plan_to, consent_date) "
      << " values (:pper_no, :pplan_kind, :pplan_ref, :pplan_amount, :pplan_share, :pplan_total, "
      << " :pplan_from, :pplan_to, :pconsent_date) ";
    q.bind("pper_no", plan.perNo)
        .bind("pplan_kind", PlanKinds::code(plan.kind))
        .bind("pplan_ref", plan.reference)
        .bind("pplan_amount", optionalAmount(plan.amount))
        .bind("pplan_share", optionalAmount(plan.share))
        .bind("pplan_total", optionalAmount(plan.total))
        .bind("pplan_from", plan.from)
        .bind("pplan_to", plan.to)
        .bind("pconsent_date", plan.consent)
        .exec();
    Sql last(m_db);
    last << " select max(plan_id) as last_id from deduction_plan " << " where per_no =:pper_no ";
    last.bind("pper_no", plan.perNo).exec();
    last.next();
    const int planId = last.integer("last_id");
    tx.commit();
    return planId;
}

void DeductionPlanService::end(int planId, const QDate &lastDay) const
{
    Transaction tx(m_db);
    Sql q(m_db);
    q << " update deduction_plan set plan_to =:pplan_to "
      << " where plan_id =:pplan_id and plan_from <=:pplan_to ";
    q.bind("pplan_to", lastDay).bind("pplan_id", planId).exec();
    if (q.rowsAffected() != 1)
        throw InputError(QStringLiteral("วันที่สิ้นสุด %1 อยู่ก่อนวันที่เริ่มหักของแผนนี้ หรือไม่พบแผนนี้แล้ว")
                             .arg(TypedDate::text(lastDay)));
    tx.commit();
}

void DeductionPlanService::remove(int planId) const
{
    Transaction tx(m_db);
    Sql used(m_db);
    used << " select count(*) as lines from deduction_line l "
         << " join process p on p.process_id = l.process_id and p.work_id = l.work_id and p.per_no = l.per_no "
         << " where l.plan_id =:pplan_id ";
    used.bind("pplan_id", planId).exec();
    if (used.next() && used.integer("lines") > 0)
        throw InputError(QStringLiteral("แผนนี้หักเงินในงวดที่สร้างแล้ว จึงลบไม่ได้ (ประวัติการหักต้องคงอยู่) "
                                        "ถ้าไม่ต้องการหักต่อให้กำหนดวันที่สิ้นสุด"));
    Sql lines(m_db, QStringLiteral(" delete from deduction_line where plan_id =:pplan_id "));
    lines.bind("pplan_id", planId).exec();
    Sql q(m_db, QStringLiteral(" delete from deduction_plan where plan_id =:pplan_id "));
    q.bind("pplan_id", planId).execOneRow();
    tx.commit();
}

std::optional<DeductionPlan> DeductionPlanService::plan(int planId) const
{
    Sql q(m_db);
    q << QStringLiteral(" select %1 from deduction_plan d ").arg(DeductionPlanRow::columns(QStringLiteral("d")))
      << " where d.plan_id =:pplan_id ";
    q.bind("pplan_id", planId).exec();
    if (!q.next())
        return std::nullopt;
    return DeductionPlanRow::read(q);
}

void DeductionPlanService::change(const DeductionPlan &edited) const
{
    Transaction tx(m_db);
    // A period being closed meanwhile waits for this change, or this change
    // sees it closed.
    tx.serializeWritersOf(QStringLiteral("process"));
    const std::optional<DeductionPlan> stored = plan(edited.planId);
    if (!stored)
        throw InputError(QStringLiteral("ไม่พบแผนนี้แล้ว อาจถูกลบโดยผู้ใช้อื่น"));
    DeductionPlan changed = *stored;
    changed.amount = edited.amount;
    changed.share = edited.share;
    changed.to = edited.to;
    changed.consent = edited.consent;
    changed.reference = edited.reference.trimmed();
    refuseInvalid(changed);
    refuseChangingClosed(*stored, changed);
    Sql q(m_db);
    q << " update deduction_plan set plan_amount =:pplan_amount, plan_share =:pplan_share, plan_to =:pplan_to, "
      << " consent_date =:pconsent_date, plan_ref =:pplan_ref " << " where plan_id =:pplan_id ";
    q.bind("pplan_amount", optionalAmount(changed.amount))
        .bind("pplan_share", optionalAmount(changed.share))
        .bind("pplan_to", changed.to)
        .bind("pconsent_date", changed.consent)
        .bind("pplan_ref", changed.reference)
        .bind("pplan_id", changed.planId)
        .execOneRow();
    tx.commit();
}

void DeductionPlanService::refuseChangingClosed(const DeductionPlan &stored, const DeductionPlan &changed) const
{
    // The records of closed periods in which the plan deducted.
    Sql q(m_db);
    q << " select p.work_id, p.salary_date_beg, p.salary_date_end, l.line_amount from deduction_line l "
      << " join process p on p.process_id = l.process_id and p.work_id = l.work_id and p.per_no = l.per_no "
      << " join pay_close c on c.work_id = l.work_id "
      << " where l.plan_id =:pplan_id and c.closed = '1' and l.line_amount <> 0 "
      << " order by p.salary_date_end ";
    q.bind("pplan_id", stored.planId).exec();
    while (q.next()) {
        const int workId = q.integer("work_id");
        const QDate beg = q.date("salary_date_beg");
        const QDate end = q.date("salary_date_end");
        const QString period = QStringLiteral("แผนนี้หักเงินในงวดเลขที่ %1 (%2 - %3) ซึ่งปิดงวดแล้ว ")
                                   .arg(workId)
                                   .arg(TypedDate::text(beg), TypedDate::text(end));
        if (changed.to.isValid() && changed.to < beg)
            throw InputError(period + QStringLiteral("วันที่สิ้นสุดต้องไม่ก่อนวันที่ %1 ถ้าต้องการหยุดหักให้กำหนดวันที่สิ้นสุด"
                                                     "ในงวดที่ยังไม่ได้ปิด")
                                          .arg(TypedDate::text(beg)));
        if (PlanKinds::isFirmDeduction(changed.kind) && changed.consent.isValid() && changed.consent > end)
            throw InputError(period + QStringLiteral("วันที่ลูกจ้างยินยอมต้องไม่หลังวันที่ %1").arg(TypedDate::text(end)));
        if (changed.reference != stored.reference)
            throw InputError(period + QStringLiteral("ใบสลิปและรายการนำส่งของงวดนั้นระบุเลขที่อ้างอิง \"%1\" "
                                                     "จึงเปลี่ยนเลขที่อ้างอิงไม่ได้ ถ้าเป็นคำสั่งฉบับใหม่ให้สิ้นสุดแผนนี้"
                                                     "แล้วเพิ่มแผนใหม่")
                                          .arg(stored.reference));
    }
}

void DeductionPlanService::removeEmployee(const Database &db, const QString &perNo)
{
    Sql remove(db);
    remove << " delete from deduction_plan " << " where per_no =:pper_no "
           << " and plan_id not in (select plan_id from deduction_line where per_no =:pper_no2) ";
    remove.bind("pper_no", perNo).bind("pper_no2", perNo).exec();
}

// ---- figures ----

QList<DeductionPlanService::Balance> DeductionPlanService::balances(const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" select %1, e.per_name from deduction_plan d ").arg(DeductionPlanRow::columns("d"))
      << " left join person e on e.per_no = d.per_no ";
    if (!perNo.isEmpty())
        q << " where d.per_no =:pper_no ";
    q << " order by d.per_no, d.plan_id ";
    if (!perNo.isEmpty())
        q.bind("pper_no", perNo);
    q.exec();
    QList<Balance> rows;
    QHash<int, qsizetype> byPlan;
    while (q.next()) {
        byPlan.insert(q.integer("plan_id"), rows.size());
        rows.append(Balance{DeductionPlanRow::read(q), q.string("per_name"), 0, 0});
    }
    if (rows.isEmpty())
        return rows;

    Sql sums(m_db);
    sums << " select l.plan_id, sum(l.line_amount) as deducted, sum(l.line_due) as owed from deduction_line l "
         << " join process p on p.process_id = l.process_id and p.work_id = l.work_id and p.per_no = l.per_no ";
    if (!perNo.isEmpty())
        sums << " where l.per_no =:pper_no ";
    sums << " group by l.plan_id ";
    if (!perNo.isEmpty())
        sums.bind("pper_no", perNo);
    sums.exec();
    while (sums.next()) {
        const auto at = byPlan.constFind(sums.integer("plan_id"));
        if (at == byPlan.constEnd())
            continue;
        rows[*at].deducted = MoneyFormat::roundedToSatang(sums.number("deducted"));
        rows[*at].owed = MoneyFormat::roundedToSatang(sums.number("owed"));
    }
    return rows;
}

QList<DeductionPlanService::Remittance> DeductionPlanService::remittance(int workId, PlanKind kind) const
{
    Sql q(m_db);
    q << " select p.per_no, p.per_name, d.plan_ref, l.line_amount from deduction_line l "
      << " join deduction_plan d on d.plan_id = l.plan_id "
      << " join process p on p.process_id = l.process_id and p.work_id = l.work_id and p.per_no = l.per_no "
      << " where l.work_id =:pwork_id and d.plan_kind =:pplan_kind and l.line_amount > 0 "
      << " order by d.plan_ref, p.per_no, l.plan_id ";
    q.bind("pwork_id", workId).bind("pplan_kind", PlanKinds::code(kind)).exec();
    QList<Remittance> rows;
    while (q.next())
        rows.append(Remittance{q.string("per_no"), q.string("per_name"), q.string("plan_ref"), q.number("line_amount")});
    return rows;
}

void DeductionPlanService::writeRemittanceCsv(int workId, PlanKind kind, const QString &fileName) const
{
    QStringList lines{QStringLiteral("เลขที่พนักงาน,ชื่อพนักงาน,เลขที่อ้างอิง,จำนวนเงิน")};
    for (const Remittance &r : remittance(workId, kind))
        lines << QStringList{csvField(r.perNo, r.perNo), csvField(r.perName, r.perNo), csvField(r.reference, r.perNo),
                             MoneyFormat::twoDecimals(r.amount)}
                     .join(QLatin1Char(','));
    const QByteArray bytes = "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    const WholeFile::Outcome outcome = WholeFile::write(fileName, bytes);
    if (outcome.kind == WholeFile::Outcome::Kind::Refused)
        throw InputError(outcome.message);
    if (!outcome.written())
        throw InputError(QStringLiteral("ไม่สามารถเขียนแฟ้ม %1 ได้ แฟ้มเดิมยังคงอยู่ไม่เปลี่ยนแปลง : %2")
                             .arg(QDir::toNativeSeparators(fileName), outcome.message));
}

QList<DeductionPlanService::Carried> DeductionPlanService::carried(int workId) const
{
    // Every line of the plans that deducted in this period, with its
    // record's last day: what a plan carries is what the periods up to this
    // one owed and did not deduct.
    Sql q(m_db);
    q << QStringLiteral(" select %1, l.work_id, l.line_due, l.line_amount, p.salary_date_end, p.per_name ")
             .arg(DeductionPlanRow::columns(QStringLiteral("d")))
      << " from deduction_line l "
      << " join deduction_plan d on d.plan_id = l.plan_id "
      << " join process p on p.process_id = l.process_id and p.work_id = l.work_id and p.per_no = l.per_no "
      << " where l.plan_id in (select plan_id from deduction_line where work_id =:pwork_id) "
      << " order by d.per_no, d.plan_id, p.salary_date_end ";
    q.bind("pwork_id", workId).exec();
    struct Lines
    {
        Carried row;
        QDate periodEnd;
        QList<QPair<QDate, double>> owedLeft; // each line's last day and what it could not deduct
    };
    QList<Lines> plans;
    while (q.next()) {
        const DeductionPlan plan = DeductionPlanRow::read(q);
        if (plans.isEmpty() || plans.last().row.plan.planId != plan.planId)
            plans.append(Lines{Carried{q.string("per_no"), q.string("per_name"), plan, 0, 0}, {}, {}});
        Lines &l = plans.last();
        const QDate end = q.date("salary_date_end");
        if (q.integer("work_id") == workId) {
            l.row.taken += q.number("line_amount");
            l.row.perName = q.string("per_name");
            l.periodEnd = end;
        }
        l.owedLeft.append(qMakePair(end, q.number("line_due") - q.number("line_amount")));
    }
    QList<Carried> rows;
    for (Lines &l : plans) {
        for (const auto &[end, left] : std::as_const(l.owedLeft))
            if (end <= l.periodEnd)
                l.row.carried += left;
        l.row.carried = MoneyFormat::roundedToSatang(l.row.carried);
        l.row.taken = MoneyFormat::roundedToSatang(l.row.taken);
        if (l.row.carried > 0)
            rows.append(l.row);
    }
    return rows;
}

QString DeductionPlanService::carriedLines(const QList<Carried> &rows)
{
    QStringList lines;
    for (const Carried &c : rows) {
        QString plan = PlanKinds::name(c.plan.kind);
        if (!c.plan.reference.isEmpty())
            plan += QStringLiteral(" (%1)").arg(c.plan.reference);
        lines << QStringLiteral("รหัส %1 ชื่อ %2 : %3 หักงวดนี้ %4 ค้างหักยกไปงวดต่อไป %5 บาท")
                     .arg(c.perNo, c.perName, plan, MoneyFormat::money(c.taken), MoneyFormat::money(c.carried));
    }
    return lines.join(QLatin1Char('\n'));
}

QString DeductionPlanService::RecordLine::caption() const
{
    const QString name = PlanKinds::shortName(plan.kind);
    return plan.reference.isEmpty() ? name : name + QLatin1Char(' ') + plan.reference;
}

QHash<int, QList<DeductionPlanService::RecordLine>> DeductionPlanService::recordLines(int workId) const
{
    Sql q(m_db);
    q << QStringLiteral(" select %1, l.process_id, l.line_amount from deduction_line l ")
             .arg(DeductionPlanRow::columns(QStringLiteral("d")))
      << " join deduction_plan d on d.plan_id = l.plan_id "
      << " join process p on p.process_id = l.process_id and p.work_id = l.work_id and p.per_no = l.per_no "
      << " where l.work_id =:pwork_id and l.line_amount <> 0 " << " order by l.process_id, l.line_id ";
    q.bind("pwork_id", workId).exec();
    QHash<int, QList<RecordLine>> lines;
    while (q.next()) {
        const int processId = q.integer("process_id");
        lines[processId].append(RecordLine{processId, DeductionPlanRow::read(q), q.number("line_amount")});
    }
    return lines;
}
