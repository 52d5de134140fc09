#include "payroll/Pnd1Report.h"

#include "common/ThaiDateText.h"
#include "common/report/ReportColumn.h"
#include "common/report/ReportNumberFormat.h"
#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");
constexpr qreal kWidth = 277; // A4 landscape between 10 mm margins
constexpr qreal kLine = 7;

// Widths hold the bold captions and "99,999,999.99" in the Thai fonts.
const ReportColumn kMonthColumns[] = {
    {"ลำดับ", "seq", 0, 12, ReportAlign::Right},
    {"เลขประจำตัวผู้เสียภาษี", "tax_id", 15, 49, ReportAlign::Left},
    {"คำนำหน้า", "title", 66, 19, ReportAlign::Left},
    {"ชื่อ", "first_name", 87, 36, ReportAlign::Left},
    {"ชื่อสกุล", "last_name", 125, 38, ReportAlign::Left},
    {"วันที่จ่าย", "paid", 165, 22, ReportAlign::Left},
    {"จำนวนเงินที่จ่าย", "amount", 189, 32, ReportAlign::Right},
    {"ภาษีที่หัก", "tax", 223, 30, ReportAlign::Right},
    {"เงื่อนไข", "condition", 255, 22, ReportAlign::Centre},
};
const ReportColumn kYearColumns[] = {
    {"ลำดับ", "seq", 0, 12, ReportAlign::Right},
    {"เลขประจำตัวผู้เสียภาษี", "tax_id", 15, 49, ReportAlign::Left},
    {"ชื่อผู้มีเงินได้", "name", 66, 48, ReportAlign::Left},
    {"ที่อยู่ผู้มีเงินได้", "address", 116, 80, ReportAlign::Left},
    {"เงินได้ทั้งปี", "amount", 198, 30, ReportAlign::Right},
    {"ภาษีที่หักทั้งปี", "tax", 230, 28, ReportAlign::Right},
    {"เงื่อนไข", "condition", 260, 17, ReportAlign::Centre},
};

QList<ReportColumn> columnsOf(Pnd1Report::Kind kind)
{
    if (kind == Pnd1Report::Kind::Month)
        return {std::begin(kMonthColumns), std::end(kMonthColumns)};
    return {std::begin(kYearColumns), std::end(kYearColumns)};
}

QVariantMap rowValues(const Pnd1Service::Line &l)
{
    return {{"seq", QString::number(l.seq)},      {"tax_id", l.payee.taxId},
            {"title", l.payee.title},             {"first_name", l.payee.firstName},
            {"last_name", l.payee.lastName},      {"name", l.payee.fullName()},
            {"address", l.payee.address},         {"paid", ThaiDateText(l.paid)},
            {"amount", l.amount},                 {"tax", l.tax},
            {"condition", QStringLiteral("1")}};
}

}

Pnd1Report::Pnd1Report(Kind kind, Pnd1Service::Payer payer, QString when)
    : m_kind(kind), m_payer(std::move(payer)), m_when(std::move(when))
{
}

QString Pnd1Report::title(Kind kind)
{
    return kind == Kind::Month ? QStringLiteral("ใบแนบ ภ.ง.ด.1 รายการภาษีเงินได้หัก ณ ที่จ่าย")
                               : QStringLiteral("ใบแนบ ภ.ง.ด.1ก รายการเงินได้และภาษีหัก ณ ที่จ่ายประจำปี");
}

ReportDefinition Pnd1Report::definition() const
{
    ReportDefinition report(ReportPageSetup::a4(QPageLayout::Landscape).setMargins(10, 10, 10, 10));
    report.setDocumentName(title(m_kind));
    addPageHeader(report);
    addDetail(report);
    addSummary(report);
    ReportBand &footer = report.pageFooter();
    footer.setHeight(9);
    footer.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    footer.add(ReportItem::pageNumber(QStringLiteral("หน้า %1/%2"), {kWidth - 40, 2, 40, kLine})
                   .setFont(kDataFont, 14).setAlign(ReportAlign::Right));
    return report;
}

PageModel Pnd1Report::layout(const QList<Pnd1Service::Line> &lines) const
{
    VariantMapRows rows;
    for (const auto &l : lines)
        rows.append(rowValues(l));
    return definition().layout(rows);
}

void Pnd1Report::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(33);
    band.add(ReportItem::label(title(m_kind), {0, 0, kWidth, 9}).setFont(kCaptionFont, 18).setBold()
                 .setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(m_when, {0, 9, kWidth, kLine}).setFont(kDataFont, 15).setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย : %1").arg(m_payer.name),
                               {0, 17, 170, kLine}).setFont(kDataFont, 14));
    band.add(ReportItem::label(QStringLiteral("เลขประจำตัวผู้เสียภาษีอากร : %1").arg(m_payer.taxId),
                               {172, 17, kWidth - 172, kLine}).setFont(kDataFont, 14).setAlign(ReportAlign::Right));
    for (const ReportColumn &c : columnsOf(m_kind))
        band.add(ReportItem::label(c.caption, {c.left, 25, c.width, kLine})
                     .setFont(kCaptionFont, 14).setBold().setAlign(c.align));
    band.add(ReportItem::rule({0, 32.5}, {kWidth, 32.5}));
}

void Pnd1Report::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    // An address takes up to two lines of its column.
    const qreal height = m_kind == Kind::Year ? 2 * kLine + 2 : kLine;
    band.setHeight(height);
    for (const ReportColumn &c : columnsOf(m_kind)) {
        const QString column = c.column;
        const bool wraps = column == QLatin1String("address");
        ReportItem item = ReportItem::field(column, {c.left, 0, c.width, wraps ? height : kLine})
                              .setFont(kDataFont, 14).setAlign(c.align).setWordWrap(wraps);
        if (column == QLatin1String("amount") || column == QLatin1String("tax"))
            item.setNumberFormat(ReportNumberFormat::amount);
        band.add(item);
    }
}

void Pnd1Report::addSummary(ReportDefinition &report) const
{
    ReportBand &band = report.summary();
    band.setHeight(10);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    const QList<ReportColumn> columns = columnsOf(m_kind);
    const ReportColumn &amount = columns[columns.size() - 3];
    const ReportColumn &tax = columns[columns.size() - 2];
    band.add(ReportItem::label(QStringLiteral("รวม"), {amount.left - 40, 2, 38, kLine}).setFont(kCaptionFont, 14)
                 .setBold().setAlign(ReportAlign::Right));
    band.add(ReportItem::sum(QStringLiteral("amount"), {amount.left, 2, amount.width, kLine}).setFont(kDataFont, 14)
                 .setBold().setAlign(ReportAlign::Right));
    band.add(ReportItem::sum(QStringLiteral("tax"), {tax.left, 2, tax.width, kLine}).setFont(kDataFont, 14)
                 .setBold().setAlign(ReportAlign::Right));
}
