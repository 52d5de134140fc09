#include "common/WindowsFileName.h"

#include <algorithm>
#include <cctype>

namespace WindowsFileName {
namespace {

bool isForbiddenCharacter(unsigned char c)
{
    static const std::string forbidden = "<>:\"/\\|?*";
    return c < 0x20 || forbidden.find(static_cast<char>(c)) != std::string::npos;
}

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The device names, which Windows takes for the device whatever follows
// their first dot (trailing spaces before it included).
bool isReservedName(const std::string &name)
{
    std::string stem = upper(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    for (const char *device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (stem == device)
            return true;
    return stem.size() == 4 && (stem.rfind("COM", 0) == 0 || stem.rfind("LPT", 0) == 0) && stem[3] >= '1'
        && stem[3] <= '9';
}

}

bool isAllowed(const std::string &utf8Name)
{
    if (utf8Name.empty() || utf8Name == "." || utf8Name == "..")
        return false;
    if (std::any_of(utf8Name.begin(), utf8Name.end(), [](char c) { return isForbiddenCharacter(static_cast<unsigned char>(c)); }))
        return false;
    const char last = utf8Name.back();
    if (last == '.' || last == ' ')
        return false;
    return !isReservedName(utf8Name);
}

}
