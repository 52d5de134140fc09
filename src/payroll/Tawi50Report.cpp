#include "payroll/Tawi50Report.h"

#include "common/BahtText.h"
#include "common/MoneyFormat.h"
#include "common/ThaiDateText.h"
#include "common/report/ReportNumberFormat.h"
#include "common/report/ReportPainter.h"
#include "data/DbError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "common/report/ReportRow.h"
#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");
constexpr qreal kWidth = 190; // A4 portrait between 10 mm margins
constexpr qreal kLine = 7;
constexpr qreal kYearLeft = 82, kYearWidth = 22, kAmountLeft = 104, kAmountWidth = 36, kTaxLeft = 142, kTaxWidth = 46;

QVariantMap rowValues(const Pnd1Service::Line &l)
{
    return {{"seq", QString::number(l.seq)},
            {"name", l.payee.fullName()},
            {"tax_id", l.payee.taxId},
            {"address", l.payee.address},
            {"amount", l.amount},
            {"tax", l.tax},
            {"tax_words", BahtText(MoneyFormat::twoDecimals(l.tax))},
            {"social", MoneyFormat::money(l.socialSecurity)},
            {"provident", MoneyFormat::money(l.providentFund)}};
}

ReportItem text(const QString &label, qreal left, qreal top, qreal width, qreal size = 14)
{
    return ReportItem::label(label, {left, top, width, kLine}).setFont(kDataFont, size);
}

ReportItem caption(const QString &label, qreal left, qreal top, qreal width, qreal size = 14)
{
    return ReportItem::label(label, {left, top, width, kLine}).setFont(kCaptionFont, size).setBold();
}

ReportItem value(const QString &column, qreal left, qreal top, qreal width, ReportAlign align = ReportAlign::Left)
{
    return ReportItem::field(column, {left, top, width, kLine}).setFont(kDataFont, 14).setAlign(align);
}

ReportItem joined(const QString &format, const QString &column, qreal left, qreal top, qreal width)
{
    return ReportItem::field([format, column](const ReportRow &row) { return format.arg(row.value(column).toString()); },
                             {left, top, width, kLine})
        .setFont(kDataFont, 14);
}

}

Tawi50Report::Tawi50Report(Pnd1Service::Payer payer, int taxYear, QDate issued)
    : m_payer(std::move(payer)), m_taxYear(taxYear), m_issued(issued)
{
}

QString Tawi50Report::title()
{
    return QStringLiteral("หนังสือรับรองการหักภาษี ณ ที่จ่าย");
}

