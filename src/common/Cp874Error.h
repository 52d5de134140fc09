#pragma once

#include <QString>
#include <stdexcept>

// A text that cannot be written in code page 874, or bytes that are not code
// page 874. The message names the character (or byte) and its position, so
// the user can find and correct it, in Thai and English.
class Cp874Error : public std::runtime_error
{
public:
    Cp874Error(const QString &message, char32_t codePoint, qsizetype position);

    // The character that CP874 cannot hold, or the byte that it does not define.
    char32_t codePoint() const { return m_codePoint; }
    // 1-based: the character number within the text, or the byte number.
    qsizetype position() const { return m_position; }
    QString message() const { return QString::fromStdString(what()); }

    static Cp874Error unencodable(char32_t codePoint, qsizetype position);
    static Cp874Error undefinedByte(unsigned char byte, qsizetype position);

private:
    char32_t m_codePoint;
    qsizetype m_position;
};
