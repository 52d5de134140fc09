#include "common/Cp874Codec.h"

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <iconv.h>
#endif

namespace {

TEST(Cp874Codec, EncodesThaiAndAscii)
{
    EXPECT_EQ(Cp874Codec::encode(QStringLiteral("กข 1,234.50\r\n")), QByteArray("\xA1\xA2 1,234.50\r\n"));
    EXPECT_EQ(Cp874Codec::encode(QStringLiteral("บาท")), QByteArray("\xBA\xD2\xB7"));
    EXPECT_EQ(Cp874Codec::encode(QStringLiteral("฿๙")), QByteArray("\xDF\xF9"));
    EXPECT_EQ(Cp874Codec::encode(QStringLiteral("€…“”–\u00A0")), QByteArray("\x80\x85\x93\x94\x96\xA0"));
    EXPECT_EQ(Cp874Codec::encode(QString()), QByteArray());
}

TEST(Cp874Codec, EveryDefinedByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        try {
            Cp874Codec::decode(QByteArray(1, byte));
            all.append(byte);
        } catch (const Cp874Error &) {
        }
    }
    EXPECT_EQ(all.size(), 128 + 1 + 1 + 7 + 1 + 58 + 29);
    EXPECT_EQ(Cp874Codec::encode(Cp874Codec::decode(all)), all);
}

TEST(Cp874Codec, UnwritableCharacterIsNamedWithItsPosition)
{
    const QString text = QStringLiteral("ชื่อ ✓ ok");
    try {
        Cp874Codec::encode(text);
        FAIL() << "no error";
    } catch (const Cp874Error &e) {
        EXPECT_EQ(e.codePoint(), U'\u2713');
        EXPECT_EQ(e.position(), 6);
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"✓\" (U+2713)"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("ตำแหน่งที่ 6"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("at position 6"))) << e.what();
    }
    EXPECT_FALSE(Cp874Codec::canEncode(text));
    EXPECT_TRUE(Cp874Codec::canEncode(QStringLiteral("ชื่อ ok")));
}

TEST(Cp874Codec, CharacterBeyondTheBasicPlaneCountsAsOne)
{
    try {
        Cp874Codec::encode(QStringLiteral("a😀b€é"));
        FAIL() << "no error";
    } catch (const Cp874Error &e) {
        EXPECT_EQ(e.codePoint(), U'\U0001F600');
        EXPECT_EQ(e.position(), 2);
    }
    try {
        Cp874Codec::encode(QStringLiteral("a€é"));
        FAIL() << "no error";
    } catch (const Cp874Error &e) {
        EXPECT_EQ(e.codePoint(), U'é');
        EXPECT_EQ(e.position(), 3);
    }
}

TEST(Cp874Codec, LoneSurrogateIsAnError)
{
    QString text = QStringLiteral("ab");
    text.insert(1, QChar(0xD83D));
    try {
        Cp874Codec::encode(text);
        FAIL() << "no error";
    } catch (const Cp874Error &e) {
        EXPECT_EQ(e.codePoint(), char32_t(0xD83D));
        EXPECT_EQ(e.position(), 2);
        EXPECT_TRUE(e.message().contains(QStringLiteral("U+D83D"))) << e.what();
    }
}

TEST(Cp874Codec, UndefinedByteIsNamedWithItsPosition)
{
    for (const int b : {0x81, 0x8F, 0x98, 0x9F, 0xDB, 0xDE, 0xFC, 0xFF}) {
        try {
            Cp874Codec::decode(QByteArray("\xA1\xA2") + char(b));
            ADD_FAILURE() << "no error for byte " << b;
        } catch (const Cp874Error &e) {
            EXPECT_EQ(e.codePoint(), char32_t(b));
            EXPECT_EQ(e.position(), 3);
            EXPECT_TRUE(e.message().contains(QStringLiteral("0x%1").arg(b, 2, 16).toUpper().replace(u'X', u'x')))
                << e.what();
        }
    }
}

#if defined(__GLIBC__)
// The built-in table must agree byte for byte with the system's CP874.
TEST(Cp874Codec, AgreesWithIconv)
{
    iconv_t cd = iconv_open("UTF-8", "CP874");
    if (cd == reinterpret_cast<iconv_t>(-1))
        GTEST_SKIP() << "iconv has no CP874";
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char out[8] = {};
        char *inPtr = &in, *outPtr = out;
        size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool iconvDefines = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
        QString ours;
        bool oursDefines = true;
        try {
            ours = Cp874Codec::decode(QByteArray(1, in));
        } catch (const Cp874Error &) {
            oursDefines = false;
        }
        EXPECT_EQ(oursDefines, iconvDefines) << "byte " << b;
        if (oursDefines && iconvDefines) {
            EXPECT_EQ(ours, QString::fromUtf8(out, outPtr - out)) << "byte " << b;
        }
    }
    iconv_close(cd);
}
#endif

} // namespace
