#include "tools/AdminConsole.h"

#include "data/Database.h"
#include "tools/TerminalPassword.h"

#include <cstdio>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace AdminConsole {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

QTextStream &in()
{
    static QTextStream s(stdin);
    return s;
}

namespace {

bool standardInputIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(fileno(stdin)) != 0;
#endif
}

void waitForInputToClose()
{
    while (!in().readLine().isNull()) {
    }
}

}

// The answer typed at a terminal ends the question's line; an answer read from
// a pipe or a file is not echoed, so the line is ended here, and the next
// question or message starts a line of its own.
QString askLine(const QString &question)
{
    err() << question;
    err().flush();
    const QString answer = in().readLine();
    if (!standardInputIsTerminal()) {
        err() << "\n";
        err().flush();
    }
    return answer;
}

// Nothing of the answer is shown, the Enter that ends it neither, so the line
// is always ended here.
QString askPassword(const QString &question)
{
    QString answer;
    {
        const TerminalEchoOff quiet;
        err() << question;
        err().flush();
        answer = in().readLine();
    }
    err() << "\n";
    err().flush();
    return answer;
}

void pauseAt(const QString &moment)
{
    const QString pause = qEnvironmentVariable("QS_ADMIN_PAUSE");
    if (pause.isEmpty() || (pause != QLatin1String("1") && pause != moment))
        return;
    err() << "paused " << moment << "\n";
    err().flush();
    waitForInputToClose();
}

void pauseBeforeCompletion()
{
    pauseAt(QStringLiteral("before completion"));
}

void pauseDuringOpening()
{
    const QString moment = qEnvironmentVariable("QS_ADMIN_PAUSE_OPENING");
    if (moment.isEmpty())
        return;
    Database::setOpeningPause([moment](const QString &at) {
        if (at != moment)
            return;
        err() << "paused at opening: " << at << "\n";
        err().flush();
        waitForInputToClose();
    });
}

void progress(int done, int total)
{
    err() << "\r" << done << " / " << total << " employees";
    // The last count ends its line, so what the command prints next starts a line of its own.
    if (done >= total)
        err() << "\n";
    err().flush();
}

}
