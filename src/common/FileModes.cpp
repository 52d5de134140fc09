#include "common/FileModes.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace FileModes {
namespace {

bool g_group = false;

#ifdef Q_OS_UNIX
void setMask(bool group)
{
    g_group = group;
    ::umask(group ? 007 : 077);
}
#else
void setMask(bool group)
{
    g_group = group;
}
#endif

}

void usePrivateModes()
{
    setMask(false);
}

void followDataFolder(const QString &dataFolder)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    const QByteArray path = QFile::encodeName(dataFolder);
    const bool group = ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && (info.st_mode & S_ISGID);
    if (group != g_group)
        setMask(group);
#else
    Q_UNUSED(dataFolder);
#endif
}

bool sharedWithGroup()
{
    return g_group;
}

QFileDevice::Permissions filePermissions()
{
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser;
    if (g_group)
        p |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    return p;
}

bool restrict(QFileDevice &file)
{
#ifdef Q_OS_UNIX
    return file.setPermissions(filePermissions());
#else
    Q_UNUSED(file);
    return true;
#endif
}

bool restrict(const QString &path)
{
#ifdef Q_OS_UNIX
    return QFile::setPermissions(path, filePermissions());
#else
    Q_UNUSED(path);
    return true;
#endif
}

}
