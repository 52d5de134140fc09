#pragma once

#include <QString>

// The files of the open data folders that no export, PDF or picture save may
// write over: the database and its journal companions, the logo, the photos.
// The data layer names them when it opens a folder; every writer asks before
// it writes. Paths are compared canonically (symbolic links resolved, and
// without regard to case on Windows), so another spelling of the same file
// is the same file.
class ProtectedFiles
{
public:
    // `what` says what the file is, for the refusal ("ฐานข้อมูล", "โลโก้").
    static void protectFile(const QString &file, const QString &what);
    static void protectFolder(const QString &folder, const QString &what);

    // The Thai refusal naming `target` when it is a protected file or lies
    // inside a protected folder; empty when it may be written.
    static QString refusal(const QString &target);

    // The path a write to `path` would reach: the existing file with its
    // links resolved, or the resolved folder with the file's name.
    static QString canonicalTarget(const QString &path);

    // Forgets everything protected (tests).
    static void clear();
};
