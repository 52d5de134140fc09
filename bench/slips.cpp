// All pay slips of a 1,000-employee pay period to one PDF file through the
// report layer (the slips laid out by SlipReport, the page model painted by
// ReportPainter), timed with the time per slip, beside the bare baseline:
// the same texts and rules in the same places and fonts drawn straight on a
// QPdfWriter by one QPainter. Both slip layouts are measured.
// Usage: bench_slips [EMPLOYEES]   (default 1000). Ends with the line
// "ratio : R (limit 1.25)", R = report layer / bare QPdfWriter, of the
// large slip.
#include "BarePdf.h"

#include "common/report/ReportPainter.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/DemoData.h"
#include "data/Sql.h"
#include "payroll/PayPeriodService.h"
#include "payroll/SlipReport.h"
#include "payroll/SlipService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double viaReport(const SlipCompany &company, const QList<SlipLine> &lines, const SlipPrint &print,
                 const QString &path, PageModel *laidOut)
{
    QElapsedTimer timer;
    timer.start();
    *laidOut = SlipReport::layout(company, lines, print);
    ReportPainter(*laidOut).savePdf(path);
    return timer.nsecsElapsed() / 1e9;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    QElapsedTimer readTimer;
    readTimer.start();
    lines = service.period(created->workId);
    std::printf("period read        : %.1f ms (%lld slips)\n", readTimer.nsecsElapsed() / 1e6,
                static_cast<long long>(lines.size()));
    const SlipCompany company = service.company();

    double ratio = 0;
    for (SlipLayout layout : {SlipLayout::Compact, SlipLayout::Large}) {
        SlipPrint print;
        print.layout = layout;
        double best[2] = {1e9, 1e9};
        int pages = 0;
        for (int round = 0; round < 5; ++round) {
            PageModel model;
            best[0] = std::min(best[0], viaReport(company, lines, print, QDir(dir.path()).filePath("ours.pdf"), &model));
            pages = model.pageCount();
            best[1] = std::min(best[1], bare(cellsOf(model), model.pageSetup().pageLayout(),
                                             QDir(dir.path()).filePath("bare.pdf")));
        }
        const char *name = layout == SlipLayout::Large ? "large" : "compact";
        std::printf("%-7s slips      : %.1f ms for %d slips, %.3f ms per slip (bare QPdfWriter %.1f ms, %.3f ms per slip)\n",
                    name, best[0] * 1e3, pages, best[0] * 1e3 / std::max(1, pages), best[1] * 1e3,
                    best[1] * 1e3 / std::max(1, pages));
        ratio = best[0] / best[1];
    }
    std::printf("ratio : %.2f (limit 1.25)\n", ratio);
    return 0;
}
