#pragma once

#include <string>

// Whether a file name (UTF-8, no folder) is one that Windows can hold: no
// character of < > : " / \ | ? * nor a control character, no trailing dot
// or space, and not a name Windows reserves for a device (CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9, with any extension: "con.jpg" too). A data
// folder is shared between Linux and Windows workstations, so the rule holds
// on every system. Free of Qt, so that it can be compiled for Windows on its
// own.
namespace WindowsFileName {

bool isAllowed(const std::string &utf8Name);

}
