#pragma once

#include <QProxyStyle>

// The platform's own style, with the few standard icons that every window
// asks for at once (the menu bar's extension arrow, the computer picture of
// the menu) read from Qt's PNG files as PNG. Asked of Fusion itself, each
// such icon is read by a reader that loads every image-format plug-in
// (WebP, SVG, TIFF, MNG, ...) to ask each whether it knows the file, which
// costs the first window about ten milliseconds before it appears. Other
// styles (Windows' own) and other icons are left to the style.
class PreloadedIconStyle : public QProxyStyle
{
public:
    PreloadedIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
