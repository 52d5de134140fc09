/*
 * Builds the page models of the personnel lists and of the one-page employee sheet. The list
 * functions follow one path: a frame takes the title, heading texts and printing date, its
 * definition takes the captions, the detail band gets one item per column, and the rows are laid
 * out against it. Rows are printed as they are passed in, so selecting and ordering them is the
 * caller's part. The employee sheet goes another way: its values are written into the definition
 * as fixed labels, stacked by a helper that tracks the next free line, and the layout then runs
 * over a single empty row.
 */
#include "personnel/PersonnelReports.h"

#include "common/TypedDate.h"
#include "common/report/ReportNumberFormat.h"
#include "common/report/VariantMapRows.h"
#include "personnel/PersonnelReportFrame.h"

namespace PersonnelReports {
namespace {

using Frame = PersonnelReportFrame;
// Taken from the frame, so that rows and rules here keep its line height and right edge.
constexpr qreal kLine = Frame::line;
constexpr qreal kWidth = Frame::width;
const QString kPersonTitle = QStringLiteral("รายงานทะเบียนพนักงาน");

// An amount is an ordinary data item aligned right and given the shared amount format, so salaries
// look alike in both employee lists.
ReportItem amount(const QString &column, const QRectF &rect)
{
    return Frame::data(column, rect, ReportAlign::Right).setNumberFormat(ReportNumberFormat::amount);
}

// The function runs once the layout supplies a row, after this call has returned, which is why the
// column name is captured by value. The cell is converted to a date first, so the printed form
// comes from TypedDate and not from the variant's own text.
ReportItem date(const QString &column, const QRectF &rect)
{
    return ReportItem::field([column](const ReportRow &row) { return TypedDate::text(row.value(column).toDate()); },
                             rect)
        .setFont(Frame::dataFont, 14);
}

// A fixed text, settled while the definition is built; unlike a data item it does not depend on
// the row being printed.
ReportItem text(const QString &value, const QRectF &rect, ReportAlign align = ReportAlign::Left)
{
    return ReportItem::label(value, rect).setFont(Frame::dataFont, 14).setAlign(align);
}

// The adapter lets the layout read the variant maps as report rows. Call this last, when the bands
// are complete.
PageModel layOut(const ReportDefinition &report, const PersonnelRows &rows)
{
    return report.layout(VariantMapRows(rows));
}

// A dotted line under each block of several lines, so that the blocks part.
void addBlockEnd(ReportBand &band, qreal y)
{
    band.add(ReportItem::rule({0, y}, {kWidth, y}).setPenStyle(Qt::DotLine).setLineWidth(0.1));
}

}

// Each employee prints as a block of several lines in one detail band. Besides plain columns, the
// rows must carry the prepared texts m_office and, for the block with address, m_add and
// m_contact.
PageModel personList(const PersonnelRows &persons, PersonBlock block, const QString &company,
                     const QString &printedDate)
{
    const Frame frame({kPersonTitle, company, {}, false}, printedDate);
    // These lefts and widths are repeated by the first four items of the detail band; change both
    // together, or captions and values no longer line up.
    ReportDefinition report = frame.definition({{QStringLiteral("รหัสพนักงาน"), 0, 30},
                                                {QStringLiteral("ชื่อพนักงาน"), 32, 70},
                                                {QStringLiteral("เลขที่ตำแหน่ง"), 104, 30},
                                                {QStringLiteral("ชื่อตำแหน่ง"), 136, 59.9}});
    ReportBand &band = report.detail();
    band.add(Frame::data(QStringLiteral("per_no"), {0, 0, 30, kLine}));
    band.add(Frame::data(QStringLiteral("per_name"), {32, 0, 70, kLine}));
    band.add(Frame::data(QStringLiteral("posi_no"), {104, 0, 30, kLine}));
    band.add(Frame::data(QStringLiteral("posi_name"), {136, 0, 59.9, kLine}));
    // From here y is the top of the line being filled. It is advanced after each line, so a line
    // can be put in or left out without moving the later ones by hand.
    qreal y = kLine;
    band.add(Frame::label(QStringLiteral("ระดับ"), {32, y, 12, kLine}));
    band.add(Frame::data(QStringLiteral("posi_level"), {48, y, 10, kLine}));
    band.add(Frame::label(QStringLiteral("ขั้น"), {62, y, 10, kLine}));
    band.add(Frame::data(QStringLiteral("posi_branch"), {74, y, 12, kLine}));
    band.add(Frame::label(QStringLiteral("เงินเดือน"), {104, y, 22, kLine}));
    band.add(amount(QStringLiteral("salary"), {127, y, 30, kLine}));
    y += kLine;
    band.add(Frame::label(QStringLiteral("สังกัด"), {32, y, 15, kLine}));
    band.add(Frame::data(QStringLiteral("m_office"), {48, y, kWidth - 48, kLine}));
    y += kLine;
    // The address part adds three lines, two for the address and one for the contact. The block is
    // therefore 6 * kLine + 1.5 high with it and 3 * kLine + 1.5 without.
    if (block == PersonBlock::WithAddress) {
        band.add(Frame::label(QStringLiteral("ที่อยู่"), {32, y, 15, kLine}));
        // An address of three full lines of the register wraps onto a second line.
        band.add(Frame::data(QStringLiteral("m_add"), {48, y, kWidth - 48, 2 * kLine}).setWordWrap());
        // Two lines are reserved even for a short address, so the contact line stands at the same
        // place in each block.
        y += 2 * kLine;
        band.add(Frame::data(QStringLiteral("m_contact"), {48, y, kWidth - 48, kLine}));
        y += kLine;
    }
    // The rule lies 0.5 below the last line and the band ends 1 below the rule, which keeps the
    // rule inside its own block and off the next employee's first line.
    addBlockEnd(band, y + 0.5);
    band.setHeight(y + 1.5);
    Frame::addCount(report);
    return layOut(report, persons);
}

// The compact form of the employee list. One table places both the captions and the values, so a
// column is moved or resized in a single spot.
PageModel personLines(const PersonnelRows &persons, const QString &company, const QString &printedDate)
{
    struct Column
    {
        const char *caption;
        const char *column;
        qreal left, width;
        ReportAlign align;
    };
    // Each column starts 1 after the end of the one before: 0 + 27 gives 28, 28 + 60 gives 89, and
    // so on to 170 + 25.9 = 195.9. Widening one means taking the room from another.
    static const Column columns[] = {
        {"เลขที่ตำแหน่ง", "posi_no", 0, 27, ReportAlign::Left},
        {"ชื่อตำแหน่ง", "posi_name", 28, 60, ReportAlign::Left},
        {"ชื่อพนักงาน", "per_name", 89, 54, ReportAlign::Left},
        {"ระดับ", "posi_level", 144, 13, ReportAlign::Left},
        {"ขั้น", "posi_branch", 158, 11, ReportAlign::Left},
        {"เงินเดือน", "salary", 170, 25.9, ReportAlign::Right},
    };
    // 13 points: two long names and four short columns across the page.
    QList<Frame::Caption> captions;
    // The captions are Thai and are read as UTF-8; the column names are plain ASCII, so Latin-1 is
    // enough for them below.
    for (const Column &c : columns)
        captions.append({QString::fromUtf8(c.caption), c.left, c.width, c.align, false, 12});
    ReportDefinition report = Frame({kPersonTitle, company, {}, false}, printedDate).definition(captions);
    ReportBand &band = report.detail();
    band.setHeight(6.5);
    for (const Column &c : columns) {
        const QString column = QString::fromLatin1(c.column);
        const QRectF rect(c.left, 0, c.width, 6.5);
        // Salary needs the amount format and gets its right alignment from amount(); the other
        // columns use the alignment of the table. The point size is set last so that it holds for
        // both kinds.
        band.add((column == QLatin1String("salary") ? amount(column, rect) : Frame::data(column, rect, c.align))
                     .setPointSize(13));
    }
    Frame::addCount(report);
    return layOut(report, persons);
}

// All leaves the switch and takes the combined title at the end. With no default label, a compiler
// that checks switches can point out an enumerator added later.
QString positionTitle(PositionStatusChoice status)
{
    switch (status) {
    case PositionStatusChoice::Vacant:
        return QStringLiteral("รายงานตำแหน่งว่าง");
    case PositionStatusChoice::Held:
        return QStringLiteral("รายงานตำแหน่งมีคนครอง");
    case PositionStatusChoice::All:
        break;
    }
    return QStringLiteral("รายงานตำแหน่งว่างและมีคนครอง");
}

// The status only selects the title; the positions are not filtered by it here, so the caller must
// pass rows that match. Without a chart the counts are not used.
PageModel positionList(const PersonnelRows &positions, PositionStatusChoice status, const QString &company,
                       const QString &printedDate, const QImage &chart, const PositionCounts &counts)
{
    struct Column
    {
        const char *caption;
        const char *column;
        qreal left, width;
        ReportAlign align;
    };
    // As in personLines(), the columns are 1 apart and the last ends at 178 + 17.9 = 195.9.
    static const Column columns[] = {
        {"เลขที่ตำแหน่ง", "posi_no", 0, 27, ReportAlign::Left},
        {"สถานะ", "posi_status", 28, 12, ReportAlign::Centre},
        {"ชื่อตำแหน่ง", "posi_name", 41, 60, ReportAlign::Left},
        {"สถานะการจ้าง", "mwork_status", 102, 26, ReportAlign::Left},
        {"สังกัด", "posi_office1", 129, 48, ReportAlign::Left},
        {"ระดับควบ", "posi_range", 178, 17.9, ReportAlign::Left},
    };
    // 13 points: six columns, two of them long names, across the page.
    QList<Frame::Caption> captions;
    for (const Column &c : columns)
        captions.append({QString::fromUtf8(c.caption), c.left, c.width, c.align, false, 12});
    ReportDefinition report = Frame({positionTitle(status), company, {}, false}, printedDate).definition(captions);
    ReportBand &band = report.detail();
    band.setHeight(6.5);
    for (const Column &c : columns)
        band.add(Frame::data(QString::fromLatin1(c.column), {c.left, 0, c.width, 6.5}, c.align).setPointSize(13));
    Frame::addCount(report);
    // A null image, the default argument, leaves the report as a plain list.
    if (!chart.isNull()) {
        ReportBand &summary = report.summary();
        // The height is read after addCount(), so whatever that put into the summary band stays
        // above the chart, with a gap of 4.
        qreal y = summary.height() + 4;
        // Indented by 20 on the left and narrowed by 40 in all, which centres the picture on the
        // page width.
        summary.add(ReportItem::picture(chart, {20, y, kWidth - 40, 110}));
        // The picture is 110 high, so the line of counts starts 2 below it.
        y += 112;
        summary.add(Frame::label(QStringLiteral("ตำแหน่งว่าง :"), {40, y, 45, kLine}));
        // The counts come from the caller and are not worked out from the printed rows, so they
        // have to belong to the same data as the chart.
        summary.add(text(QString::number(counts.vacant), {86, y, 20, kLine}));
        summary.add(Frame::label(QStringLiteral("ตำแหน่งมีคนครอง :"), {110, y, 45, kLine}));
        summary.add(text(QString::number(counts.held), {156, y, 20, kLine}));
        // The band has to grow over what was added: its former height + 4 + 112 + kLine.
        summary.setHeight(y + kLine);
    }
    return layOut(report, positions);
}

QString courseTitle()
{
    return QStringLiteral("  รายงานการศึกษา (ทั่วไป)  ");
}

// This list has neither a company line nor a count at the end. The column table also tells which
// captions wrap and which values are dates.
PageModel courseHistory(const PersonnelRows &rows, const QString &printedDate)
{
    // 12 points: a date, a course name of about 35 characters and an
    // employee's name fit their columns side by side.
    struct Column
    {
        const char *caption;
        const char *column;
        qreal left, width;
        bool wrap;
        bool isDate;
    };
    // The wrap flag concerns the caption only; the values stay on one line of 6.5. A column
    // holding a date must be flagged so, or it would bypass date().
    static const Column columns[] = {
        {"รหัสหลักสูตร/วิชา", "edu_no", 0, 20, true, false},
        {"ชื่อหลักสูตร/วิชา", "edu_name", 21, 66, false, false},
        {"ชื่อพนักงาน/เจ้าหน้าที่", "m_edu_name", 90, 39, true, false},
        {"วันที่เริ่มต้น", "begin_date", 130, 24, false, true},
        {"วันที่สิ้นสุด", "end_date", 155, 24, false, true},
        {"ผล", "edu_grade", 180, 15.9, false, false},
    };
    // Only edu_no meets both conditions, so its caption gets 31 in place of 20. The caption of
    // m_edu_name wraps too, but within its own 39.
    QList<Frame::Caption> captions;
    // The code's caption wraps over the room of the name's, which stands on
    // its second line.
    for (const Column &c : columns)
        captions.append({QString::fromUtf8(c.caption), c.left, c.wrap && c.left == 0 ? 31 : c.width, ReportAlign::Left,
                         c.wrap, 13});
    ReportDefinition report = Frame({courseTitle(), {}, {}, false}, printedDate).definition(captions);
    ReportBand &band = report.detail();
    band.setHeight(6.5);
    for (const Column &c : columns) {
        const QString column = QString::fromLatin1(c.column);
        const QRectF rect(c.left, 0, c.width, 6.5);
        // Both helpers give an item in the data font; the size of 12 is set afterwards so that it
        // applies to dates and texts alike.
        band.add((c.isDate ? date(column, rect) : Frame::data(column, rect)).setPointSize(12));
    }
    return layOut(report, rows);
}

// Any kind other than 2 gets the good conduct title, not just 1.
QString conductTitle(int kind)
{
    return kind == 2 ? QStringLiteral("รายงานความผิด การถูกลงโทษ") : QStringLiteral("รายงานความดี ความชอบ");
}

// The kind changes the title and the last caption but does not filter the rows, so the caller must
// pass entries of that same kind.
PageModel conduct(const PersonnelRows &rows, int kind, const QString &printedDate)
{
    // Uses the same test as conductTitle(); keep the two in step, or the heading and the column
    // could disagree.
    const QString entryCaption = kind == 2 ? QStringLiteral("ความผิด การถูกลงโทษ") : QStringLiteral("ความดี ความชอบ");
    ReportDefinition report = Frame({conductTitle(kind), {}, {}, true}, printedDate)
                                  .definition({{QStringLiteral("รหัสพนักงาน"), 0, 30},
                                               {QStringLiteral("ชื่อพนักงาน"), 32, 62},
                                               {entryCaption, 96, kWidth - 96}});
    ReportBand &band = report.detail();
    band.setHeight(kLine);
    band.add(Frame::data(QStringLiteral("good_no"), {0, 0, 30, kLine}));
    band.add(Frame::data(QStringLiteral("per_name"), {32, 0, 62, kLine}));
    band.add(Frame::data(QStringLiteral("good_name"), {96, 0, kWidth - 96, kLine}));
    return layOut(report, rows);
}

// Any field other than Like gets the title for special abilities.
QString hobbyTitle(HobbyField field)
{
    return field == HobbyField::Like ? QStringLiteral("รายงานสิ่งที่ชอบ ของสะสม") : QStringLiteral("รายงานความสามารถพิเศษ");
}

// The search text is only printed in the heading, to say what the list was made for; the rows must
// already be the result of that search.
PageModel hobbies(const PersonnelRows &rows, HobbyField field, const QString &searchText, const QString &printedDate)
{
    ReportDefinition report =
        Frame({hobbyTitle(field), {}, QStringLiteral("ข้อมูลที่ต้องการค้นหา  ") + searchText, true}, printedDate)
            .definition({{QStringLiteral("รหัสพนักงาน"), 0, 30},
                         {QStringLiteral("ชื่อพนักงาน"), 32, 56},
                         {QStringLiteral("ตำแหน่ง"), 89, 58},
                         {QStringLiteral("สังกัด"), 148, kWidth - 148}});
    ReportBand &band = report.detail();
    band.setHeight(kLine);
    band.add(Frame::data(QStringLiteral("per_no"), {0, 0, 30, kLine}));
    band.add(Frame::data(QStringLiteral("per_name"), {32, 0, 56, kLine}));
    band.add(Frame::data(QStringLiteral("posi_name"), {89, 0, 58, kLine}));
    band.add(Frame::data(QStringLiteral("posi_office1"), {148, 0, kWidth - 148, kLine}));
    return layOut(report, rows);
}

namespace {

// The lines of the employee sheet: a caption and its value, one under the other.
class SheetLines
{
public:
    // Keeps a reference to the band, which must outlive this object. Captions fill the room left
    // of valueLeft, values run from there to right.
    SheetLines(ReportBand &band, qreal valueLeft, qreal right) : m_band(band), m_valueLeft(valueLeft), m_right(right) {}

