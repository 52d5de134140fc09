// The Windows-only pieces of the program as a Windows program of their own:
// compiled and linked by MinGW (the windows_compile test), and, where Wine or
// Windows can run it, it exits 0 when the file-name rules hold there too.
#include "common/WindowsConsole.h"
#include "common/WindowsFileName.h"

#include <cstdio>

int main()
{
    WindowsConsole::useUtf8();
    const bool rulesHold = WindowsFileName::isAllowed("E001.jpg") && !WindowsFileName::isAllowed("CON.jpg")
        && !WindowsFileName::isAllowed("a?.jpg") && !WindowsFileName::isAllowed("x.jpg.");
    std::puts(rulesHold ? "ok" : "file-name rules do not hold");
    return rulesHold ? 0 : 1;
}
