#include "common/BahtText.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct BahtCase
{
    const char *amount;
    const char *words;
};

void PrintTo(const BahtCase &c, std::ostream *os)
{
    *os << '"' << c.amount << '"';
}

class BahtTextCases : public ::testing::TestWithParam<BahtCase>
{
};

TEST_P(BahtTextCases, WritesAmountInWords)
{
    EXPECT_EQ(BahtText(QString::fromUtf8(GetParam().amount)), QString::fromUtf8(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(Groups, BahtTextCases, ::testing::Values(
    BahtCase{"1234567.89", "หนึ่งล้าน สองแสนสามหมื่นสี่พัน ห้าร้อยหกสิบเจ็ดบาท แปดสิบเก้าสตางค์ "},
    BahtCase{"15500.35", "หนึ่งหมื่นห้าพัน ห้าร้อยบาท สามสิบห้าสตางค์ "},
    BahtCase{"1000", "หนึ่งพัน บาทถ้วน"},
    BahtCase{"21", "ยี่สิบเอ็ดบาทถ้วน"},
    BahtCase{"1", "หนึ่งบาทถ้วน"},
    BahtCase{"10", "สิบบาทถ้วน"},
    BahtCase{"11", "สิบเอ็ดบาทถ้วน"},
    BahtCase{"99", "เก้าสิบเก้าบาทถ้วน"},
    BahtCase{"100", "หนึ่งร้อยบาทถ้วน"},
    BahtCase{"101", "หนึ่งร้อยหนึ่งบาทถ้วน"},
    BahtCase{"111", "หนึ่งร้อยสิบเอ็ดบาทถ้วน"},
    BahtCase{"120", "หนึ่งร้อยยี่สิบบาทถ้วน"},
    BahtCase{"10000", "หนึ่งหมื่น บาทถ้วน"},
    BahtCase{"21000", "สองหมื่นหนึ่งพัน บาทถ้วน"},
    BahtCase{"11001", "หนึ่งหมื่นหนึ่งพัน หนึ่งบาทถ้วน"},
    BahtCase{"1000000", "หนึ่งล้าน บาทถ้วน"},
    BahtCase{"20000001", "ยี่สิบล้าน หนึ่งบาทถ้วน"},
    BahtCase{"111000000", "หนึ่งร้อยสิบเอ็ดล้าน บาทถ้วน"},
    BahtCase{"999999999.99", "เก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน เก้าร้อยเก้าสิบเก้าบาท "
                             "เก้าสิบเก้าสตางค์ "}));

INSTANTIATE_TEST_SUITE_P(Satang, BahtTextCases, ::testing::Values(
    BahtCase{"0.50", "ห้าสิบสตางค์ "},
    BahtCase{"0.07", "เจ็ดสตางค์ "},
    BahtCase{"0.01", "หนึ่งสตางค์ "},
    BahtCase{"0.21", "ยี่สิบเอ็ดสตางค์ "},
    BahtCase{"0.40", "สี่สิบสตางค์ "},
    BahtCase{"12.5", "สิบสองบาท ห้าสิบสตางค์ "},
    BahtCase{"1000.10", "หนึ่งพัน บาท สิบสตางค์ "}));

// Rounding to satang happens before the words, half away from zero on the
// amount as written, so "1.005" is one baht and one satang.
INSTANTIATE_TEST_SUITE_P(Rounding, BahtTextCases, ::testing::Values(
    BahtCase{"1.005", "หนึ่งบาท หนึ่งสตางค์ "},
    BahtCase{"1.004", "หนึ่งบาทถ้วน"},
    BahtCase{"99.995", "หนึ่งร้อยบาทถ้วน"},
    BahtCase{"999999.999", "หนึ่งล้าน บาทถ้วน"},
    BahtCase{"0.004", "ศูนย์บาทถ้วน"},
    BahtCase{"0.005", "หนึ่งสตางค์ "}));

INSTANTIATE_TEST_SUITE_P(ZeroAndNegative, BahtTextCases, ::testing::Values(
    BahtCase{"0", "ศูนย์บาทถ้วน"},
    BahtCase{"0.00", "ศูนย์บาทถ้วน"},
    BahtCase{"-5", "ศูนย์บาทถ้วน"},
    BahtCase{"-0.50", "ศูนย์บาทถ้วน"}));

// The forms in which callers hand over a floating-point amount.
INSTANTIATE_TEST_SUITE_P(AmountTexts, BahtTextCases, ::testing::Values(
    BahtCase{" 1,000.00 ", "หนึ่งพัน บาทถ้วน"},
    BahtCase{"1.5e6", "หนึ่งล้าน ห้าแสน บาทถ้วน"},
    BahtCase{"+21", "ยี่สิบเอ็ดบาทถ้วน"}));

INSTANTIATE_TEST_SUITE_P(ThousandMillionsAndMore, BahtTextCases, ::testing::Values(
    BahtCase{"1000000000", "หนึ่งพันล้าน บาทถ้วน"},
    BahtCase{"2500000000", "สองพันห้าร้อยล้าน บาทถ้วน"},
    BahtCase{"21001000000.25", "สองหมื่นหนึ่งพันหนึ่งล้าน บาท ยี่สิบห้าสตางค์ "},
    BahtCase{"1000000000000", "หนึ่งล้านล้าน บาทถ้วน"},
    BahtCase{"2000003000000", "สองล้านสามล้าน บาทถ้วน"}));

// Fifteen significant digits to the satang is what a double holds; the
// largest such amount is still written, every digit of it.
INSTANTIATE_TEST_SUITE_P(AtThePrecisionLimit, BahtTextCases, ::testing::Values(
    BahtCase{"9999999999999.99", "เก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน "
                                 "เก้าร้อยเก้าสิบเก้าบาท เก้าสิบเก้าสตางค์ "},
    BahtCase{"1234567890123.45", "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดล้าน แปดแสนเก้าหมื่น หนึ่งร้อยยี่สิบสามบาท "
                                 "สี่สิบห้าสตางค์ "}));

// Beyond it the words would name another amount ("12345678901234.56" was
// written as ...34 baht 60 satang): refused, naming the amount.
TEST(BahtText, AmountsBeyondFifteenSignificantDigitsAreRefused)
{
    for (const char *text : {"10000000000000", "12345678901234.56", "99999999999999", "1e300", "-1e20"}) {
        try {
            const QString words = BahtText(QString::fromUtf8(text));
            ADD_FAILURE() << "no error for \"" << text << "\": " << words.toStdString();
        } catch (const std::out_of_range &e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(QString::fromUtf8(text))) << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral("15 หลัก"))) << e.what();
        }
    }
}

TEST(BahtText, TextThatIsNotAnAmountIsRefusedByName)
{
    for (const char *text : {"", "   ", "abc", "12a", "1.2.3", "1,23", "nan", "inf", "1e999"}) {
        try {
            BahtText(QString::fromUtf8(text));
            ADD_FAILURE() << "no error for \"" << text << '"';
        } catch (const std::invalid_argument &e) {
            EXPECT_NE(std::string(e.what()).find('"' + std::string(text) + '"'), std::string::npos) << e.what();
        }
    }
}

} // namespace
