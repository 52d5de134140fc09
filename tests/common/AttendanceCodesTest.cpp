#include "common/AttendanceCodes.h"

#include <gtest/gtest.h>

namespace {

using namespace AttendanceCodes;

TEST(AttendanceCodes, ArrivalTexts)
{
    const QStringList expected = {"ขาด", "ปกติ", "สาย", "ลากิจ", "ลาป่วย", "ลาคลอด", "ลาอุปสมบท", "ลาศึกษาต่อ",
                                  "ลาพักร้อน", "ลาอื่น ๆ"};
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(arriveText(QString::number(code)), expected.at(code)) << code;
    EXPECT_EQ(statusList(), expected);
}

TEST(AttendanceCodes, ScreenVariantsOfArrivalTexts)
{
    EXPECT_EQ(entryArriveText(QStringLiteral("7")), QStringLiteral("ศึกษาต่อ"));
    EXPECT_EQ(entryArriveText(QStringLiteral("1")), QStringLiteral("ปกติ"));
    EXPECT_EQ(entryArriveText(QStringLiteral("8")), QStringLiteral("ลาพักร้อน"));
    EXPECT_EQ(reportArriveText(QStringLiteral("1")), QStringLiteral("มา"));
    EXPECT_EQ(reportArriveText(QStringLiteral("7")), QStringLiteral("ศึกษาต่อ"));
    EXPECT_EQ(reportArriveText(QStringLiteral("0")), QStringLiteral("ขาด"));
}

TEST(AttendanceCodes, OtherTables)
{
    EXPECT_EQ(outText(QStringLiteral("0")), QStringLiteral("กลับก่อนเวลา"));
    EXPECT_EQ(outText(QStringLiteral("1")), QStringLiteral("กลับปกติ"));
    EXPECT_EQ(dayTypeText(QStringLiteral("0")), QStringLiteral("วันธรรมดา"));
    EXPECT_EQ(dayTypeText(QStringLiteral("1")), QStringLiteral("วันหยุด"));
    EXPECT_EQ(roundText(QStringLiteral("0")), QStringLiteral("ปกติ"));
    EXPECT_EQ(roundText(QStringLiteral("3")), QStringLiteral("กะที่ 3"));
    EXPECT_EQ(roundText(QStringLiteral("5")), QStringLiteral("OT ปกติ"));
    EXPECT_EQ(roundText(QStringLiteral("6")), QStringLiteral("OT นอกเวลา"));
    EXPECT_EQ(roundCode(QStringLiteral("กะที่ 4")), QStringLiteral("4"));
    EXPECT_EQ(dayTypeCode(QStringLiteral("วันหยุด")), QStringLiteral("1"));
    EXPECT_EQ(outCode(QStringLiteral("กลับปกติ")), QStringLiteral("1"));
}

TEST(AttendanceCodes, UnknownCodesShowNothing)
{
    for (const char *code : {"", "10", "x", " 1", "01", "-1"}) {
        EXPECT_EQ(arriveText(QString::fromUtf8(code)), QString()) << code;
        EXPECT_EQ(entryArriveText(QString::fromUtf8(code)), QString()) << code;
        EXPECT_EQ(reportArriveText(QString::fromUtf8(code)), QString()) << code;
    }
    EXPECT_EQ(outText(QStringLiteral("2")), QString());
    EXPECT_EQ(dayTypeText(QStringLiteral("2")), QString());
    EXPECT_EQ(roundText(QStringLiteral("7")), QString());
}

TEST(AttendanceCodes, StatusTextBackToCode)
{
    EXPECT_EQ(statusCode(QStringLiteral("ขาด")), QStringLiteral("0"));
    EXPECT_EQ(statusCode(QStringLiteral("ลาป่วย")), QStringLiteral("4"));
    EXPECT_EQ(statusCode(QStringLiteral("  ลาอื่น ๆ ")), QStringLiteral("9"));
    EXPECT_EQ(statusCode(QStringLiteral("กลับก่อนเวลา")), QStringLiteral("10"));
    EXPECT_EQ(statusCode(QStringLiteral("กลับปกติ")), QStringLiteral("11"));
    EXPECT_EQ(statusCode(QStringLiteral("ศึกษาต่อ")), QString());
    EXPECT_EQ(statusCode(QString()), QString());
    for (int code = 0; code < 10; ++code)
        EXPECT_EQ(statusCode(arriveText(QString::number(code))), QString::number(code));
}

TEST(AttendanceCodes, OnlyLeaveKindsAreRecordedAsAbsence)
{
    for (const char *code : {"3", "4", "5", "6", "7", "8", "9"})
        EXPECT_TRUE(isLeaveCode(QString::fromUtf8(code))) << code;
    for (const char *code : {"0", "1", "2", "10", "11", "", "x"})
        EXPECT_FALSE(isLeaveCode(QString::fromUtf8(code))) << code;
}

} // namespace
