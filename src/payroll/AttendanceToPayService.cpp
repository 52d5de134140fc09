#include "payroll/AttendanceToPayService.h"

#include "attendance/LeaveBalanceService.h"
#include "common/LeaveKinds.h"
#include "common/MoneyFormat.h"
#include "common/ThaiDateText.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "payroll/AttendancePayLog.h"
#include "payroll/ClosedPeriod.h"
#include "payroll/PlanDeductions.h"
#include "payroll/ProcessRow.h"

#include <QHash>
#include <vector>

namespace {

const QString kNormalHours = QStringLiteral("0");
const QString kOvertime = QStringLiteral("5");

QList<PayRecord> readRecords(const Database &db, int workId)
{
    Sql q(db);
    q << " Select * from process " << " where work_id =:p_work_id " << " order by per_no, process_id ";
    q.bind("p_work_id", workId).exec();
    QList<PayRecord> records;
    while (q.next()) {
        PayRecord r = ProcessRow::read(q);
        // A leaver's final pay is paid beside the month's record and counts
        // no attendance of its own: the month's record takes it.
        if (!r.isFinalPay())
            records.append(std::move(r));
    }
    return records;
}

// The five rates of every employee of the period; the first row of a number
// when the register holds it twice.
QHash<QString, AttendanceAmounts> readRates(const Database &db, int workId)
{
    Sql q(db);
    q << " select per_no, cfg_late, cfg_leave, cfg_lost, cfg_ot1, cfg_ot2 from person "
      << " where per_no in (select per_no from process where work_id =:p_work_id) " << " order by per_id ";
    q.bind("p_work_id", workId).exec();
    QHash<QString, AttendanceAmounts> rates;
    while (q.next()) {
        const QString perNo = q.string(0);
        if (rates.contains(perNo))
            continue;
        AttendanceAmounts r{};
        for (int i = 0; i < AttendanceUnits::ItemCount; ++i)
            r[i] = q.number(i + 1);
        rates.insert(perNo, r);
    }
    return rates;
}

// Counts the work_day rows of the period's days into the count of each
// record whose employee and days they belong to. The rows are read once, by
// position, only the columns the count needs.
class RowsIntoCounts
{
public:
    RowsIntoCounts(const QList<PayRecord> &records, const QDate &today) : m_records(records)
    {
        m_counts.assign(records.size(), AttendanceToPayCount(today));
        for (int i = 0; i < records.size(); ++i) {
            const PayRecord &r = records[i];
            if (!r.salaryDateBeg.isValid() || !r.salaryDateEnd.isValid() || r.salaryDateEnd < r.salaryDateBeg)
                continue;
            m_ofEmployee[r.perNo].push_back(i);
            if (!m_first.isValid() || r.salaryDateBeg < m_first)
                m_first = r.salaryDateBeg;
            if (!m_last.isValid() || r.salaryDateEnd > m_last)
                m_last = r.salaryDateEnd;
        }
    }

    void read(const Database &db)
    {
        if (!m_first.isValid())
            return;
        Sql q(db);
        q << " select per_no, wk_day, fg_day, fg_round, fg_arrive, wk_start, wk_end, wk_in, wk_out, count_late, leave_half "
          << " from work_day " << " where wk_day >=:p_first and wk_day <=:p_last "
          << " and (fg_round =:p_normal or fg_round =:p_overtime) ";
        q.bind("p_first", m_first).bind("p_last", m_last).bind("p_normal", kNormalHours).bind("p_overtime", kOvertime);
        q.exec();
        WorkDayRow row;
        while (q.next()) {
            const auto found = m_ofEmployee.constFind(q.string(0));
            if (found == m_ofEmployee.constEnd())
                continue;
            row.wkDay = q.date(1);
            row.fgDay = q.string(2);
            row.fgRound = q.string(3);
            row.fgArrive = q.string(4);
            row.wkStart = q.time(5);
            row.wkEnd = q.time(6);
            row.wkIn = q.time(7);
            row.wkOut = q.time(8);
            row.countLate = q.time(9);
            row.leaveHalf = q.value(10).toInt();
            for (int i : *found) {
                const PayRecord &r = m_records[i];
                if (row.wkDay >= r.salaryDateBeg && row.wkDay <= r.salaryDateEnd)
                    m_counts[i].add(row);
            }
        }
    }

    std::optional<AttendanceUnits> unitsOf(int record) const
    {
        const AttendanceToPayCount &c = m_counts[record];
        return c.hasRows() ? std::optional(c.units()) : std::nullopt;
    }

private:
    const QList<PayRecord> &m_records;
    std::vector<AttendanceToPayCount> m_counts;
    QHash<QString, std::vector<int>> m_ofEmployee;
    QDate m_first, m_last;
};

// The deducted days of leave of the employees of the period, from the leave
// ledger, which counts each kind's paid days over the year.
class LeaveDeductions
{
public:
    LeaveDeductions(const Database &db, const QList<PayRecord> &records)
    {
        QDate first, last;
        for (const PayRecord &r : records) {
            if (!r.salaryDateBeg.isValid() || !r.salaryDateEnd.isValid() || r.salaryDateEnd < r.salaryDateBeg)
                continue;
            if (!first.isValid() || r.salaryDateBeg < first)
                first = r.salaryDateBeg;
            if (!last.isValid() || r.salaryDateEnd > last)
                last = r.salaryDateEnd;
        }
        m_days = LeaveBalanceService(db).days(first, last);
    }

