#include "common/ThaiOrder.h"

#include <QCollator>
#include <QLocale>

namespace ThaiOrder {

const QCollator &collator()
{
    thread_local const QCollator thai(QLocale(QLocale::Thai, QLocale::Thailand));
    return thai;
}

bool followsThaiRules()
{
    // By the Thai rules "เกง" (a leading vowel sorts by its consonant) comes
    // between "กา" and "ขา"; a code-point order puts it after every consonant.
    return collator().compare(QStringLiteral("เกง"), QStringLiteral("ขา")) < 0
        && collator().compare(QStringLiteral("กา"), QStringLiteral("เกง")) < 0;
}

int compare(QStringView a, QStringView b)
{
    return collator().compare(a, b);
}

bool before(QStringView text, QStringView number, QStringView otherText, QStringView otherNumber)
{
    const int c = compare(text, otherText);
    return c != 0 ? c < 0 : number < otherNumber;
}

}
