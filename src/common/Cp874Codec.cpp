/*
 * Converts text to and from the single-byte Thai code page 874, refusing whatever has no
 * counterpart instead of substituting it. Decoding looks bytes from 0x80 up in a table built at
 * compile time, while encoding computes the Thai ranges and searches that table only for the few
 * symbols. The ranges in highHalf and byteOf mirror each other and must change together.
 */
#include "common/Cp874Codec.h"

#include <QStringView>
#include <array>
#include <optional>

namespace {

// Marks bytes without a character; U+FFFF is a Unicode noncharacter, so it cannot clash with a
// real entry.
constexpr char16_t Undefined = 0xFFFF;

// The characters of the bytes 0x80-0xFF.
constexpr std::array<char16_t, 128> highHalf()
{
    std::array<char16_t, 128> table{};
    for (auto &c : table)
        c = Undefined;
    table[0x80 - 0x80] = 0x20AC; // euro sign
    table[0x85 - 0x80] = 0x2026; // horizontal ellipsis
    const char16_t quotes[] = {0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014};
    for (int i = 0; i < 7; ++i)
        table[0x91 - 0x80 + i] = quotes[i];
    table[0xA0 - 0x80] = 0x00A0; // no-break space
    for (int b = 0xA1; b <= 0xDA; ++b)
        table[b - 0x80] = static_cast<char16_t>(0x0E01 + (b - 0xA1));
    for (int b = 0xDF; b <= 0xFB; ++b)
        table[b - 0x80] = static_cast<char16_t>(0x0E3F + (b - 0xDF));
    return table;
}

constexpr std::array<char16_t, 128> HighHalf = highHalf();

std::optional<char> byteOf(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    // The Thai block maps by a fixed offset in two runs: U+0E01 gives 0xA1 and U+0E3F gives 0xDF.
    // The code points between the runs fall through to the search and find nothing.
    if (c >= 0x0E01 && c <= 0x0E3A)
        return static_cast<char>(0xA1 + (c - 0x0E01));
    if (c >= 0x0E3F && c <= 0x0E5B)
        return static_cast<char>(0xDF + (c - 0x0E3F));
    for (int i = 0; i < 0x21; ++i) { // the few symbols of 0x80-0xA0
        // Without the Undefined test, U+FFFF in the text would match the first unassigned slot and
        // be encoded as 0x81.
        if (HighHalf[i] != Undefined && HighHalf[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Walks the text by characters (a surrogate pair is one character; a lone
// surrogate is a character of its own, which no code page holds).
template<typename Visit>
void forEachCharacter(const QString &text, Visit visit)
{
    qsizetype position = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        // Positions count characters from 1, so a surrogate pair advances them once. A visitor
        // returning false ends the walk.
        if (!visit(c, ++position))
            return;
    }
}

} // namespace

QByteArray Cp874Codec::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&](char32_t c, qsizetype position) {
        const std::optional<char> byte = byteOf(c);
        if (!byte)
            throw Cp874Error::unencodable(c, position);
        bytes.append(*byte);
        return true;
    });
    return bytes;
}

QString Cp874Codec::decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the ASCII test
        // below without this cast.
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        const char16_t c = byte < 0x80 ? char16_t(byte) : HighHalf[byte - 0x80];
        if (c == Undefined)
            throw Cp874Error::undefinedByte(byte, i + 1);
        text.append(QChar(c));
    }
    return text;
}

bool Cp874Codec::canEncode(const QString &text)
{
    // Empty text visits nothing and so counts as encodable; otherwise the first character without
    // a byte stops the walk.
    bool ok = true;
    forEachCharacter(text, [&](char32_t c, qsizetype) {
        ok = byteOf(c).has_value();
        return ok;
    });
    return ok;
}
