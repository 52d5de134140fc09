#include "ui/PreloadedIconStyle.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace {

// Qt's own files of an icon (":/qt-project.org/styles/commonstyle/images/"
// + stem + "-" + size + ".png"), as Fusion names them.
struct IconFiles
{
    QStyle::StandardPixmap which;
    const char *stem;
    const char *rightToLeftStem;
    QList<int> sizes;
};

const QList<IconFiles> &iconFiles()
{
    static const QList<IconFiles> files = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h", "toolbar-ext-h-rtl", {8, 16, 32}},
        {QStyle::SP_ComputerIcon, "computer", "computer", {16}},
    };
    return files;
}

// A PNG read as PNG: the reader asks no plug-in what the file is.
QPixmap pngFile(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon iconOf(const IconFiles &files, bool rightToLeft)
{
    QIcon icon;
    for (int size : files.sizes) {
        const QPixmap pixmap = pngFile(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                           .arg(QLatin1String(rightToLeft ? files.rightToLeftStem : files.stem))
                                           .arg(size));
        if (pixmap.isNull())
            return {}; // not where this Qt keeps it: the style's own then
        icon.addPixmap(pixmap);
    }
    return icon;
}

}

PreloadedIconStyle::PreloadedIconStyle() : QProxyStyle() {}

QIcon PreloadedIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                       const QWidget *widget) const
{
    if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
        const bool rightToLeft = (option ? option->direction : widget ? widget->layoutDirection()
                                                                      : QGuiApplication::layoutDirection())
            == Qt::RightToLeft;
        for (const IconFiles &files : iconFiles())
            if (files.which == standardIcon)
                if (QIcon icon = iconOf(files, rightToLeft); !icon.isNull())
                    return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
