// The pay slips of a 1,000-employee pay period as users make them: one PDF
// file per record, as `quorvistaff-admin slips` and the pay table's
// "สลิปทั้งหมด" save them (SlipService::exportEach: each slip laid out by
// SlipReport and painted by ReportPainter into a file of its own), timed
// with the time per slip, beside the bare baseline: the same cells (texts
// and rules in the same places and fonts) drawn straight on one QPdfWriter
// per slip file by one QPainter, setting the font and the pen only when they
// change. Both slip layouts are measured.
// Usage: bench_slips [EMPLOYEES]   (default 1000). Ends with the line
// "ratio : R (limit 1.25)", R = ours / bare QPdfWriter, of the large slip.
#include "BarePdf.h"

#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/DemoData.h"
#include "data/Sql.h"
#include "payroll/PayPeriodService.h"
#include "payroll/SlipReport.h"
#include "payroll/SlipService.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double ours(const SlipCompany &company, const QList<SlipLine> &lines, const SlipPrint &print, const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    const SlipService::ExportResult result = SlipService::exportEach(company, lines, print, folder);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!result.error.isEmpty() || result.written != lines.size())
        std::fprintf(stderr, "export failed: %s\n", qPrintable(result.error));
    return seconds;
}

// One file per slip, from cells a bare program would hold ready.
double bareFiles(const QList<Pages> &slips, const QPageLayout &layout, const QString &folder)
{
    QDir().mkpath(folder);
    double seconds = 0;
    for (int i = 0; i < slips.size(); ++i)
        seconds += bare(slips[i], layout, QDir(folder).filePath(QStringLiteral("bare-%1.pdf").arg(i)));
    return seconds;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int employees = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    QTemporaryDir dir;
    DataFolder::create({dir.path(), "admin", "admin", {}});
    auto db = Database::open(dir.path(), "d_bench");
    // The demo firm keeps a few former employees and vacant positions: it is
    // made a little larger and its period cut to the size asked for.
    DemoData::fill(*db, {employees + employees / 20 + 10, QDate(2026, 11, 2), {}});
    const auto created = PayPeriodService(*db).createForAll(QDate(2026, 11, 1), QDate(2026, 11, 30));
    const SlipService service(*db);
    QList<SlipLine> lines = service.period(created->workId);
    if (lines.size() > employees) {
        Sql cut(*db, QStringLiteral(" delete from process where per_no > :pper_no "));
        cut.bind("pper_no", lines[employees - 1].record.perNo).exec();
        lines = service.period(created->workId);
    }
    std::printf("slips              : %lld, one PDF file each\n", static_cast<long long>(lines.size()));
    const SlipCompany company = service.company();

    double ratio = 0;
    for (SlipLayout layout : {SlipLayout::Compact, SlipLayout::Large}) {
        SlipPrint print;
        print.layout = layout;
        print.top = print.left = 10;
        QList<Pages> cells;
        QPageLayout pageLayout;
        for (const SlipLine &line : lines) {
            const PageModel model = SlipReport::layout(company, {line}, print);
            cells.append(cellsOf(model));
            pageLayout = model.pageSetup().pageLayout();
        }
        double best[2] = {1e9, 1e9};
        for (int round = 0; round < 3; ++round) {
            best[0] = std::min(best[0], ours(company, lines, print, QDir(dir.path()).filePath("ours")));
            best[1] = std::min(best[1], bareFiles(cells, pageLayout, QDir(dir.path()).filePath("bare")));
        }
        QElapsedTimer layoutTimer;
        layoutTimer.start();
        for (const SlipLine &line : lines)
            SlipReport::layout(company, {line}, print);
        const double layoutMs = layoutTimer.nsecsElapsed() / 1e6;
        const char *name = layout == SlipLayout::Large ? "large" : "compact";
        std::printf("%-7s layout     : %.1f ms of it laying the slips out\n", name, layoutMs);
        const int n = std::max(1, int(lines.size()));
        std::printf("%-7s slips      : %.1f ms, %.3f ms per slip file (bare QPdfWriter %.1f ms, %.3f ms per file)\n",
                    name, best[0] * 1e3, best[0] * 1e3 / n, best[1] * 1e3, best[1] * 1e3 / n);
        ratio = best[0] / best[1];
    }
    std::printf("ratio : %.2f (limit 1.25)\n", ratio);
    return 0;
}