    // The caption takes one line and the value the number asked for, wrapping only if that is more
    // than one. The position moves on by the lines reserved, even for an empty value, so missing
    // data does not shift the sheet.
    void add(const QString &caption, const QString &value, int lines = 1)
    {
        m_band.add(Frame::label(caption, {0, m_y, m_valueLeft - 2, kSheetLine}));
        m_band.add(text(value, {m_valueLeft, m_y, m_right - m_valueLeft, lines * kSheetLine}).setWordWrap(lines > 1));
        m_y += lines * kSheetLine;
    }
    // Level, step and salary side by side.
    void addGrade(const QVariantMap &row)
    {
        // The offsets count from the value column, so the grade moves with it. They do not heed
        // m_right: with values at 74 the salary ends at 74 + 67 + 32 = 173, so this line belongs
        // where the full width is free.
        const qreal l = m_valueLeft;
        m_band.add(Frame::label(QStringLiteral("ระดับ"), {0, m_y, 20, kSheetLine}));
        m_band.add(text(row.value(QStringLiteral("posi_level")).toString(), {l, m_y, 14, kSheetLine}));
        m_band.add(Frame::label(QStringLiteral("ขั้น"), {l + 16, m_y, 10, kSheetLine}));
        m_band.add(text(row.value(QStringLiteral("posi_branch")).toString(), {l + 27, m_y, 14, kSheetLine}));
        m_band.add(Frame::label(QStringLiteral("เงินเดือน"), {l + 44, m_y, 22, kSheetLine}));
        // A row without a salary column, such as an empty map, prints a blank here and not a zero
        // amount.
        const QVariant salary = row.value(QStringLiteral("salary"));
        m_band.add(text(salary.isValid() ? ReportNumberFormat::format(salary.toDouble(), ReportNumberFormat::amount)
                                         : QString(),
                        {l + 67, m_y, 32, kSheetLine}, ReportAlign::Right));
        m_y += kSheetLine;
    }
    // Takes 4 in height, with the rule in the middle.
    void section()
    {
        m_y += 2;
        m_band.add(ReportItem::rule({0, m_y}, {kWidth, m_y}).setLineWidth(0.1));
        m_y += 2;
    }
    // Affects only the lines added afterwards; those already in the band keep their width.
    void setRight(qreal right) { m_right = right; }
    // The top of the next line, and so after the last line the height that the band needs.
    qreal y() const { return m_y; }

