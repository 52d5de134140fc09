#include "ui/HelpVideo.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace HelpVideo {

bool open(const QString &relativePath)
{
    const QString path = QDir::current().filePath(QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}
