#include "payroll/ProcessRow.h"

#include "common/PlainAmount.h"
#include "data/Sql.h"
#include "data/StoredAmount.h"

namespace ProcessRow {

const QStringList &insertColumns()
{
    static const QStringList columns = {
        "work_id", "salary_date_beg", "salary_date_end", "salary_day", "salary_round", "pay_type",
        "per_no", "per_name", "posi_no", "posi_name", "salary", "aft_public",
        "per_piece", "qty_piece", "sum_piece", "commission",
        "min_late", "min_leave", "min_lost", "min_l_etc1", "min_l_etc2", "min_l_etc3",
        "ot_1", "ot_2", "ot_3", "ot_4", "ot_5", "ot_6",
        "for_posi", "for_edu", "for_house", "for_transport", "for_communication", "for_etc1", "for_etc2", "for_etc3",
        "min_social", "min_tax91", "min_etc1", "min_etc2", "min_etc3",
        "sum_min", "tax_min", "sum_plus", "tax_plus", "total", "sum_tax", "grandtotal",
        "per_bank_no", "per_bank_account",
        "bonus",
        "min_plan",
        "welfare_rate", "welfare_er_rate", "welfare_ceiling", "provident_rate", "provident_er_rate",
        "min_welfare", "min_provident", "er_welfare", "er_provident",
        "final_pay", "severance", "notice_pay", "leave_pay", "severance_exempt", "final_last_day", "final_reason",
    };
    return columns;
}

QVariantList values(const PayRecord &r)
{
    QVariantList v;
    v.reserve(insertColumns().size());
    v << r.workId << r.salaryDateBeg << r.salaryDateEnd << r.salaryDay << r.salaryRound << r.payType
      << r.perNo << r.perName << r.posiNo << r.posiName << r.salary << r.aftPublic
      << r.perPiece << r.qtyPiece << r.sumPiece << r.commission
      << r.minLate << r.minLeave << r.minLost << r.minLEtc1 << r.minLEtc2 << r.minLEtc3;
    for (double amount : r.ot)
        v << amount;
    v << r.forPosi << r.forEdu << r.forHouse << r.forTransport << r.forCommunication << r.forEtc1 << r.forEtc2
      << r.forEtc3 << r.minSocial << r.minTax91 << r.minEtc1 << r.minEtc2 << r.minEtc3
      << r.sumMin << r.taxMin << r.sumPlus << r.taxPlus << r.total << r.sumTax << r.grandTotal
      << r.perBankNo << r.perBankAccount;
    v << r.bonus;
    v << r.minPlan;
    v << r.welfareRate << r.welfareErRate << r.welfareCeiling << r.providentRate << r.providentErRate
      << r.minWelfare << r.minProvident << r.erWelfare << r.erProvident;
    v << r.finalPay << r.severance << r.noticePay << r.leavePay << r.severanceExempt << r.finalLastDay
      << r.finalReason;
    return v;
}

namespace {

const char *const kOvertimeColumns[6] = {"ot_1", "ot_2", "ot_3", "ot_4", "ot_5", "ot_6"};

}

// The row is named only for a damaged amount: a year of records is read at
// a time, and naming each would cost more than reading it.
double checkedAmount(const Sql &q, const char *column, const PayRecord &r)
{
    const double value = q.number(column);
    if (PlainAmount::isSound(value))
        return value;
    return StoredAmount::checked(
        value, column, QStringLiteral("พนักงานรหัส %1 ชื่อ %2 (งวด %3)").arg(r.perNo, r.perName).arg(r.workId));
}

PayRecord read(const Sql &q)
{
    PayRecord r;
    r.processId = q.integer("process_id");
    r.workId = q.integer("work_id");
    r.salaryDateBeg = q.date("salary_date_beg");
    r.salaryDateEnd = q.date("salary_date_end");
    r.salaryDay = q.string("salary_day");
    r.salaryRound = q.string("salary_round");
    r.payType = q.string("pay_type");
    r.perNo = q.string("per_no");
    r.perName = q.string("per_name");
    r.posiNo = q.string("posi_no");
    r.posiName = q.string("posi_name");
    r.perBankNo = q.string("per_bank_no");
    r.perBankAccount = q.string("per_bank_account");
    // Every amount is checked as it is read, so no total, slip or file ever
    // counts a damaged one.
    const auto num = [&q, &r](const char *column) { return checkedAmount(q, column, r); };
    r.salary = num("salary");
    r.aftPublic = num("aft_public");
    r.perPiece = num("per_piece");
    r.qtyPiece = num("qty_piece");
    r.sumPiece = num("sum_piece");
    r.commission = num("commission");
    r.minLate = num("min_late");
    r.minLeave = num("min_leave");
    r.minLost = num("min_lost");
    r.minLEtc1 = num("min_l_etc1");
    r.minLEtc2 = num("min_l_etc2");
    r.minLEtc3 = num("min_l_etc3");
    for (int i = 0; i < 6; ++i)
        r.ot[i] = num(kOvertimeColumns[i]);
    r.forPosi = num("for_posi");
    r.forEdu = num("for_edu");
    r.forHouse = num("for_house");
    r.forTransport = num("for_transport");
    r.forCommunication = num("for_communication");
    r.forEtc1 = num("for_etc1");
    r.forEtc2 = num("for_etc2");
    r.forEtc3 = num("for_etc3");
    r.minSocial = num("min_social");
    r.minTax91 = num("min_tax91");
    r.minEtc1 = num("min_etc1");
    r.minEtc2 = num("min_etc2");
    r.minEtc3 = num("min_etc3");
    r.sumMin = num("sum_min");
    r.taxMin = num("tax_min");
    r.sumPlus = num("sum_plus");
    r.taxPlus = num("tax_plus");
    r.total = num("total");
    r.sumTax = num("sum_tax");
    r.grandTotal = num("grandtotal");
    r.bonus = num("bonus");
    r.minPlan = num("min_plan");
    r.welfareRate = num("welfare_rate");
    r.welfareErRate = num("welfare_er_rate");
    r.welfareCeiling = num("welfare_ceiling");
    r.providentRate = num("provident_rate");
    r.providentErRate = num("provident_er_rate");
    r.minWelfare = num("min_welfare");
    r.minProvident = num("min_provident");
    r.erWelfare = num("er_welfare");
    r.erProvident = num("er_provident");
    r.finalPay = q.string("final_pay");
    r.severance = num("severance");
    r.noticePay = num("notice_pay");
    r.leavePay = num("leave_pay");
    r.severanceExempt = num("severance_exempt");
    r.finalLastDay = q.date("final_last_day");
    r.finalReason = q.string("final_reason");
    return r;
}

}
