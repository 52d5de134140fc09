#include "personnel/PersonPhotoFolder.h"

#include "common/FileModes.h"
#include "common/WindowsFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

PersonPhotoFolder::PersonPhotoFolder(const QString &dataFolder)
    : m_folder(QDir(dataFolder).filePath(QStringLiteral("picture")))
{
}

bool PersonPhotoFolder::isPlainName(const QString &photoName)
{
    if (photoName.trimmed().isEmpty() || photoName.contains(QLatin1String("..")))
        return false;
    return WindowsFileName::isAllowed(photoName.toStdString());
}

std::optional<QString> PersonPhotoFolder::pathOf(const QString &photoName) const
{
    if (!isPlainName(photoName))
        return std::nullopt;
    return QDir(m_folder).filePath(photoName);
}

QImage PersonPhotoFolder::loadOrBlank(const QString &photoName) const
{
    QImage image;
    if (const auto path = pathOf(photoName))
        image.load(*path);
    if (image.isNull())
        image.load(QDir(m_folder).filePath(blankName()));
    return image;
}

bool PersonPhotoFolder::copyIn(const QString &sourceFile, const QString &photoName) const
{
    const auto target = pathOf(photoName);
    if (!target)
        return false;
    // Choosing the file that already is the photo leaves it as it is; removing
    // it first would lose it.
    const QFileInfo source(sourceFile);
    if (source.exists() && source.canonicalFilePath() == QFileInfo(*target).canonicalFilePath())
        return true;
    // The copy is written under a temporary name in the folder and replaces
    // the photo only once it is whole: a source that vanished, cannot be read
    // or a full disk leaves the employee's photo as it was.
    QFile in(sourceFile);
    if (!QDir().mkpath(m_folder) || !in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(*target);
    if (!out.open(QIODevice::WriteOnly) || !FileModes::restrict(out))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0)
            return false; // the QSaveFile is discarded, the temporary file removed
        if (n == 0)
            break;
        if (out.write(buffer, n) != n)
            return false;
    }
    return out.commit();
}
