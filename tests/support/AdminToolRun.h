#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The admin tool run as a user runs it, with nothing on its standard input:
// its exit code and what it printed.
struct ToolResult
{
    int exitCode;
    QString out;
    QString err;
};

inline ToolResult runAdminTool(const QStringList &args)
{
    QProcess p;
    p.start(qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin"), args);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
