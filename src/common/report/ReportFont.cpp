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

namespace {

// Texts are measured on a fine device, so that hinting does not round them.
constexpr int kMeasureDpi = 1200;

const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        image.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return image;
    }();
    return device;
}

}

qreal ReportFont::textWidthMm(const QString &text) const
{
    return QFontMetricsF(toQFont(), &measuringDevice()).horizontalAdvance(text) / kMeasureDpi * 25.4;
}

QString ReportFont::elided(const QString &text, qreal widthMm) const
{
    return QFontMetricsF(toQFont(), &measuringDevice()).elidedText(text, Qt::ElideRight, widthMm / 25.4 * kMeasureDpi);
}
