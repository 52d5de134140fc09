#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The journal an SQLite database runs in, chosen by where its folder lies.
// WAL keeps readers going while one workstation writes, but its shared
// memory index works only among processes of one host: on a network file
// system (SMB/CIFS, NFS and the like; a remote drive on Windows) the
// database runs with a rollback journal instead, which the file locks of
// the share protect. A local folder keeps WAL.
class JournalModeChoice
{
public:
    enum class Mode { Wal, Rollback };

    // Says whether a folder lies on a network file system.
    using NetworkTest = std::function<bool(const QString &folder)>;

    static Mode forFolder(const QString &folder);
    // The value for PRAGMA journal_mode, and what the pragma answers.
    static QString pragmaValue(Mode mode);

    // The detection from the file system (the default NetworkTest).
    static bool isOnNetwork(const QString &folder);
    // Whether a file-system type name (as QStorageInfo gives it on Linux and
    // the BSDs) is one of a network share.
    static bool isNetworkFileSystemType(const QByteArray &type);

    // Replaces the detection (tests); an empty function restores it.
    static void setNetworkTest(NetworkTest test);
};
