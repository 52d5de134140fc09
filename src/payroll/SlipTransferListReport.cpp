#include "payroll/SlipTransferListReport.h"

#include "common/TypedDate.h"
#include "common/report/ReportDefinition.h"
#include "common/report/ReportRow.h"
#include "common/report/ReportRowSource.h"

namespace SlipTransferListReport {
namespace {

const QString kFont = QStringLiteral("CordiaUPC");
const QString kAmountFormat = QStringLiteral("##,###,##0.00");
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 6.5;

struct ColumnDef
{
    const char *caption;
    const char *column;
    qreal left, width;
};
const ColumnDef kColumns[] = {
    {"ที่", "", 0, 9},
    {"รหัสพนักงาน", "per_no", 9, 24},
    {"ชื่อพนักงาน", "per_name", 34, 52},
    {"เลขที่ตำแหน่ง", "posi_no", 87, 24},
    {"ชื่อตำแหน่ง", "posi_name", 112, 58},
    {"จำนวนเงิน", "grandtotal", 171, kWidth - 171},
};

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

QRectF cell(const ColumnDef &c, qreal top)
{
    return {c.left, top, c.width, kLine};
}

}

QString title()
{
    return QStringLiteral("รายงานการโอนเงินเข้าบัญชีธนาคาร");
}

QStringList captions()
{
    QStringList out;
    for (const ColumnDef &c : kColumns)
        out << QString::fromUtf8(c.caption);
    return out;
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
    for (const ColumnDef &c : kColumns)
        header.add(ReportItem::label(QString::fromUtf8(c.caption), cell(c, 18)).setFont(kFont, 12).setBold()
                       .setAlign(&c == &kColumns[std::size(kColumns) - 1] ? ReportAlign::Right : ReportAlign::Left));
    header.add(ReportItem::rule({0, 25}, {kWidth, 25}));

    ReportBand &detail = report.detail();
    detail.setHeight(kLine);
    detail.add(ReportItem::runningNumber(cell(kColumns[0], 0)).setFont(kFont, 12));
    for (const ColumnDef &c : kColumns) {
        if (!*c.column)
            continue;
        ReportItem item = ReportItem::field(QString::fromLatin1(c.column), cell(c, 0)).setFont(kFont, 12);
        if (&c == &kColumns[std::size(kColumns) - 1])
            item.setAlign(ReportAlign::Right).setNumberFormat(kAmountFormat);
        detail.add(item);
    }

    ReportBand &summary = report.summary();
    summary.setHeight(16);
    summary.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    summary.add(ReportItem::label(QStringLiteral("รวมเป็นเงินทั้งสิ้น"), {99, 2, 60, kLine}).setFont(kFont, 12).setBold());
    summary.add(ReportItem::sum(QStringLiteral("grandtotal"), cell(kColumns[5], 2)).setFont(kFont, 12).setBold()
                    .setAlign(ReportAlign::Right).setNumberFormat(kAmountFormat));
    summary.add(ReportItem::label(QStringLiteral("จำนวน"), {99, 8.5, 20, kLine}).setFont(kFont, 12));
    summary.add(ReportItem::label(QString::number(lines.size()), {120, 8.5, 20, kLine}).setFont(kFont, 12)
                    .setAlign(ReportAlign::Right));
    summary.add(ReportItem::label(QStringLiteral("รายการ"), {142, 8.5, 20, kLine}).setFont(kFont, 12));

    ReportBand &footer = report.pageFooter();
    footer.setHeight(8);
    footer.add(ReportItem::label(QStringLiteral("หน้า"), {kWidth - 30, 1, 15, kLine}).setFont(kFont, 12)
                   .setAlign(ReportAlign::Right));
    footer.add(ReportItem::pageNumber(QStringLiteral("%1"), {kWidth - 14, 1, 14, kLine}).setFont(kFont, 12)
                   .setAlign(ReportAlign::Right));
    return report.layout(Rows(lines));
}

}
