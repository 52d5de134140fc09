#include "payroll/PayrollListReport.h"

#include "common/TypedDate.h"
#include "common/report/ReportNumberFormat.h"
#include "common/report/PdfPageStream.h"
#include "common/report/ReportRowSource.h"

#include <QHash>

namespace {

const QString kTitle = QStringLiteral("รายงานการจ่ายเงินเดือน");
const QString kCaptionFont = QStringLiteral("EucrosiaUPC");
const QString kDataFont = QStringLiteral("CordiaUPC");
constexpr qreal kDataSize = 9;
constexpr qreal kCaptionSize = 9;

// A4 landscape is 297 mm wide; between the 5 mm margins 287 mm. The name
// column is wide and the line tall enough to sign for the money on it. The
// amount columns are as wide as their usual figures; the captions and the
// sums, which are wider, stand on two staggered lines, so each may run over
// its neighbour's place, which is empty on its line.
constexpr qreal kMargin = 5;
constexpr qreal kWidth = 287;
constexpr qreal kLine = 5.5;
constexpr qreal kRowHeight = 8;
constexpr qreal kGap = 1.2;

using Figure = double (*)(const PayRecord &);
struct ColumnDef
{
    const char *caption;
    const char *column;
    qreal width;
    Figure figure; // none: a text column
};
const ColumnDef kColumns[] = {
    {"เลขที่", "per_no", 12, nullptr},
    {"ชื่อพนักงาน / ลายเซ็นรับเงิน", "per_name", 28, nullptr},
    {"เงินเดือน", "salary", 16, [](const PayRecord &r) { return r.salary; }},
    {"ประกันสังคม", "mpublic", 13, [](const PayRecord &r) { return r.socialSecurity(); }},
    {"หลังประกันสังคม", "aft_public", 16, [](const PayRecord &r) { return r.aftPublic; }},
    {"หักสาย", "min_late", 13, [](const PayRecord &r) { return r.minLate; }},
    {"หักขาด", "min_lost", 13, [](const PayRecord &r) { return r.minLost; }},
    {"หักอื่น ๆ", "mother_min", 13, [](const PayRecord &r) { return r.otherDeductions(); }},
    // The employee's savings for the welfare and the provident fund.
    {"หักกองทุน", "mfund", 13, [](const PayRecord &r) { return r.fundDeductions(); }},
    // The deduction plans' lines of the record together (advances, loans,
    // student-loan and garnishment orders); the slips show them one by one.
    {"หักตามแผน", "min_plan", 14, [](const PayRecord &r) { return r.minPlan; }},
    {"รวมหัก", "sum_min", 14, [](const PayRecord &r) { return r.sumMin; }},
    {"เพิ่มล่วงเวลา", "msum_ot", 14, [](const PayRecord &r) { return r.overtime(); }},
    {"เพิ่มคอมมิสชั่น", "commission", 14, [](const PayRecord &r) { return r.commission; }},
    // The allowances and a leaver's final pay; the one-off pay has its own column beside them.
    {"เพิ่มอื่น ๆ", "mother_add", 15, [](const PayRecord &r) { return r.allowances() + r.finalPayAmount(); }},
    {"โบนัส", "bonus", 15, [](const PayRecord &r) { return r.bonus; }},
    // Everything added to the pay after social security, as on the slips.
    {"รวมเพิ่ม", "sum_plus", 16, [](const PayRecord &r) { return r.slipAdditions(); }},
    {"รวม", "total", 17, [](const PayRecord &r) { return r.total; }},
    {"หักภาษี", "sum_tax", 13, [](const PayRecord &r) { return r.sumTax; }},
    {"ยอดสุทธิ", "grandtotal", 18, [](const PayRecord &r) { return r.grandTotal; }},
};
constexpr int kColumnCount = int(std::size(kColumns));
const char *const kSummed[] = {"salary", "mpublic", "msum_ot", "commission", "sum_tax", "grandtotal", "min_plan",
                               "bonus"};

QRectF columnRect(int index, qreal top, qreal height)
{
    qreal left = 0;
    for (int i = 0; i < index; ++i)
        left += kColumns[i].width;
    return {left, top, kColumns[index].width - kGap, height};
}

// The room of an amount's caption or sum: its column and the column before
// it, whose caption or sum stands on the other line (they alternate), so a
// caption or sum wider than its column reaches left over its neighbour
// instead of being cut.
QRectF overhangRect(int index, qreal top, qreal height)
{
    const QRectF own = columnRect(index, top, height);
    if (index < 3)
        return own;
    return own.united(columnRect(index - 1, top, height));
}

// Records as report rows, read by column name.
class RecordRows : public ReportRowSource
{
public:
    RecordRows()
    {
        for (const ColumnDef &c : kColumns)
            m_columns.insert(QString::fromLatin1(c.column), &c);
    }
    QVariant value(int row, const QString &column) const override
    {
        const ColumnDef *c = m_columns.value(column);
        const PayRecord *r = c && row >= 0 && row < rowCount() ? record(row) : nullptr;
        if (!r)
            return {};
        if (c->figure)
            return c->figure(*r);
        return c == &kColumns[0] ? r->perNo : r->perName;
    }

protected:
    virtual const PayRecord *record(int row) const = 0;

private:
    QHash<QString, const ColumnDef *> m_columns;
};

// The records of a list in memory.
class RecordListRows : public RecordRows
{
public:
    explicit RecordListRows(const QList<PayRecord> &records) : m_records(records) {}
    int rowCount() const override { return int(m_records.size()); }

private:
    const PayRecord *record(int row) const override { return &m_records[row]; }

