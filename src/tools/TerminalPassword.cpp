#include "tools/TerminalPassword.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

struct TerminalEchoOff::Saved
{
#ifdef Q_OS_WIN
    HANDLE console = nullptr;
    DWORD mode = 0;
#else
    termios settings{};
#endif
};

TerminalEchoOff::TerminalEchoOff()
{
    auto saved = std::make_unique<Saved>();
#ifdef Q_OS_WIN
    saved->console = GetStdHandle(STD_INPUT_HANDLE);
    if (_isatty(_fileno(stdin)) && GetConsoleMode(saved->console, &saved->mode)
        && SetConsoleMode(saved->console, saved->mode & ~DWORD(ENABLE_ECHO_INPUT)))
        m_saved = std::move(saved);
#else
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved->settings) == 0) {
        termios quiet = saved->settings;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL; // the Enter still moves to the next line
        if (tcsetattr(STDIN_FILENO, TCSADRAIN, &quiet) == 0)
            m_saved = std::move(saved);
    }
#endif
}

TerminalEchoOff::~TerminalEchoOff()
{
    if (!m_saved)
        return;
#ifdef Q_OS_WIN
    SetConsoleMode(m_saved->console, m_saved->mode);
    std::fputc('\n', stderr);
#else
    tcsetattr(STDIN_FILENO, TCSADRAIN, &m_saved->settings);
#endif
}
