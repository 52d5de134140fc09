#include "payroll/SlipReport.h"

#include "common/MoneyFormat.h"
#include "common/ThaiDateText.h"
#include "common/TypedDate.h"
#include "common/report/ReportDefinition.h"
#include "common/report/ReportRow.h"
#include "common/report/ReportRowSource.h"
#include "payroll/PayrollListReport.h"

#include <cmath>

namespace SlipReport {
namespace {

const QString kFont = QStringLiteral("CordiaUPC");
const QString kTitleFont = QStringLiteral("EucrosiaUPC");

using Figure = double (*)(const PayRecord &);
struct AmountDef
{
    const char *caption;
    Figure figure;
};
// The amount column of both forms, top to bottom. Deductions and the totals
// are the record's stored ones, so the column adds up to the net the bank
// is paid.
const AmountDef kAmounts[] = {
    {"เงินเดือน", [](const PayRecord &r) { return r.salary; }},
    {"หักประกันสังคม", [](const PayRecord &r) { return r.socialSecurity(); }},
    {"หลังหักประกันสังคม", [](const PayRecord &r) { return r.aftPublic; }},
    {"รวมหัก", [](const PayRecord &r) { return r.sumMin; }},
    {"รวมเพิ่ม", [](const PayRecord &r) { return r.slipAdditions(); }},
    {"รวม", [](const PayRecord &r) { return r.total; }},
    {"ภาษี", [](const PayRecord &r) { return r.sumTax; }},
    {"ยอดสุทธิ", [](const PayRecord &r) { return r.grandTotal; }},
};
constexpr int kDeductionsRow = 3;
constexpr int kAdditionsRow = 4;
constexpr int kNetRow = 7;

// The detail lines of the large slip beside "รวมหัก" and "รวมเพิ่ม": the
// first three always, the others when they are not 0, so that the lines of
// a slip add up to its totals. "หักอื่น ๆ" and "รวมเพิ่ม" mean what they mean
// on the payroll list: the deductions without a caption of their own, and
// everything added to the pay after social security.
const AmountDef kDeductionDetail[] = {
    {"หักสาย", [](const PayRecord &r) { return r.minLate; }},
    {"หักขาด", [](const PayRecord &r) { return r.minLost; }},
    {"หักอื่น ๆ", [](const PayRecord &r) { return r.otherDeductions(); }},
    {"หักลา", [](const PayRecord &r) { return r.minLeave; }},
    {"หักเงินประกันสังคม", [](const PayRecord &r) { return r.minSocial; }},
    {"หักภาษี (ภงด.1)", [](const PayRecord &r) { return r.minTax91; }},
    {"เงินสะสม กสล.", [](const PayRecord &r) { return r.minWelfare; }},
    {"เงินสะสม กสช.", [](const PayRecord &r) { return r.minProvident; }},
};
const AmountDef kAdditionDetail[] = {
    {"เพิ่มล่วงเวลา", [](const PayRecord &r) { return r.overtime(); }},
    {"เพิ่มคอมมิสชั่น", [](const PayRecord &r) { return r.commission; }},
    {"เพิ่มอื่น ๆ", [](const PayRecord &r) { return r.allowances(); }},
    {"ค่าชิ้นงาน", [](const PayRecord &r) { return r.sumPiece; }},
    {"เพิ่มโบนัส", [](const PayRecord &r) { return r.bonus; }},
    {"ค่าชดเชย", [](const PayRecord &r) { return r.severance; }},
    {"ค่าบอกกล่าว", [](const PayRecord &r) { return r.noticePay; }},
    {"ค่าวันพักผ่อน", [](const PayRecord &r) { return r.leavePay; }},
};
constexpr int kAlwaysShown = 3;

// The fund lines: the employee's savings and the employer's contribution
// of each fund the record deducts for, as "เงินสะสม/เงินสมทบ" pairs.
QString fundLine(const PayRecord &r)
{
    QStringList parts;
    const auto add = [&parts](const char *fund, double saved, double added) {
        if (std::abs(saved) >= 0.005 || std::abs(added) >= 0.005)
            parts << QStringLiteral("%1 เงินสะสม/เงินสมทบ %2/%3")
                         .arg(QString::fromUtf8(fund), MoneyFormat::money(saved), MoneyFormat::money(added));
    };
    add("กองทุนสงเคราะห์ลูกจ้าง", r.minWelfare, r.erWelfare);
    add("กองทุนสำรองเลี้ยงชีพ", r.minProvident, r.erProvident);
    return parts.join(QStringLiteral("   "));
}

// The detail lines a record prints, in order.
template <std::size_t N>
QList<const AmountDef *> detailLinesOf(const AmountDef (&defs)[N], const PayRecord &r)
{
    QList<const AmountDef *> lines;
    for (std::size_t i = 0; i < N; ++i) {
        if (int(i) < kAlwaysShown || std::abs(defs[i].figure(r)) >= 0.005)
            lines << &defs[i];
    }
    return lines;
}

class SlipRows : public ReportRowSource
{
public:
    explicit SlipRows(const QList<SlipLine> &lines) : m_lines(lines) {}
    int rowCount() const override { return int(m_lines.size()); }
    QVariant value(int, const QString &) const override { return {}; }

private:
    const QList<SlipLine> &m_lines;
};

// Builds the items of one slip; the texts come from the band's row when the
// report is laid out.
class SlipBand
{
public:
    SlipBand(ReportBand &band, const QList<SlipLine> &lines) : m_band(band), m_lines(lines) {}