    const QList<PayRecord> &m_records;
};

// The records of a period read chunk by chunk as the layout goes down the
// list. The chunk before the current one is kept too: a page's footer reads
// the last row of its page, which may lie in it.
class RecordChunkRows : public RecordRows
{
public:
    explicit RecordChunkRows(const PeriodRecordChunks &chunks) : m_chunks(chunks) {}
    int rowCount() const override { return m_chunks.count(); }

private:
    struct Chunk
    {
        int first = -1;
        QList<PayRecord> records;
        bool holds(int row) const { return first >= 0 && row >= first && row < first + records.size(); }
    };

    const PayRecord *record(int row) const override
    {
        if (!m_current.holds(row) && !m_previous.holds(row)) {
            m_previous = std::move(m_current);
            const int first = row - row % m_chunks.chunkSize();
            m_current = {first, m_chunks.read(first)};
        }
        return m_current.holds(row) ? &m_current.records[row - m_current.first]
                                    : &m_previous.records[row - m_previous.first];
    }

    const PeriodRecordChunks &m_chunks;
    mutable Chunk m_current;
    mutable Chunk m_previous;
};

}

PayrollListReport::PayrollListReport(Heading heading) : m_heading(std::move(heading)) {}

PageModel PayrollListReport::forPeriod(const QString &companyName, const QList<PayRecord> &records)
{
    const QString caption = records.isEmpty() ? QString() : periodCaption(records.first());
    return PayrollListReport({companyName, caption}).layout(records);
}

QString PayrollListReport::periodCaption(const PayRecord &r)
{
    return QStringLiteral("เลขที่งวด ") + QString::number(r.workId) + QStringLiteral(" วันที่ ") +
           TypedDate::text(r.salaryDateBeg) + QStringLiteral(" ถึงวันที่ ") + TypedDate::text(r.salaryDateEnd);
}

QStringList PayrollListReport::captions()
{
    QStringList out;
    for (const ColumnDef &c : kColumns)
        out << QString::fromUtf8(c.caption);
    return out;
}

ReportDefinition PayrollListReport::definition() const
{
    ReportDefinition report(ReportPageSetup::a4(QPageLayout::Landscape).setMargins(kMargin, 10, kMargin, 8));
    report.setDocumentName(kTitle);
    addPageHeader(report);
    addDetail(report);
    addSummary(report);
    addPageFooter(report);
    return report;
}

PageModel PayrollListReport::layout(const QList<PayRecord> &records) const
{
    return definition().layout(RecordListRows(records));
}

