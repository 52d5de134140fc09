#include "payroll/PaymentVoucherReport.h"

#include "common/BahtText.h"
#include "common/MoneyFormat.h"
#include "common/report/ReportDefinition.h"
#include "common/report/ReportNumberFormat.h"
#include "common/report/VariantMapRows.h"

namespace PaymentVoucherReport {
namespace {

const QString kFont = QStringLiteral("CordiaUPC");
constexpr qreal kWidth = 195.9;
constexpr qreal kLine = 7;

void appendPart(QString &line, const QString &separator, const QString &part)
{
    if (!part.trimmed().isEmpty())
        line += separator + part.trimmed();
}

}

QString title()
{
    return QStringLiteral("ใบสำคัญจ่ายเงิน / ค่าตอบแทน");
}

QString addressLine(const SlipCompany &c)
{
    QString line = c.address1.trimmed() + QStringLiteral("  ") + c.address2.trimmed();
    appendPart(line, QStringLiteral("  "), c.address4);
    appendPart(line, QStringLiteral("  "), c.zip);
    return line;
}

QString contactLine(const SlipCompany &c)
{
    QString line;
    appendPart(line, QStringLiteral("  โทร. "), c.tel);
    appendPart(line, QStringLiteral("  แฟกซ์ "), c.fax);
    return line;
}

QString amountInWords(double amount)
{
    return QLatin1Char('<') + BahtText(MoneyFormat::twoDecimals(amount)) + QLatin1Char('>');
}

PageModel layout(const TransferLine &line, const SlipCompany &company, const QImage &logo)
{
    ReportDefinition report(ReportPageSetup::halfLetterWide().setMargins(10, 8, 10, 5));
    report.setDocumentName(title());
    ReportBand &band = report.pageHeader();
    const auto text = [&band](const QString &value, const QRectF &rect, qreal size = 13) -> ReportItem & {
        return band.add(ReportItem::label(value, rect).setFont(kFont, size));
    };
    if (!logo.isNull())
        band.add(ReportItem::picture(logo, {0, 0, 26, 26}));
    text(title(), {0, 0, kWidth, 9}, 18).setBold().setAlign(ReportAlign::Centre);
    text(company.name, {30, 10, kWidth - 30, kLine}, 15).setBold();
    text(addressLine(company), {30, 16.5, kWidth - 30, 6}, 12);
    text(contactLine(company), {30, 21.5, kWidth - 30, 6}, 12);
    band.add(ReportItem::rule({0, 28.5}, {kWidth, 28.5}));
    const struct
    {
        const char *caption;
        QString value;
    } fields[] = {{"รหัสพนักงาน", line.perNo}, {"ชื่อพนักงาน", line.perName}, {"เลขที่ตำแหน่ง", line.posiNo},
                  {"ชื่อตำแหน่ง", line.posiName}};
    qreal y = 31;
    for (const auto &f : fields) {
        text(QString::fromUtf8(f.caption), {0, y, 32, kLine}).setBold();
        text(f.value, {34, y, kWidth - 34, kLine});
        y += kLine;
    }
    y += 2;
    text(QStringLiteral("รวมเงินสุทธิ"), {0, y, 32, kLine}, 14).setBold();
    text(ReportNumberFormat::format(line.amount, QStringLiteral("##,###,##0.00")), {34, y, 45, kLine}, 14)
        .setBold().setAlign(ReportAlign::Right);
    text(amountInWords(line.amount), {84, y, kWidth - 84, kLine}, 14);
    band.add(ReportItem::rule({0, y + kLine + 1}, {kWidth, y + kLine + 1}));
    const qreal sign = y + kLine + 22;
    for (const auto &[caption, left] : {std::pair{"เจ้าหน้าที่", 15.0}, std::pair{"ผู้รับเงิน", 115.0}}) {
        band.add(ReportItem::rule({left, sign}, {left + 65, sign}).setPenStyle(Qt::DotLine));
        text(QString::fromUtf8(caption), {left, sign + 1, 65, 6}, 13).setAlign(ReportAlign::Centre);
    }
    band.setHeight(sign + 8);
    return report.layout(VariantMapRows());
}

}
