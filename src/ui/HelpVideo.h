#pragma once

#include <QString>

// Help documents and videos are opened with the desktop's default program,
// relative to the working folder. They are not shipped: where the file is
// missing, the user guide opens at the section of the screen instead
// (UserGuide::sectionFor), never nothing.
namespace HelpVideo {
// True when the document itself was opened; false when the guide was shown.
bool open(const QString &relativePath);
}
