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
#include <cmath>
#include "common/report/ReportRow.h"
#include "common/report/VariantMapRows.h"

namespace {

const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");
constexpr qreal kWidth = 190; // A4 portrait between 10 mm margins
constexpr qreal kLine = 7;
// The columns of the table of income kinds.
constexpr qreal kDateLeft = 104, kDateWidth = 24, kAmountLeft = 130, kAmountWidth = 28, kTaxLeft = 160,
                kTaxWidth = 29;

// The two copies the form prescribes, each printed as a page of its own.
const char *const kCopies[] = {
    "ฉบับที่ 1 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย ใช้แนบพร้อมกับแบบแสดงรายการภาษี)",
    "ฉบับที่ 2 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย เก็บไว้เป็นหลักฐาน)",
};

// The return forms the certificate names; this program files ภ.ง.ด.1ก.
const char *const kForms[] = {"(1) ภ.ง.ด.1ก", "(2) ภ.ง.ด.1ก พิเศษ", "(3) ภ.ง.ด.2", "(4) ภ.ง.ด.3",
                              "(5) ภ.ง.ด.2ก", "(6) ภ.ง.ด.3ก", "(7) ภ.ง.ด.53"};

// The kinds of income of the form; only the first, 40(1), is filled.
const char *const kIncomeKinds[] = {
    "1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40 (1)",
    "2. ค่าธรรมเนียม ค่านายหน้า ฯลฯ ตามมาตรา 40 (2)",
    "3. ค่าแห่งลิขสิทธิ์ ฯลฯ ตามมาตรา 40 (3)",
    "4. (ก) ดอกเบี้ย ฯลฯ ตามมาตรา 40 (4) (ก)",
    "    (ข) เงินปันผล เงินส่วนแบ่งกำไร ฯลฯ ตามมาตรา 40 (4) (ข)",
    "5. การจ่ายเงินได้ที่ต้องหักภาษี ณ ที่จ่าย ตามคำสั่งกรมสรรพากร (มาตรา 3 เตรส)",
    "6. อื่น ๆ (ระบุ) ....................................",
};

// The ways the tax was borne; this program withholds it, way (1).
const char *const kWays[] = {"(1) หัก ณ ที่จ่าย", "(2) ออกให้ตลอดไป", "(3) ออกให้ครั้งเดียว", "(4) อื่น ๆ (ระบุ) ........"};

constexpr int kOtherRow = 6;

bool leaves(const Pnd1Service::Line &l)
{
    return std::abs(l.leavingAmount) >= 0.005 || std::abs(l.leavingTax) >= 0.005;
}

QVariantMap rowValues(const Pnd1Service::Line &l, int copy)
{
    return {{"copy", QString::fromUtf8(kCopies[copy])},
            {"book", l.book > 0 ? QString::number(l.book) : QString()},
            {"number", l.number > 0 ? QString::number(l.number) : QString()},
            {"seq", QString::number(l.seq)},
            {"name", l.payee.fullName()},
            {"tax_id", l.payee.taxId},
            {"address", l.payee.address},
            {"amount", l.amount},
            {"tax", l.tax},
            // A final pay: income paid once on leaving employment, on the
            // row of other income, beside the salary; the row stays as the
            // form prints it otherwise.
            {"other_kind", leaves(l) ? QStringLiteral("6. อื่น ๆ (ระบุ) เงินได้ที่จ่ายครั้งเดียวเพราะเหตุออกจากงาน")
                                     : QString::fromUtf8(kIncomeKinds[kOtherRow])},
            {"leaving_amount", leaves(l) ? MoneyFormat::money(l.leavingAmount) : QString()},
            {"leaving_tax", leaves(l) ? MoneyFormat::money(l.leavingTax) : QString()},
            {"total_amount", l.amount + l.leavingAmount},
            {"total_tax", l.tax + l.leavingTax},
            {"tax_words", BahtText(MoneyFormat::twoDecimals(l.tax + l.leavingTax))},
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

// A square to tick, with its caption beside it; the tick is a bold "/".
void choice(ReportBand &b, const QString &label, bool ticked, qreal left, qreal top, qreal width)
{
    b.add(ReportItem::box({left, top + 1.5, 4, 4}));
    if (ticked)
        b.add(ReportItem::label(QStringLiteral("/"), {left, top, 4, kLine}).setFont(kCaptionFont, 14).setBold()
                  .setAlign(ReportAlign::Centre));
    b.add(text(label, left + 5, top, width - 5, 13));
}

// The head of the form: the copy, the book and number, the title, the
// payer and the payee.
void addParties(ReportBand &b, const Pnd1Service::Payer &payer)
{
    b.add(ReportItem::field(QStringLiteral("copy"), {0, 0, 128, kLine}).setFont(kDataFont, 13));
    b.add(joined(QStringLiteral("เล่มที่ %1"), QStringLiteral("book"), 130, 0, 28));
    b.add(joined(QStringLiteral("เลขที่ %1"), QStringLiteral("number"), 160, 0, 30));
    b.add(ReportItem::label(Tawi50Report::title(), {0, 8, kWidth, 10}).setFont(kCaptionFont, 20).setBold()
              .setAlign(ReportAlign::Centre));
    b.add(ReportItem::label(QStringLiteral("ตามมาตรา 50 ทวิ แห่งประมวลรัษฎากร"), {0, 17, kWidth, kLine})
              .setFont(kDataFont, 15).setAlign(ReportAlign::Centre));

    b.add(ReportItem::box({0, 25, kWidth, 24}));
    b.add(caption(QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย :"), 2, 26, 50));
    b.add(text(QStringLiteral("เลขประจำตัวผู้เสียภาษีอากร %1").arg(payer.taxId), 95, 26, 93).setAlign(ReportAlign::Right));
    // A long name or address is set smaller to keep the form on its page.
    b.add(text(QStringLiteral("ชื่อ %1").arg(payer.name), 2, 33, 186).setSmallestPointSize(9));
    b.add(text(QStringLiteral("ที่อยู่ %1").arg(payer.address), 2, 40, 186).setSmallestPointSize(9));

    b.add(ReportItem::box({0, 51, kWidth, 24}));
    b.add(caption(QStringLiteral("ผู้ถูกหักภาษี ณ ที่จ่าย :"), 2, 52, 50));
    b.add(joined(QStringLiteral("เลขประจำตัวผู้เสียภาษีอากร %1"), QStringLiteral("tax_id"), 95, 52, 93)
              .setAlign(ReportAlign::Right));
    b.add(joined(QStringLiteral("ชื่อ %1"), QStringLiteral("name"), 2, 59, 186).setSmallestPointSize(9));
    b.add(joined(QStringLiteral("ที่อยู่ %1"), QStringLiteral("address"), 2, 66, 186).setSmallestPointSize(9));
}

// The line number in the return and the list of return forms.
void addForms(ReportBand &b, qreal top)
{
    b.add(joined(QStringLiteral("ลำดับที่ %1 ในแบบ"), QStringLiteral("seq"), 2, top, 34));
    for (int i = 0; i < 7; ++i)
        choice(b, QString::fromUtf8(kForms[i]), i == 0, 38 + (i % 4) * 38, top + (i / 4) * kLine, 38);
}

// The table of income kinds with 40(1) filled, and its total.
void addIncome(ReportBand &b, qreal top, int taxYear)
{
    constexpr qreal head = 12;
    const qreal rows = 7 * kLine;
    b.add(ReportItem::box({0, top, kWidth, head + rows + 8}));
    for (qreal x : {kDateLeft, kAmountLeft, kTaxLeft})
        b.add(ReportItem::rule({x - 1, top}, {x - 1, top + head + rows + 8}));
    b.add(caption(QStringLiteral("ประเภทเงินได้พึงประเมินที่จ่าย"), 2, top + 1, 90));
    b.add(ReportItem::label(QStringLiteral("วัน เดือน หรือปีภาษี ที่จ่าย"), {kDateLeft, top + 0.5, kDateWidth, 11})
              .setFont(kCaptionFont, 10)
              .setBold()
              .setWordWrap()
              .setAlign(ReportAlign::Centre));
    b.add(caption(QStringLiteral("จำนวนเงินที่จ่าย"), kAmountLeft, top + 1, kAmountWidth, 12).setAlign(ReportAlign::Right));
    b.add(caption(QStringLiteral("ภาษีที่หัก และนำส่งไว้"), kTaxLeft, top + 1, kTaxWidth, 12).setAlign(ReportAlign::Right));
    b.add(ReportItem::rule({0, top + head}, {kWidth, top + head}));
    for (int i = 0; i < kOtherRow; ++i)
        b.add(text(QString::fromUtf8(kIncomeKinds[i]), 2, top + head + i * kLine, kDateLeft - 4, 13));
    const qreal other = top + head + kOtherRow * kLine;
    b.add(ReportItem::field(QStringLiteral("other_kind"), {2, other, kDateLeft - 6, kLine})
              .setFont(kDataFont, 13)
              .setSmallestPointSize(9));
    b.add(value(QStringLiteral("leaving_amount"), kAmountLeft, other, kAmountWidth, ReportAlign::Right));
    b.add(value(QStringLiteral("leaving_tax"), kTaxLeft, other, kTaxWidth, ReportAlign::Right));
    const qreal first = top + head;
    b.add(text(QStringLiteral("ปีภาษี %1").arg(taxYear + 543), kDateLeft, first, kDateWidth, 13));
    b.add(value(QStringLiteral("amount"), kAmountLeft, first, kAmountWidth, ReportAlign::Right)
              .setNumberFormat(ReportNumberFormat::amount));
    b.add(value(QStringLiteral("tax"), kTaxLeft, first, kTaxWidth, ReportAlign::Right)
              .setNumberFormat(ReportNumberFormat::amount));
    const qreal total = top + head + rows;
    b.add(ReportItem::rule({0, total}, {kWidth, total}));
    b.add(caption(QStringLiteral("รวมเงินที่จ่ายและภาษีที่หักนำส่ง"), 2, total + 0.5, 100));
    b.add(value(QStringLiteral("total_amount"), kAmountLeft, total + 0.5, kAmountWidth, ReportAlign::Right)
              .setNumberFormat(ReportNumberFormat::amount).setBold());
    b.add(value(QStringLiteral("total_tax"), kTaxLeft, total + 0.5, kTaxWidth, ReportAlign::Right)
              .setNumberFormat(ReportNumberFormat::amount).setBold());
}

// The tax in words, the fund lines and the way the tax was borne.
void addWordsFundsAndWays(ReportBand &b, qreal top)
{
    b.add(caption(QStringLiteral("รวมเงินภาษีที่หักนำส่ง (ตัวอักษร)"), 0, top, 72));
    b.add(value(QStringLiteral("tax_words"), 74, top, kWidth - 74));
    b.add(text(QStringLiteral("เงินที่จ่ายเข้า กบข. / กสจ. / กองทุนสงเคราะห์ครูโรงเรียนเอกชน ............ บาท"), 0,
               top + 8, kWidth));
    b.add(joined(QStringLiteral("เงินสมทบจ่ายเข้ากองทุนประกันสังคม %1 บาท"), QStringLiteral("social"), 0, top + 15, 95));
    b.add(joined(QStringLiteral("เงินสะสมจ่ายเข้ากองทุนสำรองเลี้ยงชีพ %1 บาท"), QStringLiteral("provident"), 95,
                 top + 15, 95));
    b.add(caption(QStringLiteral("ผู้จ่ายเงิน"), 0, top + 23, 20));
    for (int i = 0; i < 4; ++i)
        choice(b, QString::fromUtf8(kWays[i]), i == 0, 22 + i * 42, top + 23, 42);
}

// The warning of the form, the signature, the date and the seal.
void addSignature(ReportBand &b, qreal top, const QDate &issued)
{
    b.add(ReportItem::box({0, top, kWidth, 40}));
    b.add(ReportItem::rule({62, top}, {62, top + 40}));
    b.add(caption(QStringLiteral("คำเตือน"), 2, top + 1, 58));
    b.add(ReportItem::label(QStringLiteral("ผู้มีหน้าที่ออกหนังสือรับรองการหักภาษี ณ ที่จ่าย ฝ่าฝืนไม่ปฏิบัติตาม"
                                           "มาตรา 50 ทวิ แห่งประมวลรัษฎากร ต้องรับโทษทางอาญาตามมาตรา 35 "
                                           "แห่งประมวลรัษฎากร"),
                            {2, top + 8, 58, 31})
              .setFont(kDataFont, 12)
              .setWordWrap());
    b.add(text(QStringLiteral("ขอรับรองว่าข้อความและตัวเลขดังกล่าวข้างต้นถูกต้องตรงกับความจริงทุกประการ"), 64, top + 1,
               124, 13));
    b.add(text(QStringLiteral("ลงชื่อ ........................................ ผู้จ่ายเงิน"), 64, top + 12, 92)
              .setAlign(ReportAlign::Centre));
    b.add(text(QStringLiteral("วันที่ออกหนังสือรับรอง %1").arg(ThaiDateText(issued)), 64, top + 20, 92)
              .setAlign(ReportAlign::Centre));
    b.add(text(QStringLiteral("(วัน เดือน ปี ที่ออกหนังสือรับรองฯ)"), 64, top + 27, 92, 12).setAlign(ReportAlign::Centre));
    b.add(ReportItem::box({160, top + 9, 26, 26}));
    b.add(ReportItem::label(QStringLiteral("ประทับตรานิติบุคคล (ถ้ามี)"), {161, top + 17, 24, 12})
              .setFont(kDataFont, 11)
              .setWordWrap()
              .setAlign(ReportAlign::Centre));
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
    b.setHeight(250);
    b.setNewPageAfter(true);
    addParties(b, m_payer);
    addForms(b, 78);
    addIncome(b, 94, m_taxYear);
    addWordsFundsAndWays(b, 166);
    addSignature(b, 199, m_issued);
    return report;
}

PageModel Tawi50Report::layout(const QList<Pnd1Service::Line> &lines) const
{
    VariantMapRows rows;
    for (const auto &l : lines)
        for (int copy = 0; copy < 2; ++copy)
            rows.append(rowValues(l, copy));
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
