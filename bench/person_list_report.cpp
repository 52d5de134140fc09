// The employee register list report ("พิมพ์ทั้งหมด" of the employee report
// screen) for 10,000 employees, laid out and written to a PDF file, beside a
// bare QPdfWriter that draws the same texts and lines at the same places in
// the same fonts (taken from the laid-out pages) in the same run. Runs
// alternate; the best run of each is compared, as the machine's other work
// only ever adds time.
// Usage: bench_person_list_report [EMPLOYEES] [RUNS]   (defaults 10000, 5).
// Ends with "ratio : R (limit 1.2)".
#include "BenchSupport.h"

#include "common/report/ReportPainter.h"
#include "personnel/PersonnelReports.h"
#include "gui/ThaiFonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

PersonnelRows employees(int count)
{
    static const char *names[] = {"ศิริชัย สายทอง", "รัตนา ดีประเสริฐ", "ศุภฤกษ์ ศักดิ์สิทธิ์", "ทวีศักดิ์ ภักดี",
                                  "มนัสนันท์ แก้วประเสริฐ"};
    static const char *positions[] = {"ช่างซ่อมบำรุง", "พนักงานฝ่ายผลิต", "ผู้จัดการทั่วไป", "พนักงานขาย"};
    PersonnelRows rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({{"per_no", QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'))},
                     {"per_name", QString::fromUtf8(names[i % 5])},
                     {"posi_no", QStringLiteral("03-%1").arg(i % 1000, 3, 10, QLatin1Char('0'))},
                     {"posi_name", QString::fromUtf8(positions[i % 4])},
                     {"posi_level", QString::number(1 + i % 9)},
                     {"posi_branch", QString::number(1 + i % 15)},
                     {"salary", 9000.0 + (i % 500) * 37.25},
                     {"m_office", QStringLiteral("ฝ่ายผลิต  แผนกซ่อมบำรุง")},
                     {"m_add", QStringLiteral("%1 หมู่ 13 ถนนบางนา-ตราด  ตำบลบางโฉลง อำเภอบางพลี  สมุทรปราการ  10540").arg(i % 400)},
                     {"m_contact", QStringLiteral("โทร. 087-810-%1  ").arg(i % 10000, 4, 10, QLatin1Char('0'))}});
    return rows;
}

double ours(const PersonnelRows &rows, const QString &file)
{
    Stopwatch watch;
    const PageModel model = PersonnelReports::personList(rows, PersonnelReports::PersonBlock::WithAddress,
                                                         QStringLiteral("บริษัท สยามรุ่งเรือง จำกัด"),
                                                         QStringLiteral("31/12/2026"));
    if (!ReportPainter(model).savePdf(file))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return watch.ms();
}

// The same pages drawn straight on a QPdfWriter: each text in its rectangle
// with its font and alignment, each rule as a line.
double bare(const PageModel &model, const QString &file)
{
    Stopwatch watch;
    QPdfWriter writer(file);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const qreal dots = writer.logicalDpiX() / 25.4;
    QFont current;
    bool first = true;
    for (const ReportPage &page : model.pages()) {
        if (!first)
            writer.newPage();
        first = false;
        for (const PlacedItem &item : page.items) {
            const QRectF r(item.rectMm.x() * dots, item.rectMm.y() * dots, item.rectMm.width() * dots,
                           item.rectMm.height() * dots);
            if (item.kind == ReportItem::Kind::Rule) {
                QPen pen(Qt::black);
                pen.setWidthF(item.lineWidthMm * dots);
                pen.setStyle(item.penStyle);
                painter.setPen(pen);
                painter.drawLine(r.topLeft(), r.bottomRight());
                continue;
            }
            const QFont font = item.font.toQFont();
            if (font != current) {
                painter.setFont(font);
                current = font;
            }
            painter.setPen(Qt::black);
            int flags = Qt::TextDontClip;
            flags |= item.wordWrap ? (Qt::AlignTop | Qt::TextWordWrap) : (Qt::AlignVCenter | Qt::TextSingleLine);
            flags |= item.align == ReportAlign::Right ? Qt::AlignRight
                     : item.align == ReportAlign::Centre ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
            painter.drawText(r, flags, item.text);
        }
    }
    painter.end();
    return watch.ms();
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    ThaiFonts::install();
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const PersonnelRows rows = employees(count);
    Stopwatch layoutWatch;
    const PageModel model = PersonnelReports::personList(rows, PersonnelReports::PersonBlock::WithAddress,
                                                         QStringLiteral("บริษัท สยามรุ่งเรือง จำกัด"),
                                                         QStringLiteral("31/12/2026"));
    std::printf("employees : %d, pages : %d, layout alone : %.0f ms\n", count, model.pageCount(), layoutWatch.ms());
    QTemporaryDir dir;
    QList<double> oursMs, bareMs;
    for (int run = 0; run < runs; ++run) {
        oursMs << ours(rows, dir.filePath(QStringLiteral("ours.pdf")));
        bareMs << bare(model, dir.filePath(QStringLiteral("bare.pdf")));
        std::printf("run %d : ours %.0f ms, bare %.0f ms\n", run + 1, oursMs.last(), bareMs.last());
    }
    const double o = *std::min_element(oursMs.begin(), oursMs.end());
    const double b = *std::min_element(bareMs.begin(), bareMs.end());
    std::printf("ours (layout and PDF) : %.0f ms\nbare QPdfWriter       : %.0f ms\n", o, b);
    std::printf("ratio : %.2f (limit 1.2)\n", b > 0 ? o / b : 0.0);
    return 0;
}
