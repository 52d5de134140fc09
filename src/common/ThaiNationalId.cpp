#include "common/ThaiNationalId.h"

namespace ThaiNationalId {

QChar checkDigit(const QString &twelve)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (twelve[i].unicode() - u'0') * (13 - i);
    return QChar(u'0' + (11 - sum % 11) % 10);
}

bool isValid(const QString &text)
{
    if (text.size() != 13)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return checkDigit(text.left(12)) == text[12];
}

}
