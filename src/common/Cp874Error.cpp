#include "common/Cp874Error.h"

namespace {

QString codePointName(char32_t codePoint)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QChar(u'0')).toUpper();
}

// The character itself, unless it would not print (controls, lone surrogates).
QString shownCharacter(char32_t codePoint)
{
    const bool printable = codePoint >= 0x20 && !(codePoint >= 0x7F && codePoint < 0xA0)
        && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    if (!printable)
        return {};
    const char32_t units[] = {codePoint};
    return QStringLiteral("\"%1\" ").arg(QString::fromUcs4(units, 1));
}

} // namespace

Cp874Error::Cp874Error(const QString &message, char32_t codePoint, qsizetype position)
    : std::runtime_error(message.toStdString())
    , m_codePoint(codePoint)
    , m_position(position)
{
}

Cp874Error Cp874Error::unencodable(char32_t codePoint, qsizetype position)
{
    const QString character = shownCharacter(codePoint) + '(' + codePointName(codePoint) + ')';
    return Cp874Error(QStringLiteral("ตัวอักษร %1 ตำแหน่งที่ %2 ไม่มีในรหัสภาษาไทย CP874 / "
                                     "the character %1 at position %2 cannot be written in code page 874")
                          .arg(character)
                          .arg(position),
                      codePoint, position);
}

Cp874Error Cp874Error::undefinedByte(unsigned char byte, qsizetype position)
{
    const QString hex = QStringLiteral("0x%1").arg(byte, 2, 16, QChar(u'0')).toUpper().replace(u'X', u'x');
    return Cp874Error(QStringLiteral("รหัส %1 ตำแหน่งที่ %2 ไม่ใช่ตัวอักษรในรหัสภาษาไทย CP874 / "
                                     "the byte %1 at position %2 is not a code page 874 character")
                          .arg(hex)
                          .arg(position),
                      byte, position);
}
