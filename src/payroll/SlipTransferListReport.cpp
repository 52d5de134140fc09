#include "payroll/SlipTransferListReport.h"

#include "common/TypedDate.h"
#include "common/report/NumberedAmountList.h"
#include "common/report/ReportDefinition.h"
#include "common/report/ReportRow.h"
#include "common/report/ReportRowSource.h"

namespace SlipTransferListReport {
namespace {

const QString kFont = QStringLiteral("CordiaUPC");
const QString kAmountFormat = QStringLiteral("##,###,##0.00");
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 6.5;

const NumberedAmountList &columns()
{
    static const NumberedAmountList list({{QStringLiteral("ที่"), {}, 0, 9},
                                          {QStringLiteral("รหัสพนักงาน"), QStringLiteral("per_no"), 9, 24},
                                          {QStringLiteral("ชื่อพนักงาน"), QStringLiteral("per_name"), 34, 52},
                                          {QStringLiteral("เลขที่ตำแหน่ง"), QStringLiteral("posi_no"), 87, 24},
                                          {QStringLiteral("ชื่อตำแหน่ง"), QStringLiteral("posi_name"), 112, 58},
                                          {QStringLiteral("จำนวนเงิน"), QStringLiteral("grandtotal"), 171, kWidth - 171}},
                                         kFont, kAmountFormat, kLine);
    return list;
}

class Rows : public ReportRowSource
{
public:
    explicit Rows(const TransferList &lines) : m_lines(lines) {}
    int rowCount() const override { return int(m_lines.size()); }
    QVariant value(int row, const QString &column) const override
    {
        if (row < 0 || row >= m_lines.size())
            return {};
        const TransferLine &l = m_lines[row];
        if (column == QLatin1String("per_no"))
            return l.perNo;
        if (column == QLatin1String("per_name"))
            return l.perName;
        if (column == QLatin1String("posi_no"))
            return l.posiNo;
        if (column == QLatin1String("posi_name"))
            return l.posiName;
        if (column == QLatin1String("grandtotal"))
            return l.amount;
        return {};
    }

private:
    const TransferList &m_lines;
};

}

QString title()
{
    return QStringLiteral("รายงานการโอนเงินเข้าบัญชีธนาคาร");
}

QStringList captions()
{
    return columns().captions();
}

PageModel layout(const TransferList &lines, const QDate &lastDay)
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 10, 10, 10));
    report.setDocumentName(title());
    ReportBand &header = report.pageHeader();
    header.setHeight(26);
    header.add(ReportItem::label(title(), {0, 0, kWidth, 9}).setFont(kFont, 18).setBold().setAlign(ReportAlign::Centre));
    header.add(ReportItem::label(QStringLiteral("วันสิ้นสุดงวด ") + TypedDate::text(lastDay), {0, 9, kWidth, kLine})
                   .setFont(kFont, 12).setAlign(ReportAlign::Centre));
    header.add(ReportItem::rule({0, 17}, {kWidth, 17}));
    columns().addCaptions(header, 18);
    header.add(ReportItem::rule({0, 25}, {kWidth, 25}));

    columns().fillDetail(report.detail());

    ReportBand &summary = report.summary();
    summary.setHeight(16);
    summary.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    summary.add(ReportItem::label(QStringLiteral("รวมเป็นเงินทั้งสิ้น"), {99, 2, 60, kLine}).setFont(kFont, 12).setBold());
    columns().addSum(summary, 2);
    summary.add(ReportItem::label(QStringLiteral("จำนวน"), {99, 8.5, 20, kLine}).setFont(kFont, 12));
    summary.add(ReportItem::label(QString::number(lines.size()), {120, 8.5, 20, kLine}).setFont(kFont, 12)
                    .setAlign(ReportAlign::Right));
    summary.add(ReportItem::label(QStringLiteral("รายการ"), {142, 8.5, 20, kLine}).setFont(kFont, 12));

    columns().fillPageFooter(report.pageFooter(), kWidth);
    return report.layout(Rows(lines));
}

}
