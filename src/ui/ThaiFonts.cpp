#include "ui/ThaiFonts.h"

#include <QFont>
#include <QStringList>

namespace ThaiFonts {

void install()
{
    // Free Thai fonts of the TLWG collection, with common Windows Thai fonts
    // after them for machines that have those instead.
    const QStringList cordia = {"Laksaman", "TH Sarabun New", "Garuda", "Loma", "Tahoma"};
    const QStringList eucrosia = {"Garuda", "Loma", "Laksaman", "Tahoma"};
    QFont::insertSubstitutions(QStringLiteral("CordiaUPC"), cordia);
    QFont::insertSubstitutions(QStringLiteral("EucrosiaUPC"), eucrosia);
}

}
