#include "payroll/PeriodSummary.h"

#include "common/MoneyFormat.h"

namespace {

PeriodSummary socialSecurity()
{
    PeriodSummary s{PeriodSummary::Kind::SocialSecurity,
                    QStringLiteral("d_social"),
                    QStringLiteral(" สร้างรายงานเงินประกันสังคม"),
                    {{"เลขที่พนักงาน", "per_no"},
                     {"ชื่อพนักงาน", "per_name"},
                     {"ประกันสังคมลูกจ้าง", "mpublic", true},
                     {"ประกันสังคมนายจ้าง", "mSocial", true},
                     {"รวม", "mSumSocial", true}},
                    {QStringLiteral("รายงานการโอนเงินประกันสังคม"),
                     {{"ที่", "#", 9, false},
                      {"รหัสพนักงาน", "per_no", 25, false},
                      {"ชื่อพนักงาน", "per_name", 57.9, false},
                      {"ประกันสังคมลูกจ้าง", "mpublic", 35, true},
                      {"ประกันสังคมนายจ้าง", "mSocial", 35, true},
                      {"จำนวนเงิน", "mSumSocial", 34, true}},
                     QStringLiteral("mSumSocial")}};
    return s;
}

PeriodSummary overtime()
{
    QList<RecordGrid::Column> grid = {{"เลขที่พนักงาน", "per_no"}, {"ชื่อพนักงาน", "per_name"}};
    QList<PeriodListReport::Column> columns = {
        {"ที่", "#", 8, false}, {"รหัสพนักงาน", "per_no", 23, false}, {"ชื่อพนักงาน", "per_name", 45.9, false}};
    for (int i = 1; i <= 6; ++i) {
        grid.append({QStringLiteral("OT-%1").arg(i), QStringLiteral("ot_%1").arg(i), true});
        columns.append({QStringLiteral("OT-%1").arg(i), QStringLiteral("ot_%1").arg(i), 16, true});
    }
    grid.append({"รวม", "msum_ot", true});
    columns.append({"จำนวนเงิน", "msum_ot", 23, true});
    return {PeriodSummary::Kind::Overtime,
            QStringLiteral("d_sum_ot"),
            QStringLiteral(" สร้างรายงานเงินค่าล่วงเวลา"),
            grid,
            {QStringLiteral("รายงานเงินค่าล่วงเวลา"), columns, QStringLiteral("msum_ot")}};
}

}

const PeriodSummary &PeriodSummary::of(Kind kind)
{
    static const PeriodSummary social = socialSecurity();
    static const PeriodSummary ot = overtime();
    return kind == Kind::SocialSecurity ? social : ot;
}

QVariantMap PeriodSummary::row(const PayRecord &r)
{
    // Rounded to the satang as printed, so the list's total is the sum of
    // the figures on it.
    const double contribution = MoneyFormat::roundedToSatang(r.socialSecurity());
    QVariantMap row = {{"per_no", r.perNo},
                       {"per_name", r.perName},
                       {"mpublic", contribution},
                       {"mSocial", contribution},
                       {"mSumSocial", contribution * 2},
                       {"msum_ot", MoneyFormat::roundedToSatang(r.overtime())}};
    for (int i = 0; i < 6; ++i)
        row.insert(QStringLiteral("ot_%1").arg(i + 1), r.ot[i]);
    return row;
}

QList<QVariantMap> PeriodSummary::rows(const QList<PayRecord> &records)
{
    QList<QVariantMap> out;
    out.reserve(records.size());
    for (const PayRecord &r : records)
        out.append(row(r));
    return out;
}

PageModel PeriodSummary::layout(const QList<PayRecord> &records) const
{
    return PeriodListReport(report).layout(rows(records));
}
