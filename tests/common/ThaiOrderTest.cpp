#include "ThaiNames.h"

#include "common/ThaiOrder.h"

#include <QCollator>
#include <QRandomGenerator>
#include <gtest/gtest.h>

// The program's one order of Thai text is ICU's for the Thai locale; without
// ICU Qt would order by the C library, which knows no Thai rules.
TEST(ThaiOrderTest, TheCollatorKnowsTheThaiRulesAndOrdersTheNamesTable)
{
    ASSERT_TRUE(ThaiOrder::followsThaiRules()) << "Qt's collator knows no Thai rules (Qt without ICU)";
    QList<ThaiName> names = thaiNamesByNumber();
    std::shuffle(names.begin(), names.end(), *QRandomGenerator::global());
    std::sort(names.begin(), names.end(), [](const ThaiName &a, const ThaiName &b) {
        return ThaiOrder::before(a.name, a.perNo, b.name, b.perNo);
    });
    EXPECT_EQ(numbersOf(names), numbersOf(thaiNamesInOrder()));
}

TEST(ThaiOrderTest, LeadingVowelsAndToneMarksSortByTheRules)
{
    const struct
    {
        const char *before;
        const char *after;
    } cases[] = {
        {"เกศินี", "ขวัญ"}, // a leading vowel sorts by the consonant after it
        {"กอง", "เก่ง"},    // ... and after the consonant's other words
        {"เกง", "เก่ง"},    // a tone mark counts after the letters
        {"เก่ง", "เกศินี"},
        {"รัก", "ฤดี"},
        {"ลักษณ์", "ฦาสา"},
        {"อรุณ", "Somchai"},
    };
    for (const auto &c : cases)
        EXPECT_LT(ThaiOrder::compare(QString::fromUtf8(c.before), QString::fromUtf8(c.after)), 0)
            << c.before << " before " << c.after;
    EXPECT_TRUE(ThaiOrder::before(u"ใจดี", u"T04", u"ใจดี", u"T14"));
    EXPECT_FALSE(ThaiOrder::before(u"ใจดี", u"T14", u"ใจดี", u"T04"));
}
