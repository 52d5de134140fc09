#include "payroll/PeriodListReport.h"

#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");
constexpr qreal kWidth = 195.9; // Letter, 215.9 mm, between the 10 mm margins
constexpr qreal kLine = 6;
constexpr qreal kGap = 1.5;

}

ReportDefinition PeriodListReport::definition() const
{
    ReportDefinition report(ReportPageSetup::letter().setMargins(10, 10, 10, 10));
    report.setDocumentName(m_layout.title);

    ReportBand &header = report.pageHeader();
    header.setHeight(20);
    header.add(ReportItem::label(m_layout.title, {0, 0, kWidth, 9}).setFont(kCaptionFont, 16).setBold()
                   .setAlign(ReportAlign::Centre));
    header.add(ReportItem::rule({0, 12}, {kWidth, 12}));
    ReportBand &detail = report.detail();
    detail.setHeight(kLine);
    qreal left = 0;
    qreal summedLeft = kWidth - 30, summedWidth = 30;
    for (const Column &c : m_layout.columns) {
        const QRectF caption(left, 13, c.width - kGap, kLine);
        const QRectF cell(left, 0, c.width - kGap, kLine);
        const ReportAlign align = c.amount || c.key == QLatin1String("#") ? ReportAlign::Right : ReportAlign::Left;
        header.add(ReportItem::label(c.caption, caption).setFont(kCaptionFont, 10).setBold().setAlign(align));
        ReportItem item = c.key == QLatin1String("#") ? ReportItem::runningNumber(cell) : ReportItem::field(c.key, cell);
        item.setFont(kDataFont, 11).setAlign(align);
        if (c.amount)
            item.setNumberFormat(amountFormat());
        detail.add(item);
        if (c.key == m_layout.summedKey) {
            summedLeft = left;
            summedWidth = c.width - kGap;
        }
        left += c.width;
    }
    header.add(ReportItem::rule({0, 19.5}, {kWidth, 19.5}));

    ReportBand &summary = report.summary();
    summary.setHeight(16);
    summary.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    // The total may be wider than the column's figures: it runs to the left.
    summary.add(ReportItem::label(QStringLiteral("รวมเป็นเงินทั้งสิ้น"), {summedLeft - 60, 2, 40, kLine})
                    .setFont(kDataFont, 12).setBold().setAlign(ReportAlign::Right));
    summary.add(ReportItem::sum(m_layout.summedKey, {summedLeft - 20, 2, summedWidth + 20, kLine})
                    .setFont(kDataFont, 12).setBold().setAlign(ReportAlign::Right).setNumberFormat(amountFormat()));
    summary.add(ReportItem::label(QStringLiteral("จำนวน"), {summedLeft - 60, 8.5, 40, kLine}).setFont(kDataFont, 12)
                    .setAlign(ReportAlign::Right));
    summary.add(ReportItem::runningNumber({summedLeft - 20, 8.5, 16, kLine}).setFont(kDataFont, 12)
                    .setAlign(ReportAlign::Right));
    summary.add(ReportItem::label(QStringLiteral("รายการ"), {summedLeft - 2, 8.5, 20, kLine})
                    .setFont(kDataFont, 12));

    ReportBand &footer = report.pageFooter();
    footer.setHeight(9);
    footer.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    footer.add(ReportItem::label(QStringLiteral("หน้า"), {kWidth - 30, 2, 15, kLine}).setFont(kDataFont, 11)
                   .setAlign(ReportAlign::Right));
    footer.add(ReportItem::pageNumber(QStringLiteral("%1"), {kWidth - 14, 2, 14, kLine}).setFont(kDataFont, 11)
                   .setAlign(ReportAlign::Right));
    return report;
}

PageModel PeriodListReport::layout(const QList<QVariantMap> &rows) const
{
    return definition().layout(VariantMapRows(rows));
}
