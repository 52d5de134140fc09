#include "common/report/ReportFont.h"

#include <QFontMetricsF>
#include <QImage>

QFont ReportFont::toQFont() const
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

qreal ReportFont::textWidthMm(const QString &text) const
{
    // Measured on a fine device, so that hinting does not round the width.
    constexpr int dpi = 1200;
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        return image;
    }();
    return QFontMetricsF(toQFont(), &device).horizontalAdvance(text) / dpi * 25.4;
}
