#include "payroll/FinalPayService.h"

#include "attendance/LeaveBalanceService.h"
#include "common/LeaveKinds.h"
#include "common/MoneyFormat.h"
#include "common/TypedDate.h"
#include "data/BulkInsert.h"
#include "data/DbError.h"
#include "data/IncomeTaxTables.h"
#include "data/Sql.h"
#include "data/StoredAmount.h"
#include "data/Transaction.h"
#include "payroll/ClosedPeriod.h"
#include "payroll/PayPeriodService.h"
#include "payroll/ProcessRow.h"
#include "payroll/WithholdingService.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kTaxedWithYear = QStringLiteral("1");
const QString kTaxedApart = QStringLiteral("2");

// The employment types paid by the piece ("0") or by the day ("1"), whose
// daily wage is the average of the last working days' wages.
bool paidByPieceOrDay(const QString &typeWork)
{
    return typeWork == QLatin1String("0") || typeWork == QLatin1String("1");
}

struct Employee
{
    QString perNo, perName, posiNo, posiName, perBankNo, perBankAccount, typeWork;
    double salary = 0;
    QDate personIn;
};

Employee readEmployee(const Database &db, const QString &perNo)
{
    Sql q(db);
    q << " select per_no, per_name, posi_no, posi_name, per_bank_no, per_bank_account, type_work, salary, "
      << " person_in from person where per_no =:pper_no order by per_id ";
    q.bind("pper_no", perNo).exec();
    if (!q.next())
        throw InputError(QStringLiteral("ไม่พบพนักงานรหัส %1").arg(perNo));
    Employee e{q.string("per_no"), q.string("per_name"), q.string("posi_no"), q.string("posi_name"),
               q.string("per_bank_no"), q.string("per_bank_account"), q.string("type_work"), 0, q.date("person_in")};
    e.salary = StoredAmount::checked(q.number("salary"), QStringLiteral("salary"),
                                     QStringLiteral("พนักงานรหัส %1 ชื่อ %2").arg(e.perNo, e.perName));
    return e;
}

const LeaveKinds::Kind *annualLeave()
{
    for (const LeaveKinds::Kind &k : LeaveKinds::all())
        if (k.needsYearOfService)
            return &k;
    return nullptr;
}

std::optional<LeaveBalance> annualBalance(const Database &db, const QString &perNo, int year)
{
    const LeaveKinds::Kind *annual = annualLeave();
    if (!annual)
        return std::nullopt;
    for (const LeaveBalance &b : LeaveBalanceService(db).balances(year, perNo))
        if (b.kind == annual->key)
            return b;
    return std::nullopt;
}

QString days(double n)
{
    return QString::number(n, 'f', n == std::floor(n) ? 0 : 2);
}

IncomeTaxRule taxRule(const Database &db, const QDate &lastDay)
{
    IncomeTaxRule rule(IncomeTaxTables::bracketsOn(db, QDate(lastDay.year(), 12, 31)));
    if (rule.isEmpty())
        throw InputError(QStringLiteral("ไม่พบอัตราภาษีเงินได้ของปีภาษี %1 (ตาราง tax_bracket) "
                                        "กรุณาให้ผู้ดูแลระบบเพิ่มข้อมูลก่อน")
                             .arg(lastDay.year()));
    return rule;
}

struct PeriodDays
{
    int workId = 0;
    QDate first, last;
    QString round = QStringLiteral("0"), day = QStringLiteral("0");
};

}

QList<double> FinalPayService::lastWorkingDaysWages(const QString &perNo, const QDate &lastDay, QStringList &how) const
{
    // The employee's records paid up to the last day, the latest first; each
    // record's wage (its regular pay less lateness, leave and absence) is
    // shared among the days worked in its days, and the latest days are
    // taken until there are enough.
    Sql records(m_db);
    records << " select * from process where per_no =:pper_no and salary_date_beg <=:plast "
            << " and (final_pay is null or final_pay = '') " << " order by salary_date_end desc, process_id desc ";
    records.bind("pper_no", perNo).bind("plast", lastDay).exec();
    // Read whole before the days are counted: a second statement run while a
    // result is read would cut it short on PostgreSQL.
    QList<PayRecord> latestFirst;
    while (records.next())
        latestFirst << ProcessRow::read(records);
    Sql worked(m_db);
    worked << " select count(*) as worked from work_day where per_no =:pper_no and wk_day >=:pfirst "
           << " and wk_day <=:plast and fg_round = '0' and fg_arrive in ('1', '2') ";
    QList<double> wages;
    int used = 0;
    for (const PayRecord &r : std::as_const(latestFirst)) {
        if (wages.size() >= WorkingDaysAveraged)
            break;
        worked.bind("pper_no", perNo).bind("pfirst", r.salaryDateBeg).bind("plast", std::min(r.salaryDateEnd, lastDay));
        worked.exec();
        const int count = worked.next() ? worked.integer("worked") : 0;
        if (count <= 0)
            continue;
        const double wage = WithholdingService::regularIncome(r) - WithholdingService::paidLess(r);
        for (int i = 0; i < count && wages.size() < WorkingDaysAveraged; ++i)
            wages << wage / count;
        ++used;
    }
    if (!wages.isEmpty())
        how << QStringLiteral("ค่าจ้างของวันทำงาน %1 วันสุดท้าย จากรายการจ่ายเงิน %2 รายการ (ค่าจ้างของรายการ / วันที่มาทำงาน)")
                   .arg(wages.size())
                   .arg(used);
    return wages;
}