ReportDefinition Tawi50Report::definition() const
{
    ReportDefinition report(ReportPageSetup::a4().setMargins(10, 12, 10, 10));
    report.setDocumentName(title());
    ReportBand &b = report.detail();
    b.setHeight(230);
    b.setNewPageAfter(true);
    b.add(ReportItem::label(title(), {0, 0, kWidth, 10}).setFont(kCaptionFont, 20).setBold().setAlign(ReportAlign::Centre));
    b.add(ReportItem::label(QStringLiteral("ตามมาตรา 50 ทวิ แห่งประมวลรัษฎากร"), {0, 10, kWidth, kLine})
              .setFont(kDataFont, 15).setAlign(ReportAlign::Centre));

    // The payer.
    b.add(ReportItem::box({0, 20, kWidth, 26}));
    b.add(caption(QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย :"), 2, 21, 50));
    b.add(text(QStringLiteral("เลขประจำตัวผู้เสียภาษีอากร %1").arg(m_payer.taxId), 95, 21, 93).setAlign(ReportAlign::Right));
    // A long name or address takes the lines it needs, and its box grows.
    b.add(text(QStringLiteral("ชื่อ %1").arg(m_payer.name), 2, 28, 186).setWordWrap());
    b.add(text(QStringLiteral("ที่อยู่ %1").arg(m_payer.address), 2, 35, 186).setWordWrap());

    // The payee.
    b.add(ReportItem::box({0, 48, kWidth, 26}));
    b.add(caption(QStringLiteral("ผู้ถูกหักภาษี ณ ที่จ่าย :"), 2, 49, 50));
    b.add(joined(QStringLiteral("เลขประจำตัวผู้เสียภาษีอากร %1"), QStringLiteral("tax_id"), 95, 49, 93).setAlign(ReportAlign::Right));
    b.add(joined(QStringLiteral("ชื่อ %1"), QStringLiteral("name"), 2, 56, 130));
    b.add(joined(QStringLiteral("ลำดับที่ %1 ในแบบ ภ.ง.ด.1ก"), QStringLiteral("seq"), 135, 56, 53).setAlign(ReportAlign::Right));
    b.add(joined(QStringLiteral("ที่อยู่ %1"), QStringLiteral("address"), 2, 63, 186).setWordWrap());

    // The income and the tax.
    constexpr qreal tableTop = 78;
    b.add(ReportItem::box({0, tableTop, kWidth, 38}));
    b.add(caption(QStringLiteral("ประเภทเงินได้พึงประเมินที่จ่าย"), 2, tableTop + 1, 80));
    b.add(caption(QStringLiteral("ปีภาษีที่จ่าย"), kYearLeft, tableTop + 1, kYearWidth, 13));
    b.add(caption(QStringLiteral("จำนวนเงินที่จ่าย"), kAmountLeft, tableTop + 1, kAmountWidth, 13)
              .setAlign(ReportAlign::Right));
    b.add(caption(QStringLiteral("ภาษีที่หักและนำส่งไว้"), kTaxLeft, tableTop + 1, kTaxWidth, 13)
              .setAlign(ReportAlign::Right));
    b.add(ReportItem::rule({0, tableTop + 9}, {kWidth, tableTop + 9}));
    b.add(ReportItem::label(QStringLiteral("1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40 (1)"),
                            {2, tableTop + 10, 80, 2 * kLine}).setFont(kDataFont, 14).setWordWrap());
    b.add(text(QString::number(m_taxYear + 543), kYearLeft, tableTop + 10, kYearWidth));
    b.add(value(QStringLiteral("amount"), kAmountLeft, tableTop + 10, kAmountWidth, ReportAlign::Right)
              .setNumberFormat(ReportNumberFormat::amount));
    b.add(value(QStringLiteral("tax"), kTaxLeft, tableTop + 10, kTaxWidth, ReportAlign::Right)
              .setNumberFormat(ReportNumberFormat::amount));
    b.add(ReportItem::rule({0, tableTop + 26}, {kWidth, tableTop + 26}));
    b.add(caption(QStringLiteral("รวมเงินที่จ่ายและภาษีที่หักนำส่ง"), 2, tableTop + 28, 100));
    b.add(value(QStringLiteral("amount"), kAmountLeft, tableTop + 28, kAmountWidth, ReportAlign::Right)
              .setNumberFormat(ReportNumberFormat::amount).setBold());
    b.add(value(QStringLiteral("tax"), kTaxLeft, tableTop + 28, kTaxWidth, ReportAlign::Right)
              .setNumberFormat(ReportNumberFormat::amount).setBold());

    constexpr qreal wordsTop = tableTop + 41;
    b.add(caption(QStringLiteral("รวมเงินภาษีที่หักนำส่ง (ตัวอักษร)"), 0, wordsTop, 72));
    b.add(value(QStringLiteral("tax_words"), 74, wordsTop, kWidth - 74));
    b.add(joined(QStringLiteral("เงินสมทบจ่ายเข้ากองทุนประกันสังคม %1 บาท"), QStringLiteral("social"), 0,
                 wordsTop + 9, kWidth));
    b.add(joined(QStringLiteral("เงินสะสมจ่ายเข้ากองทุนสำรองเลี้ยงชีพ %1 บาท"), QStringLiteral("provident"), 0,
                 wordsTop + 16, kWidth));
    b.add(caption(QStringLiteral("ผู้จ่ายเงิน :"), 0, wordsTop + 25, 25));
    b.add(text(QStringLiteral("(1) หัก ณ ที่จ่าย"), 27, wordsTop + 25, 60));

    constexpr qreal signTop = wordsTop + 40;
    b.add(text(QStringLiteral("ขอรับรองว่าข้อความและตัวเลขดังกล่าวข้างต้นถูกต้องตรงกับความจริงทุกประการ"), 0, signTop,
               kWidth).setAlign(ReportAlign::Centre));
    b.add(text(QStringLiteral("ลงชื่อ ........................................................ ผู้จ่ายเงิน"),
               70, signTop + 14, 120).setAlign(ReportAlign::Centre));
    b.add(text(QStringLiteral("วันที่ออกหนังสือรับรอง %1").arg(ThaiDateText(m_issued)), 70, signTop + 22, 120)
              .setAlign(ReportAlign::Centre));
    return report;
}

PageModel Tawi50Report::layout(const QList<Pnd1Service::Line> &lines) const
{
    VariantMapRows rows;
    for (const auto &l : lines)
        rows.append(rowValues(l));
    return definition().layout(rows);
}

QString Tawi50Report::fileName(int taxYear, const QString &perNo)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    QString safe = perNo;
    safe.replace(unsafe, QStringLiteral("_"));
    return QStringLiteral("50tawi_%1_%2.pdf").arg(taxYear + 543).arg(safe);
}

QStringList Tawi50Report::saveEach(const QList<Pnd1Service::Line> &lines, const QString &folder) const
{
    QStringList files;
    for (const Pnd1Service::Line &line : lines) {
        const QString target = QDir(folder).filePath(fileName(m_taxYear, line.payee.perNo));
        const WholeFile::Outcome outcome = ReportPainter(layout({line})).writePdf(target);
        if (outcome.kind == WholeFile::Outcome::Kind::Refused)
            throw InputError(outcome.message);
        if (!outcome.written())
            throw InputError(QStringLiteral("ไม่สามารถเขียนแฟ้ม %1").arg(QDir::toNativeSeparators(target)));
        files << target;
    }
    return files;
}
