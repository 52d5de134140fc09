#pragma once

// The console of a command-line program on Windows speaks the OEM code page
// unless told otherwise, so Thai printed as UTF-8 comes out garbled and Thai
// typed in arrives in another encoding. useUtf8() switches the console's
// output and input to UTF-8; elsewhere the terminal is UTF-8 already and it
// does nothing. Free of Qt, so that it can be compiled for Windows on its
// own.
namespace WindowsConsole {

// True when the console now speaks UTF-8 (always true outside Windows;
// false on Windows when the program has no console, its output going to a
// file or a pipe).
bool useUtf8();

}
