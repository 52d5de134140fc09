#include "ui/HelpVideo.h"

#include "ui/UserGuide.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace HelpVideo {

bool open(const QString &relativePath)
{
    const QString path = QDir::current().filePath(QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    UserGuide::show(UserGuide::sectionFor(relativePath));
    return false;
}

}