void PayrollListReport::addPageHeader(ReportDefinition &report) const
{
    ReportBand &band = report.pageHeader();
    band.setHeight(32.5);
    band.add(ReportItem::label(kTitle, {0, 0, kWidth, 8}).setFont(kCaptionFont, 16).setBold().setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(m_heading.companyName, {0, 8, kWidth, kLine}).setFont(kDataFont, 12)
                 .setAlign(ReportAlign::Centre));
    band.add(ReportItem::label(m_heading.periodCaption, {0, 14, 200, kLine}).setFont(kDataFont, 12));
    band.add(ReportItem::label(QStringLiteral("หน้า"), {kWidth - 30, 14, 12, kLine}).setFont(kDataFont, 12)
                 .setAlign(ReportAlign::Right));
    band.add(ReportItem::pageNumber(QStringLiteral("%1"), {kWidth - 17, 14, 17, kLine}).setFont(kDataFont, 12)
                 .setAlign(ReportAlign::Right));
    band.add(ReportItem::rule({0, 20.5}, {kWidth, 20.5}));
    // The amount captions alternate between two lines.
    for (int i = 0; i < kColumnCount; ++i) {
        const qreal top = kColumns[i].figure && i % 2 == 1 ? 26 : 21;
        // The text captions have both lines to themselves (the name's wraps).
        const QRectF room = kColumns[i].figure ? overhangRect(i, top, kLine) : columnRect(i, top, 2 * kLine - 0.5);
        band.add(ReportItem::label(QString::fromUtf8(kColumns[i].caption), room)
                     .setFont(kCaptionFont, kCaptionSize).setBold().setWordWrap(!kColumns[i].figure)
                     .setAlign(kColumns[i].figure ? ReportAlign::Right : ReportAlign::Left));
    }
    band.add(ReportItem::rule({0, 32}, {kWidth, 32}));
}

void PayrollListReport::addDetail(ReportDefinition &report) const
{
    ReportBand &band = report.detail();
    band.setHeight(kRowHeight);
    const qreal top = kRowHeight - kLine - 0.5;
    for (int i = 0; i < kColumnCount; ++i) {
        ReportItem item = ReportItem::field(QString::fromLatin1(kColumns[i].column), columnRect(i, top, kLine))
                              .setFont(kDataFont, kDataSize);
        if (kColumns[i].figure)
            item.setAlign(ReportAlign::Right).setNumberFormat(ReportNumberFormat::amount);
        band.add(item);
    }
    // The line the employee signs on, under the name.
    const QRectF name = columnRect(1, 0, kRowHeight);
    band.add(ReportItem::rule({name.left(), kRowHeight - 0.3}, {name.right(), kRowHeight - 0.3}).setPenStyle(Qt::DotLine));
}

void PayrollListReport::addSummary(ReportDefinition &report) const
{
    ReportBand &band = report.summary();
    band.setHeight(15);
    band.add(ReportItem::rule({0, 1}, {kWidth, 1}));
    band.add(ReportItem::label(QStringLiteral("รวม"), columnRect(1, 2.5, kLine)).setFont(kDataFont, kDataSize).setBold());
    // Sums of a period are wider than its figures: they alternate between
    // two lines, each right under its column.
    int n = 0;
    for (const char *summed : kSummed)
        for (int i = 0; i < kColumnCount; ++i)
            if (QLatin1String(kColumns[i].column) == QLatin1String(summed))
                band.add(ReportItem::sum(QString::fromLatin1(summed), overhangRect(i, n++ % 2 ? 8 : 2.5, kLine))
                             .setFont(kDataFont, kDataSize).setBold().setAlign(ReportAlign::Right));
    band.add(ReportItem::rule({0, 14.5}, {kWidth, 14.5}));
}

void PayrollListReport::addPageFooter(ReportDefinition &report) const
{
    ReportBand &band = report.pageFooter();
    band.setHeight(16);
    const struct
    {
        const char *caption;
        qreal left;
    } signers[] = {{"เจ้าหน้าที่", 30}, {"ผู้มีอำนาจ", kWidth - 100}};
    for (const auto &s : signers) {
        band.add(ReportItem::rule({s.left, 8}, {s.left + 70, 8}).setPenStyle(Qt::DotLine));
        band.add(ReportItem::label(QString::fromUtf8(s.caption), {s.left, 9, 70, kLine}).setFont(kDataFont, 12)
                     .setAlign(ReportAlign::Centre));
    }
}

PayrollListReport PayrollListReport::forChunks(const QString &companyName, const PeriodRecordChunks &records)
{
    const QList<PayRecord> first = records.read(0);
    return PayrollListReport({companyName, first.isEmpty() ? QString() : periodCaption(first.first())});
}

PageModel PayrollListReport::layout(const PeriodRecordChunks &records, const ReportLayout::PageSink &sink) const
{
    return definition().layout(RecordChunkRows(records), sink);
}

WholeFile::Outcome PayrollListReport::writePdf(const QString &companyName, const PeriodRecordChunks &records,
                                               const QString &path, int *pages)
{
    return PdfPageStream::writeReport(path, forChunks(companyName, records).definition(), RecordChunkRows(records),
                                      pages);
}
