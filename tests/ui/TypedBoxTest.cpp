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
