#include "payroll/TransferListReport.h"

#include "payroll/PeriodListReport.h"

namespace TransferListReport {

QList<QVariantMap> rows(const QList<BankFiles::TransferRow> &transfers)
{
    QList<QVariantMap> out;
    out.reserve(transfers.size());
    for (const BankFiles::TransferRow &t : transfers)
        out.append({{"per_no", t.record.perNo},
                    {"per_name", t.record.perName},
                    {"bank_name", t.bankName},
                    {"bank_branch", t.bankBranch},
                    {"account", BankFiles::maskedAccount(t.record.perBankAccount)},
                    {"grandtotal", t.record.grandTotal}});
    return out;
}

const QList<RecordGrid::Column> &gridColumns()
{
    static const QList<RecordGrid::Column> columns = {
        {"เลขที่พนักงาน", "per_no"}, {"ชื่อพนักงาน", "per_name"}, {"ชื่อธนาคาร", "bank_name"},
        {"สาขา", "bank_branch"},     {"เลขที่บัญชี", "account"},   {"จำนวนเงิน", "grandtotal", true}};
    return columns;
}

PageModel layout(const QList<BankFiles::TransferRow> &transfers)
{
    const PeriodListReport::Layout layout{QStringLiteral("รายงานการโอนเงินเข้าบัญชีธนาคาร"),
                                          {{"รหัสพนักงาน", "per_no", 24, false},
                                           {"ชื่อพนักงาน", "per_name", 45, false},
                                           {"ชื่อธนาคาร", "bank_name", 34, false},
                                           {"สาขา", "bank_branch", 38, false},
                                           {"เลขที่บัญชี", "account", 28, false},
                                           {"จำนวนเงิน", "grandtotal", 26.9, true}},
                                          QStringLiteral("grandtotal")};
    return PeriodListReport(layout).layout(rows(transfers));
}

}
