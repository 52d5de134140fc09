#include "payroll/DeductionRemittanceReport.h"

#include "common/report/NumberedAmountList.h"
#include "common/report/ReportDefinition.h"
#include "common/report/ReportRow.h"
#include "common/report/VariantMapRows.h"

namespace DeductionRemittanceReport {
namespace {

const QString kFont = QStringLiteral("CordiaUPC");
const QString kAmountFormat = QStringLiteral("###,###,##0.00");
constexpr qreal kWidth = 190;
constexpr qreal kLine = 6.5;

using Rows = QList<DeductionPlanService::Remittance>;

const NumberedAmountList &columns()
{
    static const NumberedAmountList list({{QStringLiteral("ที่"), {}, 0, 10},
                                          {QStringLiteral("รหัสพนักงาน"), QStringLiteral("per_no"), 10, 28},
                                          {QStringLiteral("ชื่อพนักงาน"), QStringLiteral("per_name"), 39, 70},
                                          {QStringLiteral("เลขที่อ้างอิง"), QStringLiteral("plan_ref"), 110, 45},
                                          {QStringLiteral("จำนวนเงิน"), QStringLiteral("amount"), 156, kWidth - 156}},
                                         kFont, kAmountFormat, kLine);
    return list;
}

// The lines as report rows, read by the columns' names.
VariantMapRows reportRows(const Rows &rows)
{
    VariantMapRows out;
    for (const DeductionPlanService::Remittance &r : rows)
        out.append({{QStringLiteral("per_no"), r.perNo},
                    {QStringLiteral("per_name"), r.perName},
                    {QStringLiteral("plan_ref"), r.reference},
                    {QStringLiteral("amount"), r.amount}});
    return out;
}

ReportItem text(const QString &s, const QRectF &rect, qreal size = 12)
{
    return columns().text(s, rect, size);
}

// One list: the header with the company, the title, the period and the
// order it is for (none for the student-loan list).
PageModel list(const QString &companyName, const QString &period, PlanKind kind, const QString &order,
               const Rows &rows)
{
    ReportDefinition report(ReportPageSetup::a4().setMargins(10, 10, 10, 10));
    report.setDocumentName(title(kind));
    ReportBand &header = report.pageHeader();
    header.setHeight(order.isEmpty() ? 34 : 40.5);
    header.add(text(companyName, {0, 0, kWidth, 8}, 15).setBold().setAlign(ReportAlign::Centre));
    header.add(text(title(kind), {0, 8, kWidth, 8}, 15).setBold().setAlign(ReportAlign::Centre));
    header.add(text(period, {0, 16, kWidth, kLine}).setAlign(ReportAlign::Centre));
    qreal y = 24;
    if (!order.isEmpty()) {
        header.add(text(QStringLiteral("คำสั่งเลขที่ ") + order, {0, y, kWidth, kLine}).setBold());
        y += kLine;
    }
    header.add(ReportItem::rule({0, y}, {kWidth, y}));
    columns().addCaptions(header, y + 1);
    header.add(ReportItem::rule({0, y + 8.5}, {kWidth, y + 8.5}));

    columns().fillDetail(report.detail());

    ReportBand &summary = report.summary();
    summary.setHeight(10);
    summary.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    summary.add(text(QStringLiteral("รวมเงินนำส่ง %1 รายการ").arg(rows.size()), {39, 2, 110, kLine}).setBold());
    columns().addSum(summary, 2);

    columns().fillPageFooter(report.pageFooter(), kWidth);
    return report.layout(reportRows(rows));
}

}

QString title(PlanKind kind)
{
    return kind == PlanKind::StudentLoan ? QStringLiteral("รายการนำส่งเงินกู้ยืมเพื่อการศึกษา (กยศ.)")
           : kind == PlanKind::Garnishment ? QStringLiteral("รายการนำส่งเงินอายัดตามคำสั่งศาล")
                                           : QStringLiteral("รายการเงินหัก : ") + PlanKinds::name(kind);
}

PageModel layout(const QString &companyName, const QString &period, PlanKind kind, const Rows &rows)
{
    if (kind != PlanKind::Garnishment || rows.isEmpty())
        return list(companyName, period, kind, {}, rows);
    // The rows come by reference: one list per order.
    QList<Rows> orders;
    for (const auto &r : rows) {
        if (orders.isEmpty() || orders.last().first().reference != r.reference)
            orders.append(Rows{});
        orders.last().append(r);
    }
    PageModel model = list(companyName, period, kind, orders.first().first().reference, orders.first());
    for (qsizetype i = 1; i < orders.size(); ++i) {
        const PageModel next = list(companyName, period, kind, orders[i].first().reference, orders[i]);
        for (const ReportPage &page : next.pages())
            model.appendPage() = page;
    }
    return model;
}

}
