// Start-up of the program as a whole process, from its launch to the first
// paint of its main window, on a data folder of its own, offscreen; beside a
// bare Qt program that shows a QMainWindow and ends at its first paint. The
// program reads its data folder and opens the login screen right after that
// paint, so neither is counted. Both are started by QProcess in turns, each
// after a first run that is not counted (so both find their libraries in
// the page cache); the medians are compared.
// Usage: bench_start_up [RUNS]   (default 15 of each). Ends with
// "ratio : R (limit 1.5)".
#include "BenchSupport.h"

#include "data/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Milliseconds from the start of the process to its end, or -1 when it did
// not end well.
double runOnce(const QString &program, const QString &workingFolder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QS_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    Stopwatch clock;
    process.start(program, {});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s did not end well\n", qPrintable(program));
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return clock.ms();
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir data, working;
    DataFolder::create({data.path(), "admin", "admin", {}});
    {
        QFile appPath(QDir(working.path()).filePath(QStringLiteral("app_path.txt")));
        appPath.open(QIODevice::WriteOnly);
        appPath.write((data.path() + QLatin1Char('/')).toUtf8());
    }
    const QString ours = QStringLiteral(QS_PROGRAM);
    const QString bare = QStringLiteral(QS_BARE_WINDOW);
    if (runOnce(ours, working.path()) < 0 || runOnce(bare, working.path()) < 0)
        return 1;
    QList<double> oursMs, bareMs;
    for (int i = 0; i < runs; ++i) {
        const bool oursFirst = i % 2 == 0;
        const double a = runOnce(oursFirst ? ours : bare, working.path());
        const double b = runOnce(oursFirst ? bare : ours, working.path());
        if (a < 0 || b < 0)
            return 1;
        oursMs << (oursFirst ? a : b);
        bareMs << (oursFirst ? b : a);
    }
    std::sort(oursMs.begin(), oursMs.end());
    std::sort(bareMs.begin(), bareMs.end());
    std::printf("runs               : %d of each\n", runs);
    std::printf("program            : median %.1f ms (min %.1f, max %.1f)\n", median(oursMs), oursMs.first(),
                oursMs.last());
    std::printf("bare QMainWindow   : median %.1f ms (min %.1f, max %.1f)\n", median(bareMs), bareMs.first(),
                bareMs.last());
    std::printf("ratio : %.2f (limit 1.5)\n", median(oursMs) / median(bareMs));
    return 0;
}
