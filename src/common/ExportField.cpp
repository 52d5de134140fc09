#include "common/ExportField.h"

namespace ExportField {

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QChar formulaLead(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QChar first = text.front();
    for (const char lead : {'=', '+', '-', '@'})
        if (first == QLatin1Char(lead))
            return first;
    return {};
}

}
