#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The font of one report item. The family is one of the names the program uses
// ("CordiaUPC", "EucrosiaUPC"); installSubstitutions() maps them to installed
// fonts, and every report does so before its first text.
struct ReportFont
{
    QString family = QStringLiteral("CordiaUPC");
    qreal pointSize = 14;
    bool bold = false;
    bool underline = false;

    QFont toQFont() const;
    // Maps "CordiaUPC" and "EucrosiaUPC" to the Thai fonts installed here.
    static void installSubstitutions();
    // How wide a text prints in this font, in millimetres.
    qreal textWidthMm(const QString &text) const;
    // The text, cut at the end with an ellipsis where it is wider than this.
    QString elided(const QString &text, qreal widthMm) const;
    // The distance from one printed line to the next, in millimetres.
    qreal lineSpacingMm() const;
    // The text broken into lines no wider than this, at word boundaries
    // (Thai words included) where it can, anywhere in a word that is wider
    // than the whole line.
    QStringList wrapped(const QString &text, qreal widthMm) const;

    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};
