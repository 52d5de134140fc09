#pragma once

#include <QFont>
#include <QString>

// The font of one report item. The family is one of the names the program uses
// ("CordiaUPC", "EucrosiaUPC"); ThaiFonts::install() maps them to installed fonts.
struct ReportFont
{
    QString family = QStringLiteral("CordiaUPC");
    qreal pointSize = 14;
    bool bold = false;
    bool underline = false;

    QFont toQFont() const;
    // How wide a text prints in this font, in millimetres.
    qreal textWidthMm(const QString &text) const;
    // The text, cut at the end with an ellipsis where it is wider than this.
    QString elided(const QString &text, qreal widthMm) const;

    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};
