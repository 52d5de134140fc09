#include "settings/CompanyLogo.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace {

QImage readByContent(const QString &file, QString *error)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), reader.errorString());
    return image;
}

QImage onWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

}

QString CompanyLogo::fileName() const
{
    return m_dataPath + QStringLiteral("my_logo.jpg");
}

QString CompanyLogo::pngFileName() const
{
    return m_dataPath + QStringLiteral("my_logo.png");
}

QImage CompanyLogo::load()
{
    m_error.clear();
    if (!QFileInfo::exists(fileName()) && QFileInfo::exists(pngFileName()) && !convertPng())
        return {};
    return readByContent(fileName(), &m_error);
}

bool CompanyLogo::convertPng()
{
    const QImage png = readByContent(pngFileName(), &m_error);
    if (png.isNull())
        return false;
    QImageWriter writer(fileName(), "jpeg");
    writer.setQuality(95);
    if (writer.write(onWhite(png)))
        return true;
    m_error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName()), writer.errorString());
    return false;
}
