#include "ui/TypedBox.h"
#include "data/DbError.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(TypedBox, ReadsDatesAndNamesTheBoxOfAnUnreadableOne)
{
    QLineEdit box;
    box.setAccessibleName("วันเกิด");
    const QList<std::pair<QString, QDate>> good = {
        {"05/03/2011", QDate(2011, 3, 5)}, {"2011-03-05", QDate(2011, 3, 5)}, {"", QDate()}, {"  /  /    ", QDate()}};
    for (const auto &[text, expected] : good) {
        box.setText(text);
        EXPECT_EQ(TypedBox::date(&box), expected) << text.toStdString();
    }
    for (const QString &bad : QStringList{QStringLiteral("31/02/2011"), QStringLiteral("5 มี.ค."), QStringLiteral("12x")}) {
        box.setText(bad);
        try {
            TypedBox::date(&box);
            ADD_FAILURE() << bad.toStdString();
        } catch (const InputError &e) {
            EXPECT_TRUE(e.message().contains("วันเกิด")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(bad));
        }
    }
    box.setText("1,250.50");
    EXPECT_EQ(TypedBox::number(&box), 1250.5);
}

// The Buddhist-era year of habit is refused with the box's name and the
// Christian-era year wanted.
TEST(TypedBox, ABuddhistEraYearIsRefusedNamingTheBox)
{
    QLineEdit box;
    box.setAccessibleName("วันที่ออกบัตร");
    box.setText("01/01/2569");
    try {
        TypedBox::date(&box);
        ADD_FAILURE() << "2569 read as a Christian-era year";
    } catch (const InputError &e) {
        EXPECT_EQ(e.message(), "ช่อง \"วันที่ออกบัตร\" ต้องพิมพ์ปี ค.ศ. : ปี 2569 เป็นปี พ.ศ. (ตรงกับ ค.ศ. 2026)");
    }
}

// A box that must hold a number refuses being empty as it refuses a word;
// the plain number reader keeps reading an empty box as 0.
TEST(TypedBox, AnEmptyRequiredNumberIsRefusedNamingTheBox)
{
    QLineEdit box;
    box.setAccessibleName("หักประกันสังคม %");
    for (const QString &empty : {QString(), QStringLiteral("   ")}) {
        box.setText(empty);
        EXPECT_EQ(TypedBox::number(&box), 0);
        for (auto read : {+[](QLineEdit *b) { TypedBox::requiredNumber(b); }, +[](QLineEdit *b) { TypedBox::integer(b); }}) {
            try {
                read(&box);
                ADD_FAILURE() << "an empty box was read";
            } catch (const InputError &e) {
                EXPECT_EQ(e.message(), "ช่อง \"หักประกันสังคม %\" ว่างอยู่ ต้องใส่ตัวเลข");
            }
        }
    }
    box.setText("4.5");
    EXPECT_EQ(TypedBox::requiredNumber(&box), 4.5);
}

// An amount box takes only a finite figure of a sane size; the refusal
// names the box and the text.
TEST(TypedBox, AnAmountBoxRefusesNanInfinitiesAndHugeFigures)
{
    QLineEdit box;
    box.setAccessibleName("เงินเดือน");
    for (const char *bad : {"nan", "inf", "-inf", "1e300", "12,5", "1000000000000"}) {
        box.setText(QString::fromUtf8(bad));
        try {
            TypedBox::number(&box);
            ADD_FAILURE() << bad;
        } catch (const InputError &e) {
            EXPECT_TRUE(e.message().contains("เงินเดือน") && e.message().contains(QString::fromUtf8(bad)))
                << e.message().toStdString();
        }
    }
    box.setText("");
    EXPECT_EQ(TypedBox::number(&box), 0);
    EXPECT_THROW(TypedBox::requiredNumber(&box), InputError);
}