    static constexpr qreal kSheetLine = 7.5;

private:
    ReportBand &m_band;
    qreal m_valueLeft;
    qreal m_right;
    qreal m_y = 0;
};

// A column missing from the row gives an empty text, so its caption is still printed with nothing
// beside it.
QString value(const QVariantMap &row, const char *column)
{
    return row.value(QString::fromLatin1(column)).toString();
}

}

// Fills one detail band from top to bottom; the order of the calls on the lines helper is the
// order on paper.
PageModel employeeSheet(const EmployeeSheet &sheet, const QString &printedDate)
{
    ReportDefinition report = Frame({kPersonTitle, {}, {}, false}, printedDate).definition({});
    ReportBand &band = report.detail();
    constexpr qreal photoWidth = 38;
    band.add(ReportItem::picture(sheet.photo, {kWidth - photoWidth, 0, photoWidth, 48}));
    // The outline is an item of its own over the same rectangle, added whatever the photo holds.
    band.add(ReportItem::box({kWidth - photoWidth, 0, photoWidth, 48}).setLineWidth(0.1));

    const QVariantMap &p = sheet.person;
    // The first values stop 4 short of the photo, until setRight() below gives the lines the full
    // width.
    SheetLines lines(band, 74, kWidth - photoWidth - 4);
    lines.add(QStringLiteral("รหัสพนักงาน"), value(p, "per_no"));
    lines.add(QStringLiteral("ชื่อพนักงาน"), value(p, "per_name"));
    lines.add(QStringLiteral("เลขบัตรประชาชน"), value(p, "per_idcard"));
    lines.add(QStringLiteral("เพศ"), value(p, "per_sex"));
    lines.add(QStringLiteral("สถานะ"), value(p, "per_status"));
    lines.add(QStringLiteral("ว.ด.ป. เกิด"), TypedDate::text(p.value(QStringLiteral("per_birth")).toDate()));
    lines.setRight(kWidth);
    lines.add(QStringLiteral("สัญชาติ"), sheet.nationName);
    lines.add(QStringLiteral("ศาสนา"), sheet.religionName);
    lines.add(QStringLiteral("อายุ"), sheet.age);
    lines.add(QStringLiteral("ที่อยู่"), sheet.address, 2);
    // With no caption, the contact reads as a continuation of the address above it.
    lines.add(QString(), sheet.contact);

    lines.section();
    // This section describes the first appointment and reads its own row; the last section returns
    // to the person's row.
    const QVariantMap &f = sheet.first;
    lines.add(QStringLiteral("บรรจุครั้งแรกในตำแหน่ง"), value(f, "posi_name"));
    lines.add(QStringLiteral("วันที่เริ่มบรรจุเข้าทำงานครั้งแรก"),
              TypedDate::text(f.value(QStringLiteral("posi_date_in")).toDate()));
    lines.add(QStringLiteral("เลขที่ตำแหน่ง"), value(f, "posi_no"));
    lines.add(QStringLiteral("สังกัด"), value(f, "m_office"));
    lines.addGrade(f);
    lines.add(QStringLiteral("เป็นเวลา"), sheet.service);

    lines.section();
    // An invalid date means that the employment goes on. Only the captions and the extra line
    // differ; the lines after the branch read the same values in both cases.
    if (sheet.endedOn.isValid()) {
        // An ended employment is said so: the position below is the last one held.
        lines.add(QStringLiteral("สิ้นสุดการเป็นพนักงาน"),
                  QStringLiteral("%1  (%2)").arg(TypedDate::text(sheet.endedOn), sheet.endingName));
        lines.add(QStringLiteral("ตำแหน่งสุดท้าย"), value(p, "posi_name"));
    } else {
        lines.add(QStringLiteral("ปัจจุบันดำรงตำแหน่ง"), value(p, "posi_name"));
    }
    lines.add(QStringLiteral("เลขที่ตำแหน่ง"), value(p, "posi_no"));
    lines.add(QStringLiteral("วันที่ดำรงตำแหน่ง"), TypedDate::text(sheet.presentSince));
    lines.add(QStringLiteral("สังกัด"), sheet.affiliation);
    lines.addGrade(p);
    // Can only be set now that all lines are in: 23 lines of 7.5 and two sections of 4 make 180.5,
    // or 188 with the extra line of an ended employment.
    band.setHeight(lines.y());

    // The detail band prints once per row, so one row is needed to get one sheet. It can be empty
    // because the items are fixed labels and pictures that read no column.
    VariantMapRows one;
    one.append({});
    return report.layout(one);
}

}
