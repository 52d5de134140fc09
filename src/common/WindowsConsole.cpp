#include "common/WindowsConsole.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace WindowsConsole {

bool useUtf8()
{
#ifdef _WIN32
    const bool output = SetConsoleOutputCP(CP_UTF8) != 0;
    const bool input = SetConsoleCP(CP_UTF8) != 0;
    return output && input;
#else
    return true;
#endif
}

}