    // The days deducted in the record's days, and why each is.
    void into(const PayRecord &r, AttendanceUnits &units, QStringList &reasons) const
    {
        units.leaveDays = 0;
        for (const LeaveDay &d : m_days.value(r.perNo)) {
            if (d.day < r.salaryDateBeg || d.day > r.salaryDateEnd || d.deducted <= 0)
                continue;
            units.leaveDays += d.deducted;
            reasons << QStringLiteral("%1 %2 หัก %3 วัน : %4")
                           .arg(ThaiDateText(d.day), LeaveKinds::nameOf(d.kind),
                                MoneyFormat::plainDecimal(d.deducted), d.reason);
        }
    }

private:
    QHash<QString, QList<LeaveDay>> m_days;
};

// The one update of a transfer, prepared once and bound again per record.
class RecordUpdate
{
public:
    explicit RecordUpdate(const Database &db) : m_q(db)
    {
        m_q << " update process " << " set "
            << " min_late=:pmin_late, min_leave=:pmin_leave, min_lost=:pmin_lost, ot_1=:pot_1, ot_2=:pot_2, "
            << " sum_piece=:psum_piece, sum_plus=:psum_plus, sum_min=:psum_min, total=:ptotal, min_plan=:pmin_plan, "
            << " grandtotal=:pgrandtotal " << " where process_id =:pprocess_id ";
    }

    void write(const PayRecord &r)
    {
        m_q.bind("pmin_late", r.minLate)
            .bind("pmin_leave", r.minLeave)
            .bind("pmin_lost", r.minLost)
            .bind("pot_1", r.ot[0])
            .bind("pot_2", r.ot[1])
            .bind("psum_piece", r.sumPiece)
            .bind("psum_plus", r.sumPlus)
            .bind("psum_min", r.sumMin)
            .bind("ptotal", r.total)
            .bind("pmin_plan", r.minPlan)
            .bind("pgrandtotal", r.grandTotal)
            .bind("pprocess_id", r.processId);
        m_q.execOneRow();
    }

private:
    Sql m_q;
};

}

AttendanceToPayPlan AttendanceToPayService::preview(int workId, TypedAmounts typed) const
{
    std::optional<PlanDeductions> plans;
    return count(workId, typed, plans);
}

AttendanceToPayPlan AttendanceToPayService::count(int workId, TypedAmounts typed,
                                                  std::optional<PlanDeductions> &plans) const
{
    AttendanceToPayPlan plan;
    plan.workId = workId;
    plan.typed = typed;
    const QList<PayRecord> records = readRecords(m_db, workId);
    if (records.isEmpty())
        return plan;
    const QHash<QString, AttendanceAmounts> rates = readRates(m_db, workId);
    const QHash<int, AttendanceWrittenKinds> written = AttendancePayLog::read(m_db, workId);
    RowsIntoCounts counts(records, m_today);
    counts.read(m_db);
    const LeaveDeductions leave(m_db, records);
    plan.lines.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        const auto rate = rates.constFind(records[i].perNo);
        std::optional<AttendanceUnits> units = counts.unitsOf(i);
        QStringList reasons;
        if (units)
            leave.into(records[i], *units, reasons);
        plan.lines.append(AttendanceToPayLine::make(records[i],
                                                    rate == rates.constEnd() ? std::nullopt : std::optional(*rate),
                                                    units, written.value(records[i].processId), typed));
        plan.lines.last().leaveReasons = reasons;
    }
    retakePlans(plan, plans);
    return plan;
}

// A record whose amounts change takes its deduction plans again from what
// it then holds, so the law's order and floors hold and no net falls
// below 0; the preview shows the net that will be written.
void AttendanceToPayService::retakePlans(AttendanceToPayPlan &plan, std::optional<PlanDeductions> &plans) const
{
    QList<PayRecord> changing;
    for (const AttendanceToPayLine &line : std::as_const(plan.lines))
        if (line.changesRecord())
            changing << line.before;
    plans.emplace(PlanDeductions::retaking(m_db, changing));
    for (AttendanceToPayLine &line : plan.lines)
        if (line.changesRecord())
            plans->apply(line.after);
}

std::optional<AttendanceToPayPlan> AttendanceToPayService::apply(int workId, TypedAmounts typed,
                                                                 const AttendanceToPayPlan *shown,
                                                                 const Progress &progress) const
{
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("process"));
    ClosedPeriod::refuseIfClosed(tx, workId);
    std::optional<PlanDeductions> plans;
    AttendanceToPayPlan plan = count(workId, typed, plans);
    if (shown && !plan.sameAs(*shown))
        throw InputError(QStringLiteral("ข้อมูลเวลาทำงานหรือรายการเงินเดือนของงวดเลขที่ %1 ถูกเปลี่ยนแปลง"
                                        "หลังจากแสดงตัวอย่าง ยังไม่ได้บันทึก กรุณาตรวจสอบตัวอย่างใหม่อีกครั้ง")
                             .arg(workId));
    RecordUpdate update(m_db);
    AttendancePayLog::Writer log(m_db);
    const int total = plan.changing();
    int done = 0;
    for (const AttendanceToPayLine &line : plan.lines) {
        if (!line.writes())
            continue;
        if (line.changesRecord())
            update.write(line.after);
        if (line.changesLog())
            log.write(line);
        ++done;
        if (progress && !progress(done, total))
            return std::nullopt; // the transaction rolls back
    }
    if (plans)
        plans->replaceLines();
    log.finish();
    tx.commit();
    return plan;
}