    ReportItem &label(const QString &text, const QRectF &rect, qreal size = 12)
    {
        return m_band.add(ReportItem::label(text, rect).setFont(kFont, size));
    }
    ReportItem &text(std::function<QString(const SlipLine &)> of, const QRectF &rect, qreal size = 12)
    {
        const QList<SlipLine> *lines = &m_lines;
        return m_band.add(ReportItem::field(
                              [lines, of](const ReportRow &row) {
                                  return row.isValid() ? of(lines->at(row.index())) : QString();
                              },
                              rect)
                              .setFont(kFont, size));
    }
    ReportItem &amount(Figure figure, const QRectF &rect, qreal size = 12)
    {
        return text([figure](const SlipLine &l) { return MoneyFormat::money(figure(l.record)); }, rect, size)
            .setAlign(ReportAlign::Right);
    }
    void rule(qreal y, qreal from, qreal to) { m_band.add(ReportItem::rule({from, y}, {to, y})); }
    void signature(const QString &caption, qreal left, qreal top, qreal width)
    {
        m_band.add(ReportItem::rule({left, top}, {left + width, top}).setPenStyle(Qt::DotLine));
        label(caption, {left, top + 1, width, 6}).setAlign(ReportAlign::Centre);
    }

private:
    ReportBand &m_band;
    const QList<SlipLine> &m_lines;
};

QString periodCaption(const SlipLine &l)
{
    return PayrollListReport::periodCaption(l.record);
}

// The deduction plans' lines of a slip: on the large slip two to a line on
// the two lines below the additions, on the compact one a line each under
// the amounts; when there are more than the places, the last place sums the
// rest, so the lines still add up to "รวมหัก".
constexpr int kPlanRow = 6;

// Where the plan lines stand: `count` places, `perLine` to a line, each
// `place` wide with its caption `caption` wide and the amount in the rest.
struct PlanPlaces
{
    int count;
    int perLine;
    qreal place;
    qreal caption;
    qreal size;
};
constexpr PlanPlaces kLargePlanPlaces{4, 2, 63, 43, 11};
constexpr PlanPlaces kCompactPlanPlaces{3, 1, 75, 55, 9};

SlipPlanLine planPlace(const SlipLine &l, int place, int places)
{
    const QList<SlipPlanLine> &lines = l.planLines;
    if (place >= lines.size())
        return {};
    if (place < places - 1 || lines.size() == places)
        return lines[place];
    SlipPlanLine rest{QStringLiteral("หักตามแผนอื่น ๆ"), 0};
    for (qsizetype i = place; i < lines.size(); ++i)
        rest.amount += lines[i].amount;
    return rest;
}

void addPlanLines(SlipBand &s, qreal top, qreal line, const PlanPlaces &places = kLargePlanPlaces)
{
    const int count = places.count;
    for (int place = 0; place < count; ++place) {
        const qreal y = top + (place / places.perLine) * line;
        const qreal left = (place % places.perLine) * places.place;
        s.text([place, count](const SlipLine &l) { return planPlace(l, place, count).caption; },
               {left, y, places.caption, line}, places.size);
        s.text([place, count](const SlipLine &l) {
            const SlipPlanLine p = planPlace(l, place, count);
            return p.caption.isEmpty() ? QString() : MoneyFormat::money(p.amount);
        }, {left + places.caption, y, places.place - places.caption - 1, line}, places.size).setAlign(ReportAlign::Right);
    }
}

// 8.5 x 5.5 inches is 215.9 x 139.7 mm; the slip keeps 10 mm free at the
// right and stays above the sheet's lower edge for margins up to 20 mm.
void addLargeSlip(ReportBand &band, const QList<SlipLine> &lines, const SlipCompany &company, const QDate &payDate)
{
    constexpr qreal width = 195;
    constexpr qreal line = 6.5;
    SlipBand s(band, lines);
    s.label(company.name, {0, 0, 120, 8}, 15).setBold();
    s.label(title(), {115, 0, width - 115, 8}, 15).setBold().setAlign(ReportAlign::Right);
    s.label(addressLine(company), {0, 8, width, 6});
    s.label(contactLine(company), {0, 13.5, width, 6});
    s.rule(20, 0, width);
    s.text(periodCaption, {0, 21, 130, line});
    s.label(QStringLiteral("วันที่จ่าย"), {140, 21, 22, line}).setAlign(ReportAlign::Right);
    s.label(TypedDate::text(payDate), {163, 21, width - 163, line}).setAlign(ReportAlign::Right);
    s.label(QStringLiteral("เลขที่พนักงาน"), {0, 28, 26, line}).setBold();
    s.text([](const SlipLine &l) { return l.record.perNo; }, {27, 28, 22, line});
    s.label(QStringLiteral("ชื่อพนักงาน"), {50, 28, 22, line}).setBold();
    s.text([](const SlipLine &l) { return l.record.perName; }, {73, 28, 66, line});
    s.label(QStringLiteral("สังกัด"), {140, 28, 11, line}).setBold();
    s.text([](const SlipLine &l) { return l.department; }, {151, 28, width - 151, line});
    s.rule(35, 0, width);
    constexpr qreal top = 37;
    constexpr qreal captionLeft = 128;
    for (int i = 0; i < int(std::size(kAmounts)); ++i) {
        const qreal y = top + i * line;
        if (i == kNetRow)
            s.rule(y, captionLeft, width);
        ReportItem &caption = s.label(QString::fromUtf8(kAmounts[i].caption), {captionLeft, y, 38, line});
        ReportItem &amount = s.amount(kAmounts[i].figure, {captionLeft + 38, y, width - captionLeft - 38, line});
        if (i == kNetRow) {
            caption.setBold();
            amount.setBold();
            s.rule(y + line, captionLeft, width);
        }
    }
    // The detail lines stand to the left of their totals, three pairs to a
    // line; more go on the lines above the deductions or below the additions.
    const auto detail = [&](const auto &defs, int row, int nextRow) {
        for (int slot = 0; slot < int(std::size(defs)); ++slot) {
            const qreal y = top + (row + (slot / 3) * (nextRow - row)) * line;
            const qreal left = (slot % 3) * 42;
            const auto lineAt = [&defs, slot](const SlipLine &l) { return detailLinesOf(defs, l.record).value(slot); };
            s.text([lineAt](const SlipLine &l) {
                const AmountDef *d = lineAt(l);
                return d ? QString::fromUtf8(d->caption) : QString();
            }, {left, y, 23, line}, 11);
            s.text([lineAt](const SlipLine &l) {
                const AmountDef *d = lineAt(l);
                return d ? MoneyFormat::money(d->figure(l.record)) : QString();
            }, {left + 23, y, 18, line}, 11).setAlign(ReportAlign::Right);
        }
    };
    detail(kDeductionDetail, kDeductionsRow, kDeductionsRow - 1);
    detail(kAdditionDetail, kAdditionsRow, kAdditionsRow + 1);
    addPlanLines(s, top + kPlanRow * line, line);
    s.text([](const SlipLine &l) { return fundLine(l.record); }, {0, top + kNetRow * line, captionLeft - 2, line}, 11);
    s.signature(QStringLiteral("เจ้าหน้าที่"), 15, 100, 60);
    s.signature(QStringLiteral("ผู้รับเงิน"), 120, 100, 60);
}

// A column 75 mm wide at the left of the sheet.
void addCompactSlip(ReportBand &band, const QList<SlipLine> &lines, const QString &companyName, const QDate &payDate)
{
    constexpr qreal width = 75;
    constexpr qreal line = 5.5;
    SlipBand s(band, lines);
    s.label(title(), {0, 0, width, 7}, 13).setBold().setAlign(ReportAlign::Centre);
    s.label(companyName, {0, 7, width, line}, 11).setAlign(ReportAlign::Centre);
    s.text(periodCaption, {0, 12.5, width, line}, 10).setAlign(ReportAlign::Centre);
    s.label(QStringLiteral("วันที่จ่าย  ") + ThaiDateText(payDate), {0, 18, width, line}, 11)
        .setAlign(ReportAlign::Centre);
    s.rule(24.5, 0, width);
    const struct
    {
        const char *caption;
        QString (*of)(const SlipLine &);
    } person[] = {
        {"เลขที่พนักงาน", [](const SlipLine &l) { return l.record.perNo; }},
        {"ชื่อ", [](const SlipLine &l) { return l.record.perName; }},
        {"สังกัด", [](const SlipLine &l) { return l.department; }},
    };
    qreal y = 25.5;
    for (const auto &p : person) {
        s.label(QString::fromUtf8(p.caption), {0, y, 25, line}, 11).setBold();
        s.text(p.of, {26, y, width - 26, line}, 11);
        y += line;
    }
    y += 1;
    for (int i = 0; i < int(std::size(kAmounts)); ++i) {
        if (i == kNetRow) {
            s.rule(y + 0.5, 0, width);
            y += 1;
        }
        ReportItem &caption = s.label(QString::fromUtf8(kAmounts[i].caption), {0, y, 40, line}, 11);
        ReportItem &amount = s.amount(kAmounts[i].figure, {40, y, width - 40, line}, 11);
        if (i == kNetRow) {
            caption.setBold();
            amount.setBold();
            s.rule(y + line + 0.5, 0, width);
        }
        y += line;
    }
    // The deduction plans' lines under the amounts, as on the large slip.
    constexpr qreal planLine = 4;
    addPlanLines(s, y + 0.5, planLine, kCompactPlanPlaces);
    y += kCompactPlanPlaces.count * planLine;
    s.text([](const SlipLine &l) { return fundLine(l.record); }, {0, y + 0.5, width, 2 * planLine}, 9);
    s.signature(QStringLiteral("เจ้าหน้าที่"), 0, y + 9.5, 35);
    s.signature(QStringLiteral("ผู้รับเงิน"), 40, y + 9.5, 35);
}

QString trimmedWithBlank(const QString &part)
{
    return part.trimmed() + QLatin1Char(' ');
}

}

SlipLayout layoutFor(const QString &slipType)
{
    return slipType == QLatin1String("1") ? SlipLayout::Compact : SlipLayout::Large;
}

QString title()
{
    return QStringLiteral("ใบสลิปเงินเดือน  (PAY  SLIP)");
}

QString addressLine(const SlipCompany &c)
{
    return trimmedWithBlank(c.address1) + trimmedWithBlank(c.address2) + trimmedWithBlank(c.address4) +
           trimmedWithBlank(c.zip);
}

QString contactLine(const SlipCompany &c)
{
    QString line;
    if (!c.tel.trimmed().isEmpty())
        line += QStringLiteral("Tel. ") + c.tel.trimmed();
    if (!c.fax.trimmed().isEmpty())
        line += QStringLiteral(" Fax. ") + c.fax.trimmed();
    if (!c.email.trimmed().isEmpty())
        line += QStringLiteral(" Email : ") + c.email.trimmed();
    return line;
}

PageModel layout(const SlipCompany &company, const QList<SlipLine> &lines, const SlipPrint &print)
{
    ReportDefinition report(ReportPageSetup::halfLetterWide().setMargins(print.left, print.top, 0, 0));
    report.setDocumentName(QStringLiteral("ใบสลิปเงินเดือน"));
    ReportBand &band = report.detail();
    band.setNewPageAfter(true);
    if (print.layout == SlipLayout::Large) {
        band.setHeight(110);
        addLargeSlip(band, lines, company, print.payDate);
        report.setCopies(print.copies);
    } else {
        // Its plan lines make it taller; it still ends above the sheet's
        // lower edge with a top margin of 20 mm.
        band.setHeight(117);
        addCompactSlip(band, lines, company.name, print.payDate);
    }
    return report.layout(SlipRows(lines));
}

}
