#include "common/TypedDate.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct DateCase
{
    const char *name;
    const char *typed;
    QDate read;           // what is stored; invalid for no date
    bool refused;         // read() gives nothing
    const char *saying;   // part of the refusal's message
};

// A year above 2400 is a Buddhist-era year typed by habit: refused, and the
// message gives the Christian-era year wanted; 2400 itself is still read.
const DateCase kCases[] = {
    {"christian year", "05/03/2011", QDate(2011, 3, 5), false, ""},
    {"iso", "2011-03-05", QDate(2011, 3, 5), false, ""},
    {"empty mask", "  /  /    ", QDate(), false, ""},
    {"last year read", "31/12/2400", QDate(2400, 12, 31), false, ""},
    {"buddhist year", "01/01/2569", QDate(), true, "ต้องพิมพ์ปี ค.ศ. : ปี 2569 เป็นปี พ.ศ. (ตรงกับ ค.ศ. 2026)"},
    {"first buddhist year", "1/1/2401", QDate(), true, "ปี 2401 เป็นปี พ.ศ. (ตรงกับ ค.ศ. 1858)"},
    {"buddhist iso", "2569-01-01", QDate(), true, "ตรงกับ ค.ศ. 2026"},
    // 2567 BE is the leap year 2024 CE.
    {"buddhist leap day", "29/02/2567", QDate(), true, "ตรงกับ ค.ศ. 2024"},
    {"no such day", "31/02/2011", QDate(), true, "ไม่ใช่วันที่ที่ถูกต้อง : \"31/02/2011\""},
    {"no such buddhist day", "30/02/2569", QDate(), true, "ไม่ใช่วันที่ที่ถูกต้อง"},
    {"words", "ปีใหม่", QDate(), true, "ไม่ใช่วันที่ที่ถูกต้อง"},
};

class TypedDateRead : public ::testing::TestWithParam<DateCase> {};

}

TEST_P(TypedDateRead, StoresChristianYearsAndRefusesBuddhistOnesNamingTheBox)
{
    const DateCase &c = GetParam();
    const auto read = TypedDate::read(QString::fromUtf8(c.typed));
    EXPECT_EQ(!read, c.refused);
    if (read) {
        EXPECT_EQ(*read, c.read);
    }
    if (c.refused) {
        const QString message = TypedDate::refusal(QStringLiteral("วันเริ่มต้น ( ค.ศ.)"), QString::fromUtf8(c.typed));
        EXPECT_TRUE(message.startsWith(QStringLiteral("วันเริ่มต้น ( ค.ศ.)"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.saying))) << message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedDateRead, ::testing::ValuesIn(kCases),
                         [](const auto &info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST(TypedDate, ABuddhistIsoDateIsJustNoDateWhereIsoIsRefused)
{
    EXPECT_FALSE(TypedDate::read("2569-01-01", TypedDate::Iso::Refused));
    EXPECT_TRUE(TypedDate::refusal("x", "2569-01-01", TypedDate::Iso::Refused).contains("ไม่ใช่วันที่ที่ถูกต้อง"));
    EXPECT_TRUE(TypedDate::refusal("x", "   ").contains("ยังไม่ได้พิมพ์วันที่"));
}