FinalPayTerms FinalPayService::readTerms(const Request &request, QStringList &how) const
{
    const Employee e = readEmployee(m_db, request.perNo);
    FinalPayTerms t;
    t.reason = request.reason;
    t.firstDay = e.personIn;
    t.lastDay = request.lastDay;
    t.noticeDay = request.noticeDay;
    t.separate = request.separate;
    how << QStringLiteral("พนักงาน %1 %2 บรรจุครั้งแรก %3 ออกจากงาน %4 (%5)")
               .arg(e.perNo, e.perName, e.personIn.isValid() ? TypedDate::text(e.personIn) : QStringLiteral("-"),
                    TypedDate::text(request.lastDay), LeavingReasons::thaiName(request.reason));
    if (paidByPieceOrDay(e.typeWork))
        t.lastWorkingDaysWages = lastWorkingDaysWages(e.perNo, request.lastDay, how);
    else
        t.monthlySalary = e.salary;

    // Annual leave is the employee's once a year of service is complete on
    // the last day; the ledger counts the year's entitlement and what was
    // taken, and the leave left over from the year before is carried.
    if (e.personIn.isValid() && request.lastDay.isValid() &&
        FinalPayRule::wholeYears(e.personIn, request.lastDay) >= 1) {
        if (const auto year = annualBalance(m_db, e.perNo, request.lastDay.year())) {
            t.annualLeaveDays = year->entitlement;
            t.annualLeaveTaken = year->taken;
        }
        if (request.lastDay.year() - 1 >= e.personIn.year())
            if (const auto before = annualBalance(m_db, e.perNo, request.lastDay.year() - 1))
                t.carriedLeaveDays = before->remaining;
        how << QStringLiteral("วันหยุดพักผ่อนประจำปี %1 : %2 วัน ใช้ไป %3 วัน ค้างจากปี %4 : %5 วัน")
                   .arg(request.lastDay.year())
                   .arg(days(t.annualLeaveDays), days(t.annualLeaveTaken))
                   .arg(request.lastDay.year() - 1)
                   .arg(days(t.carriedLeaveDays));
    } else {
        how << QStringLiteral("วันหยุดพักผ่อนประจำปี : ยังทำงานไม่ครบหนึ่งปี");
    }
    return t;
}

std::optional<FinalPayService::Existing> FinalPayService::existing(const QString &perNo, const QDate &personIn) const
{
    Sql q(m_db);
    q << " select process_id, work_id from process where per_no =:pper_no and final_pay in ('1', '2') ";
    if (personIn.isValid())
        q << " and final_last_day >=:pperson_in ";
    q << " order by process_id ";
    q.bind("pper_no", perNo);
    if (personIn.isValid())
        q.bind("pperson_in", personIn);
    q.exec();
    if (!q.next())
        return std::nullopt;
    return Existing{q.integer("process_id"), q.integer("work_id")};
}

FinalPayService::Result FinalPayService::preview(const Request &request) const
{
    return run(request, false);
}

FinalPayService::Result FinalPayService::write(const Request &request) const
{
    return run(request, true);
}

