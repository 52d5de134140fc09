#pragma once

#include "common/Shared.h"

// The start-up of the main window: finds the data folder through
// "app_path.txt" in the working folder and copies the print, cash-drawer and
// office settings into the shared state. Failures are shown through Prompt
// and leave the remaining steps undone; the main window opens regardless.
namespace StartUp {

enum class Result { Loaded, NoAppPath, NoDatabase, NotYet };

// The folder named by the file's text: trailing blanks and line breaks are
// trimmed and a missing trailing separator is added.
QString dataPathFromText(const QString &text);

// The text of "app_path.txt": UTF-8 (a byte-order mark is dropped), or, when
// the bytes are not valid UTF-8, the Thai code page 874 that Windows tools
// write. Bytes that are neither throw Cp874Error.
QString decodeAppPath(const QByteArray &bytes);

Result load(Shared &shared, const QString &workingFolder);

}
