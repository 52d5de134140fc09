#pragma once

#include "common/Cp874Error.h"

#include <QByteArray>
#include <QString>

// The Thai code page 874 (Windows-874, "CP874" of glibc iconv), in which the
// files that other programs read (bank transfer files) are written. It is a
// fixed single-byte table, built in here so that it works the same on every
// platform: ASCII below 0x80, the euro sign, ellipsis, quotes, bullet, dashes
// and no-break space in 0x80-0xA0, and the Thai block U+0E01-U+0E3A and
// U+0E3F-U+0E5B in 0xA1-0xDA and 0xDF-0xFB.
//
// Nothing is ever replaced by "?": a character the code page cannot hold, or
// a byte it does not define, throws Cp874Error naming it and its position.
class Cp874Codec
{
public:
    static QByteArray encode(const QString &text);
    static QString decode(const QByteArray &bytes);

    // Whether the whole text can be written; for checking a box before saving.
    static bool canEncode(const QString &text);
};