FinalPayService::Result FinalPayService::run(const Request &request, bool commit) const
{
    if (!request.lastDay.isValid())
        throw InputError(QStringLiteral("กรุณาระบุวันทำงานวันสุดท้าย"));
    if (request.noticeDay.isValid() && request.noticeDay > request.lastDay)
        throw InputError(QStringLiteral("วันบอกกล่าวล่วงหน้าต้องไม่หลังวันทำงานวันสุดท้าย"));
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("process"));

    Result result;
    result.terms = readTerms(request, result.fromRegister);
    const Employee e = readEmployee(m_db, request.perNo);
    if (const auto found = existing(e.perNo, e.personIn))
        throw InputError(QStringLiteral("พนักงาน %1 %2 มีรายการจ่ายเงินเมื่อออกจากงานของการจ้างครั้งนี้แล้ว "
                                        "ในงวดเลขที่ %3 ไม่ได้บันทึกซ้ำ")
                             .arg(e.perNo, e.perName)
                             .arg(found->workId));

    PeriodDays period;
    if (request.workId) {
        Sql q(m_db);
        q << " select salary_date_beg, salary_date_end, salary_round, salary_day from process "
          << " where work_id =:pwork_id order by process_id ";
        q.bind("pwork_id", *request.workId).exec();
        if (!q.next())
            throw InputError(QStringLiteral("ไม่พบข้อมูลงวดจ่ายเงินเลขที่ %1").arg(*request.workId));
        period = {*request.workId, q.date("salary_date_beg"), q.date("salary_date_end"), q.string("salary_round"),
                  q.string("salary_day")};
        if (period.last < request.lastDay)
            throw InputError(QStringLiteral("งวดเลขที่ %1 (%2 - %3) สิ้นสุดก่อนวันทำงานวันสุดท้าย %4 "
                                            "กรุณาเลือกงวดที่จ่ายหลังจากนั้น")
                                 .arg(period.workId)
                                 .arg(TypedDate::text(period.first), TypedDate::text(period.last),
                                      TypedDate::text(request.lastDay)));
    } else {
        // A period of its own: the month of the last day up to that day.
        period.workId = PayPeriodService(m_db).nextPeriodNumber();
        period.first = QDate(request.lastDay.year(), request.lastDay.month(), 1);
        period.last = request.lastDay;
    }
    ClosedPeriod::refuseIfClosed(tx, period.workId);

    const FinalPayRule rule(taxRule(m_db, period.last));
    // The figures before the tax, to write the record the withholding counts.
    const FinalPay untaxed = rule.compute(result.terms);

    PayRecord &r = result.record;
    r.workId = period.workId;
    r.salaryDateBeg = period.first;
    r.salaryDateEnd = period.last;
    r.salaryRound = period.round;
    r.salaryDay = period.day;
    r.perNo = e.perNo;
    r.perName = e.perName;
    r.posiNo = e.posiNo;
    r.posiName = e.posiName;
    r.perBankNo = e.perBankNo;
    r.perBankAccount = e.perBankAccount;
    r.finalPay = request.separate ? kTaxedApart : kTaxedWithYear;
    r.severance = untaxed.severance;
    r.noticePay = untaxed.noticePay;
    r.leavePay = untaxed.leavePay;
    r.severanceExempt = untaxed.severanceExempt;
    r.finalLastDay = request.lastDay;
    r.finalReason = LeavingReasons::name(request.reason);
    r.computeTotals();
    BulkInsert insert(m_db, QStringLiteral("process"), ProcessRow::insertColumns());
    insert.add(ProcessRow::values(r));
    insert.finish();
    Sql id(m_db);
    id << " select max(process_id) as written from process where work_id =:pwork_id and per_no =:pper_no "
       << " and final_pay in ('1', '2') ";
    id.bind("pwork_id", r.workId).bind("pper_no", r.perNo).exec();
    id.next();
    r.processId = id.integer("written");

    // The difference the record makes to the year's withholding, as the
    // period's withholding computes it again later.
    const WithholdingService withholding(m_db);
    std::optional<WithholdingService::Computed> computed;
    result.pay = rule.compute(result.terms, [&](double) {
        computed = withholding.compute(r.processId);
        return computed->withholding.amount;
    });
    r.sumTax = result.pay.tax;
    r.computeTotals();
    Sql update(m_db);
    update << " update process set sum_plus =:psum_plus, total =:ptotal, sum_tax =:psum_tax, "
           << " grandtotal =:pgrandtotal where process_id =:pprocess_id ";
    update.bind("psum_plus", r.sumPlus).bind("ptotal", r.total).bind("psum_tax", r.sumTax);
    update.bind("pgrandtotal", r.grandTotal).bind("pprocess_id", r.processId).execOneRow();
    if (!computed) {
        computed = WithholdingService::Computed{r.processId, r.perNo, r.perName, r.sumTax, false, {}, r};
        computed->withholding.amount = computed->withholding.share = r.sumTax;
    }
    computed->record = r;
    withholding.markComputed(*computed);
    result.pay.how << (commit ? QStringLiteral("บันทึกเป็นรายการจ่ายเงินเมื่อออกจากงานในงวดเลขที่ %1 (%2 - %3)")
                              : QStringLiteral("จะบันทึกเป็นรายการจ่ายเงินเมื่อออกจากงานในงวดเลขที่ %1 (%2 - %3)"))
                          .arg(r.workId)
                          .arg(TypedDate::text(r.salaryDateBeg), TypedDate::text(r.salaryDateEnd));
    if (commit)
        tx.commit();
    return result;
}
