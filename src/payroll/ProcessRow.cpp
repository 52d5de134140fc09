#include "payroll/ProcessRow.h"

#include "data/DbError.h"
#include "data/Sql.h"

#include <QSqlRecord>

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
    return v;
}

namespace {

// The columns a record is read from, in the order of Reader's indexes.
const char *const kReadColumns[] = {
    "process_id", "work_id", "salary_date_beg", "salary_date_end", "salary_day", "salary_round", "pay_type",
    "per_no", "per_name", "posi_no", "posi_name", "per_bank_no", "per_bank_account",
    "salary", "aft_public", "per_piece", "qty_piece", "sum_piece", "commission",
    "min_late", "min_leave", "min_lost", "min_l_etc1", "min_l_etc2", "min_l_etc3",
    "ot_1", "ot_2", "ot_3", "ot_4", "ot_5", "ot_6",
    "for_posi", "for_edu", "for_house", "for_transport", "for_communication", "for_etc1", "for_etc2", "for_etc3",
    "min_social", "min_tax91", "min_etc1", "min_etc2", "min_etc3",
    "sum_min", "tax_min", "sum_plus", "tax_plus", "total", "sum_tax", "grandtotal",
};

}

Reader::Reader(const QSqlRecord &columns)
{
    for (const char *name : kReadColumns) {
        const int index = columns.indexOf(QLatin1String(name));
        if (index < 0)
            throw DbError(DbError::Kind::Other, QStringLiteral("Column not found: %1").arg(QLatin1String(name)));
        m_indexes.append(index);
    }
}

PayRecord Reader::read(const QSqlQuery &q) const
{
    int next = 0;
    auto value = [&] { return q.value(m_indexes[next++]); };
    auto number = [&] { return value().toDouble(); };
    auto text = [&] { return value().toString(); };
    PayRecord r;
    r.processId = value().toInt();
    r.workId = value().toInt();
    r.salaryDateBeg = Sql::toDate(value());
    r.salaryDateEnd = Sql::toDate(value());
    r.salaryDay = text();
    r.salaryRound = text();
    r.payType = text();
    r.perNo = text();
    r.perName = text();
    r.posiNo = text();
    r.posiName = text();
    r.perBankNo = text();
    r.perBankAccount = text();
    for (double *amount : {&r.salary, &r.aftPublic, &r.perPiece, &r.qtyPiece, &r.sumPiece, &r.commission,
                           &r.minLate, &r.minLeave, &r.minLost, &r.minLEtc1, &r.minLEtc2, &r.minLEtc3})
        *amount = number();
    for (double &amount : r.ot)
        amount = number();
    for (double *amount : {&r.forPosi, &r.forEdu, &r.forHouse, &r.forTransport, &r.forCommunication, &r.forEtc1,
                           &r.forEtc2, &r.forEtc3, &r.minSocial, &r.minTax91, &r.minEtc1, &r.minEtc2, &r.minEtc3,
                           &r.sumMin, &r.taxMin, &r.sumPlus, &r.taxPlus, &r.total, &r.sumTax, &r.grandTotal})
        *amount = number();
    return r;
}

PayRecord read(Sql &q)
{
    return Reader(q.query().record()).read(q.query());
}

}
