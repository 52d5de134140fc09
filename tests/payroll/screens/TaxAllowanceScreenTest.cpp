// The allowances of an employee (ล.ย.01) as the employee register opens them.
#include "ScreenShots.h"

#include "common/ScriptedPrompt.h"
#include "payroll/TaxAllowanceService.h"
#include "personnel/screens/TRef_Person.h"
#include "payroll/screens/TaxAllowanceScreen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

int rowOf(const QAbstractItemModel *table, const QString &kind)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->index(row, TaxAllowanceScreen::KindColumn).data().toString() == kind)
            return row;
    return -1;
}

QString text(const QAbstractItemModel *table, int row, int column)
{
    return table->index(row, column).data().toString();
}

// As the grid's editor hands in what was typed.
void type(QAbstractItemModel *table, int row, const QString &typed)
{
    ASSERT_TRUE(table->flags(table->index(row, TaxAllowanceScreen::DeclaredColumn)) & Qt::ItemIsEditable);
    table->setData(table->index(row, TaxAllowanceScreen::DeclaredColumn), typed);
}

}

TEST(TaxAllowanceScreen, DeclaresCountsWithinTheCapAndRefusesBadAmounts)
{
    ScopedScriptedPrompt prompt;
    TestDataFolder folder;
    TaxAllowanceScreen screen(folder.db(), "E1", QStringLiteral("นายสมชาย ใจดี"));
    screen.yearBox()->setValue(2569);
    QAbstractItemModel *t = screen.table()->model();
    const int personal = rowOf(t, QStringLiteral("ส่วนตัว"));
    const int life = rowOf(t, QStringLiteral("เบี้ยประกันชีวิต"));
    ASSERT_GE(personal, 0);
    ASSERT_GE(life, 0);
    EXPECT_EQ(text(t, personal, TaxAllowanceScreen::CountedColumn), QString("60,000.00")); // the default
    EXPECT_EQ(text(t, life, TaxAllowanceScreen::CapColumn), QString("100,000.00"));

    EXPECT_FALSE(t->flags(t->index(life, TaxAllowanceScreen::CountedColumn)) & Qt::ItemIsEditable);
    type(t, life, "150,000");
    EXPECT_EQ(text(t, life, TaxAllowanceScreen::CountedColumn), QString("100,000.00"));
    EXPECT_EQ(screen.totalLabel()->text(), QStringLiteral("รวมค่าลดหย่อนที่ใช้คำนวณ 160,000.00 บาท"));
    saveScreenshot(&screen, "tax_allowances");

    type(t, personal, "abc");
    EXPECT_FALSE(screen.save());
    EXPECT_EQ(prompt.lastText(), QStringLiteral("จำนวนเงินของ \"ส่วนตัว\" ไม่ถูกต้อง กรุณาพิมพ์เป็นตัวเลขไม่ติดลบ"));
    EXPECT_DOUBLE_EQ(TaxAllowanceService(folder.db()).countedTotal("E1", 2026), 60000); // nothing written

    type(t, personal, "");
    EXPECT_TRUE(screen.save());
    EXPECT_DOUBLE_EQ(TaxAllowanceService(folder.db()).countedTotal("E1", 2026), 160000);
    screen.yearBox()->setValue(2570);
    EXPECT_EQ(text(t, life, TaxAllowanceScreen::DeclaredColumn), QString()); // another year, nothing declared
}

TEST(TaxAllowanceScreen, OpensFromTheEmployeeRegister)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    auto *reg = qobject_cast<TRef_Person *>(main.openFromMenu(QStringLiteral("mm_person")));
    ASSERT_NE(reg, nullptr);
    auto *button = reg->findChild<QPushButton *>("tax_allowances");
    ASSERT_NE(button, nullptr);
    bool opened = false;
    QTimer::singleShot(200, [&opened] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<TaxAllowanceScreen *>(w)) {
                opened = dialog->table()->model()->rowCount() > 0;
                saveScreenshot(dialog, "tax_allowances_from_register");
                dialog->reject();
            }
    });
    button->click();
    EXPECT_TRUE(opened);
    main.shoot("tax_allowances_register");
    EXPECT_TRUE(main.fitProblems(reg).isEmpty()) << main.fitProblems(reg).join('\n').toStdString();
}
