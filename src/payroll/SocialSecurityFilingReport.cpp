#include "payroll/SocialSecurityFilingReport.h"

#include "common/MoneyFormat.h"
#include "common/report/ReportColumn.h"
#include "common/report/ReportNumberFormat.h"
#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");

// A4 is 210 mm wide; 190 mm between the 10 mm margins. The widths hold the
// bold captions in the installed Thai fonts and names of about 15 letters.
constexpr qreal kWidth = 190;
constexpr qreal kLine = 7;

const ReportColumn kColumns[] = {
    {"ที่", "", 0, 7, ReportAlign::Right},
    {"เลขประจำตัวประชาชน", "national_id", 9, 48, ReportAlign::Left},
    {"คำนำหน้า", "title", 59, 20, ReportAlign::Left},
    {"ชื่อ", "first_name", 81, 31, ReportAlign::Left},
    {"ชื่อสกุล", "surname", 114, 31, ReportAlign::Left},
    {"ค่าจ้าง", "wage", 147, 22, ReportAlign::Right},
    {"เงินสมทบ", "contribution", 172, 18, ReportAlign::Right},
};

const char *const kMonths[] = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน",
                               "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"};

}

SocialSecurityFilingReport::SocialSecurityFilingReport(SocialSecurityFiling filing) : m_filing(std::move(filing)) {}

QString SocialSecurityFilingReport::title()
{
    return QStringLiteral("แบบรายการแสดงการส่งเงินสมทบ (สปส.1-10)");
}

QString SocialSecurityFilingReport::wageMonth(const QDate &periodEnd)
{
    if (!periodEnd.isValid())
        return {};
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(kMonths[periodEnd.month() - 1])).arg(periodEnd.year() + 543);
}

ReportDefinition SocialSecurityFilingReport::definition() const
{
    ReportDefinition report(ReportPageSetup::a4().setMargins(10, 10, 10, 10));
    report.setDocumentName(title());
    addPageHeader(report);
    addDetail(report);
    addSummary(report);
    addPageFooter(report);
    return report;
}

PageModel SocialSecurityFilingReport::layout() const
{
    VariantMapRows rows;
    for (const SsoInsured &i : m_filing.insured)
        rows.append({{QStringLiteral("national_id"), i.nationalId},
                     {QStringLiteral("title"), i.title},
                     {QStringLiteral("first_name"), i.firstName},
                     {QStringLiteral("surname"), i.surname},
                     {QStringLiteral("wage"), i.wage},
                     {QStringLiteral("contribution"), i.contribution}});
    return definition().layout(rows);
}

void SocialSecurityFilingReport::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(44);
    band.add(ReportItem::label(title(), {0, 0, kWidth, 9}).setFont(kCaptionFont, 18).setBold().setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(m_filing.companyName, {0, 10, kWidth, kLine}).setFont(kDataFont, 15).setAlign(ReportAlign::Centre));
    const QString account = m_filing.account.isEmpty() ? QStringLiteral("-") : m_filing.account;
    const QString branch = m_filing.branch.isEmpty() ? QStringLiteral("-") : m_filing.branch;
    band.add(ReportItem::label(QStringLiteral("เลขที่บัญชีนายจ้าง %1   ลำดับที่สาขา %2").arg(account, branch),
                               {0, 18, kWidth, kLine})
                 .setFont(kDataFont, 14));
    band.add(ReportItem::label(QStringLiteral("งวดค่าจ้างเดือน %1   อัตราเงินสมทบร้อยละ %2")
                                   .arg(wageMonth(m_filing.periodEnd), MoneyFormat::twoDecimals(m_filing.percentage)),
                               {0, 25, kWidth, kLine})
                 .setFont(kDataFont, 14));
    for (const ReportColumn &c : kColumns)
        band.add(ReportItem::label(c.caption, {c.left, 34, c.width, kLine})
                     .setFont(kCaptionFont, 13).setBold().setAlign(c.align));
    band.add(ReportItem::rule({0, 33}, {kWidth, 33}));
    band.add(ReportItem::rule({0, 42}, {kWidth, 42}));
}

void SocialSecurityFilingReport::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    band.setHeight(kLine);
    for (const ReportColumn &c : kColumns) {
        const QRectF rect{c.left, 0, c.width, kLine};
        if (c.column.isEmpty()) {
            band.add(ReportItem::runningNumber(rect).setFont(kDataFont, 14).setAlign(c.align));
            continue;
        }
        ReportItem item = ReportItem::field(c.column, rect).setFont(kDataFont, 14).setAlign(c.align);
        if (c.align == ReportAlign::Right)
            item.setNumberFormat(ReportNumberFormat::amount);
        band.add(item);
    }
}

void SocialSecurityFilingReport::addSummary(ReportDefinition &report) const
{
    ReportBand &band = report.summary();
    band.setHeight(5 * kLine + 3);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    const SocialSecurityFiling &f = m_filing;
    const struct
    {
        QString caption;
        double amount;
    } lines[] = {
        {QStringLiteral("รวมค่าจ้าง"), f.totalWages()},
        {QStringLiteral("เงินสมทบผู้ประกันตน"), f.employeeShare()},
        {QStringLiteral("เงินสมทบนายจ้าง"), f.employerShare()},
        {QStringLiteral("รวมเงินสมทบ"), f.totalContributions()},
    };
    qreal top = 2;
    for (const auto &line : lines) {
        band.add(ReportItem::label(line.caption, {92, top, 56, kLine}).setFont(kCaptionFont, 14).setBold());
        band.add(ReportItem::label(MoneyFormat::money(line.amount), {150, top, 40, kLine})
                     .setFont(kDataFont, 14).setAlign(ReportAlign::Right));
        top += kLine;
    }
    band.add(ReportItem::label(QStringLiteral("จำนวนผู้ประกันตน %1 คน").arg(f.insured.size()), {0, 2, 90, kLine})
                 .setFont(kCaptionFont, 14).setBold());
}

void SocialSecurityFilingReport::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(10);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    band.add(ReportItem::pageNumber(QStringLiteral("หน้า %1/%2"), {0, 2.5, 60, kLine}).setFont(kDataFont, 14));
}
