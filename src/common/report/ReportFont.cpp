#include "common/report/ReportFont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <QTextOption>

void ReportFont::installSubstitutions()
{
    // Free Thai fonts of the TLWG collection, with common Windows Thai fonts
    // after them for machines that have those instead.
    const QStringList cordia = {"Laksaman", "TH Sarabun New", "Garuda", "Loma", "Tahoma"};
    const QStringList eucrosia = {"Garuda", "Loma", "Laksaman", "Tahoma"};
    QFont::insertSubstitutions(QStringLiteral("CordiaUPC"), cordia);
    QFont::insertSubstitutions(QStringLiteral("EucrosiaUPC"), eucrosia);
}

QFont ReportFont::toQFont() const
{
    // Whoever lays out or draws a report (a screen, or the administrator's
    // command writing PDF files) gets the same fonts.
    static const bool installed = (installSubstitutions(), true);
    Q_UNUSED(installed);
    // One QFont per font of the reports for the whole run: a QFont keeps the
    // font engines it was resolved to, so every page and every file after
    // the first draws with fonts that are ready.
    static QHash<QString, QFont> made;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(family).arg(pointSize).arg(bold).arg(underline);
    auto found = made.constFind(key);
    if (found != made.constEnd())
        return found.value();
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    // Reports go to paper and PDF: glyphs keep their designed widths (as they
    // are measured) and are not fitted to a screen's pixels, which also spares
    // the hinting of every glyph of every file.
    font.setHintingPreference(QFont::PreferNoHinting);
    made.insert(key, font);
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

// Every text of a report is measured when it is laid out, in the few fonts
// the reports use; their metrics are made once.
const QFontMetricsF &metricsOf(const ReportFont &font)
{
    static QHash<QString, QFontMetricsF> cache;
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(font.family).arg(font.pointSize).arg(font.bold).arg(font.underline);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.insert(key, QFontMetricsF(font.toQFont(), &measuringDevice()));
    return found.value();
}

}

qreal ReportFont::textWidthMm(const QString &text) const
{
    return metricsOf(*this).horizontalAdvance(text) / kMeasureDpi * 25.4;
}

QString ReportFont::elided(const QString &text, qreal widthMm) const
{
    return metricsOf(*this).elidedText(text, Qt::ElideRight, widthMm / 25.4 * kMeasureDpi);
}

qreal ReportFont::lineSpacingMm() const
{
    return metricsOf(*this).lineSpacing() / kMeasureDpi * 25.4;
}

QStringList ReportFont::wrapped(const QString &text, qreal widthMm) const
{
    // Lines keep their blanks, so that they join back into the text.
    QTextLayout layout(text, toQFont(), &measuringDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal width = widthMm / 25.4 * kMeasureDpi;
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}
