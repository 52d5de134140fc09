#include "personnel/PersonPhotoFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

PersonPhotoFolder::PersonPhotoFolder(const QString &dataFolder)
    : m_folder(QDir(dataFolder).filePath(QStringLiteral("picture")))
{
}

bool PersonPhotoFolder::isPlainName(const QString &photoName)
{
    if (photoName.trimmed().isEmpty() || photoName.contains(QLatin1String("..")))
        return false;
    for (QChar c : photoName)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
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
    QDir().mkpath(m_folder);
    if (QFile::exists(*target) && !QFile::remove(*target))
        return false;
    return QFile::copy(sourceFile, *target);
}
