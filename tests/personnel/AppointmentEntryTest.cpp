/*
 * Checks how the text typed for one appointment turns into an Appointment and back. The tests fill
 * an AppointmentEntry with raw strings, then ask whether it is complete, read it for a person
 * number, or build one from a stored row with of(). A successful read() yields typed salary and
 * dates; a box that cannot be read ends it with a BadBox, which carries the box and the message to
 * show.
 */
#include "personnel/AppointmentEntry.h"

#include <gtest/gtest.h>

namespace {

AppointmentEntry entry(const QString &salary, const QString &from, const QString &to)
{
    return {"P1", "ช่าง", "ฝ่ายผลิต", "", "1", "2", salary, from, to};
}

}

TEST(AppointmentEntryTest, NumberAndDateFromMustBeGiven)
{
    EXPECT_TRUE(entry("0", "01/02/2024", "").isComplete());
    EXPECT_FALSE(entry("0", "", "01/02/2024").isComplete());
    AppointmentEntry noNumber = entry("0", "01/02/2024", "");
    noNumber.posiNo.clear();
    EXPECT_FALSE(noNumber.isComplete());
}

TEST(AppointmentEntryTest, ReadsTypedSalaryAndDates)
{
    // Surrounding blanks and the thousands comma are dropped, so the salary reads as 15250.5. The
    // date is day first: 1/2/2024 is 1 February, with or without leading zeros.
    const Appointment a = entry(" 15,250.50 ", "1/2/2024", "").read("007");
    EXPECT_EQ(a.person, "007");
    EXPECT_EQ(a.posiNo, "P1");
    EXPECT_DOUBLE_EQ(a.salary, 15250.5);
    EXPECT_EQ(a.dateIn, QDate(2024, 2, 1));
    EXPECT_FALSE(a.dateOut.isValid());
    EXPECT_EQ(entry("0", "2024-02-01", "31/12/2024").read("007").dateOut, QDate(2024, 12, 31));
}

TEST(AppointmentEntryTest, UnreadableBoxIsNamed)
{
    using Box = AppointmentEntry::Box;
    const struct
    {
        const char *name;
        AppointmentEntry entry;
        Box box;
        QString message;
    } cases[] = {
        {"salary text", entry("หนึ่งหมื่น", "01/02/2024", ""), Box::Salary, "เงินเดือน ต้องเป็นตัวเลข"},
        {"no such day", entry("0", "31/02/2024", ""), Box::DateIn, "วันเริ่มต้น ( ค.ศ.)"},
        {"not a date", entry("0", "ปีใหม่", ""), Box::DateIn, "วันเริ่มต้น ( ค.ศ.)"},
        {"date to", entry("0", "01/02/2024", "2024/13/01"), Box::DateOut, "วันสิ้นสุด ( ค.ศ.)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.entry.read("007");
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "read without complaint";
        } catch (const AppointmentEntry::BadBox &e) {
            EXPECT_EQ(e.box(), c.box);
            EXPECT_TRUE(e.message().startsWith(c.message)) << e.message().toStdString();
        }
    }
}

TEST(AppointmentEntryTest, RowIsShownWithDayMonthYearAndPlainSalary)
{
    Appointment a;
    a.posiNo = "P1";
    a.salary = 18750.5;
    a.dateIn = QDate(2022, 7, 1);
    const AppointmentEntry shown = AppointmentEntry::of(a);
    EXPECT_EQ(shown.salary, "18750.5");
    EXPECT_EQ(shown.dateIn, "01/07/2022");
    EXPECT_EQ(shown.dateOut, "");
    // The shown text must read back to the same date, or opening and saving a row would change it.
    EXPECT_EQ(shown.read("x").dateIn, a.dateIn);
}
