#include "data/JournalModeChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

JournalModeChoice::NetworkTest &networkTest()
{
    static JournalModeChoice::NetworkTest test;
    return test;
}

}

JournalModeChoice::Mode JournalModeChoice::forFolder(const QString &folder)
{
    const NetworkTest &test = networkTest();
    const bool network = test ? test(folder) : isOnNetwork(folder);
    return network ? Mode::Rollback : Mode::Wal;
}

QString JournalModeChoice::pragmaValue(Mode mode)
{
    return mode == Mode::Wal ? QStringLiteral("wal") : QStringLiteral("delete");
}

bool JournalModeChoice::isNetworkFileSystemType(const QByteArray &type)
{
    // A rollback journal is safe anywhere, WAL only on one host: a file
    // system that may be remote counts as remote.
    static const QList<QByteArray> network = {
        "nfs",        "nfs4",           "cifs",          "smb",        "smb2",          "smb3",
        "smbfs",      "afs",            "coda",          "9p",         "ncp",           "ncpfs",
        "ceph",       "glusterfs",      "lustre",        "gpfs",       "davfs",         "afpfs",
        "webdav",     "fuse.sshfs",     "fuse.glusterfs", "fuse.cephfs", "fuse.davfs",  "fuse.smbnetfs",
        "fuse.gvfsd-fuse", "fuse.rclone", "fuse.s3fs",   "fuse.curlftpfs"};
    return network.contains(type.toLower());
}

bool JournalModeChoice::isOnNetwork(const QString &folder)
{
    const QString absolute = QFileInfo(folder).absoluteFilePath();
#ifdef Q_OS_WIN
    if (absolute.startsWith(QLatin1String("//")) || absolute.startsWith(QLatin1String("\\\\")))
        return true;
    const QString root = QDir::toNativeSeparators(absolute.left(3));
    return GetDriveTypeW(reinterpret_cast<const wchar_t *>(root.utf16())) == DRIVE_REMOTE;
#else
    const QStorageInfo storage(absolute);
    return storage.isValid() && isNetworkFileSystemType(storage.fileSystemType());
#endif
}

void JournalModeChoice::setNetworkTest(NetworkTest test)
{
    networkTest() = std::move(test);
}
