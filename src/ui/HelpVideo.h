#pragma once

#include <QString>

// Help documents and videos are opened with the desktop's default program,
// relative to the working folder. A file that does not exist does nothing.
namespace HelpVideo {
bool open(const QString &relativePath);
}
