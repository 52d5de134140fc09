// The retirement screen's final-pay page: the figures with how each was
// reached, the record written on confirmation, and its slip; opened from the
// retirement screen once an employment is ended. The pictures go under the
// build folder (ScreenShots.h) for looking at.
#include "PayrollFixture.h"
#include "ReportShots.h"
#include "ScreenShots.h"
#include "TestDataFolder.h"

#include "common/ScriptedPrompt.h"
#include "payroll/PayPeriodService.h"
#include "payroll/SlipReport.h"
#include "payroll/SlipService.h"
#include "payroll/screens/FinalPayDialog.h"
#include "personnel/screens/TRef_Retire.h"
#include "ui/GridView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void addLeaver(const Database &db, const QString &perNo)
{
    PayrollRows::addHolder(db, perNo, 30000, {},
                           {{"person_in", QDate(2020, 1, 1)}, {"type_work", "3"}, {"posi_status", "1"},
                            {"per_name", QStringLiteral("นายสมชาย ใจดี")}});
}

template<typename W>
W *child(QWidget *parent, const char *name)
{
    return parent->findChild<W *>(QString::fromLatin1(name));
}

}

TEST(FinalPayDialog, ComputesShowsHowAndWritesOnConfirmation)
{
    ScopedScriptedPrompt prompt;
    TestDataFolder folder;
    addLeaver(folder.db(), "N1");
    const int december = PayPeriodService(folder.db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31))->workId;

    FinalPayDialog dialog(folder.db(), "N1", QStringLiteral("นายสมชาย ใจดี"), QDate(2026, 12, 15));
    dialog.show();
    child<QLineEdit>(&dialog, "final_notice_day")->setText("15/12/2026");
    auto *period = child<QComboBox>(&dialog, "final_period");
    period->setCurrentIndex(period->findData(december));
    auto *save = child<QPushButton>(&dialog, "final_save");
    EXPECT_FALSE(save->isEnabled()); // nothing to save before the figures are shown

    child<QPushButton>(&dialog, "final_compute")->click();
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
    const QTableView *figures = dialog.figures();
    ASSERT_FALSE(GridView::text(figures, 3, 1).isEmpty());
    EXPECT_EQ(GridView::text(figures, 2, 1), "240,000.00"); // severance: 6 years, 240 days
    EXPECT_EQ(GridView::text(figures, 3, 1), "46,000.00");  // notice pay: 16,000 + 30,000
    EXPECT_TRUE(dialog.explanation()->toPlainText().contains(QStringLiteral("มีผล 2027-01-31")))
        << dialog.explanation()->toPlainText().toStdString();
    EXPECT_EQ(scalar(folder.db(), "select count(*) from process"), "1"); // computing writes nothing
    EXPECT_FALSE(saveScreenshot(&dialog, "final_pay_page").isEmpty());

    // A changed term asks for the figures again before saving.
    child<QCheckBox>(&dialog, "final_separate")->setChecked(true);
    EXPECT_FALSE(save->isEnabled());
    child<QCheckBox>(&dialog, "final_separate")->setChecked(false);
    child<QPushButton>(&dialog, "final_compute")->click();

    prompt.answer(false);
    save->click();
    EXPECT_EQ(scalar(folder.db(), "select count(*) from process"), "1"); // declined: nothing written
    prompt.answer(true);
    save->click();
    EXPECT_TRUE(prompt.lastText().startsWith(QStringLiteral("บันทึกรายการจ่ายเงินเมื่อออกจากงานในงวดเลขที่ 1 แล้ว")))
        << prompt.lastText().toStdString();
    ASSERT_TRUE(dialog.written());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(scalar(folder.db(), "select count(*) from process where final_pay = '1'"), "1");

    // The record's slip shows its lines.
    const QList<SlipLine> slip = SlipService(folder.db()).record(dialog.written()->processId);
    const PageModel model = SlipReport::layout(SlipService(folder.db()).company(), slip, {});
    const QStringList texts = model.texts(0);
    for (const QString &line : {QStringLiteral("ค่าชดเชย"), QStringLiteral("ค่าบอกกล่าว"), QStringLiteral("ค่าวันพักผ่อน"),
                                QStringLiteral("240,000.00"), QStringLiteral("46,000.00")})
        EXPECT_TRUE(texts.contains(line)) << line.toStdString();
    EXPECT_FALSE(saveReport(model, "report_slip_final_pay").isEmpty());
}

// Ending an employment on the retirement screen, opened from its menu
// command, offers the final-pay page for the leaver.
TEST(FinalPayDialog, OfferedByTheRetirementScreenOnceAnEmploymentIsEnded)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    auto *screen = qobject_cast<TRef_Retire *>(main.openFromMenu(QStringLiteral("mm_retire")));
    ASSERT_NE(screen, nullptr);
    // The first position with a holder.
    QLineEdit *holder = screen->findChild<QLineEdit *>("holder_per_no");
    ASSERT_NE(holder, nullptr);
    auto *next = screen->findChild<QAbstractButton *>("nav_next");
    ASSERT_NE(next, nullptr);
    for (int i = 0; i < 200 && holder->text().isEmpty(); ++i)
        next->click();
    ASSERT_FALSE(holder->text().isEmpty());
    const QString perNo = holder->text();

    screen->findChild<QAbstractButton *>("end_employment")->click();
    auto *type = screen->findChild<QComboBox *>("ending_type");
    ASSERT_NE(type, nullptr);
    type->setCurrentIndex(type->count() > 1 ? 1 : 0);
    screen->findChild<QLineEdit *>("end_date")->setText("30/11/2026");
    QString opened;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<FinalPayDialog *>(QApplication::activeModalWidget())) {
            opened = dialog->windowTitle();
            child<QPushButton>(dialog, "final_compute")->click();
            saveScreenshot(dialog, "final_pay_from_retirement");
            dialog->reject();
        }
    });
    prompt.answers({true, true});
    screen->findChild<QPushButton *>("end_save")->click();
    EXPECT_EQ(opened, QStringLiteral("เงินที่ต้องจ่ายเมื่อออกจากงาน")) << prompt.texts().join("\n").toStdString();
    EXPECT_EQ(scalar(main.folder().db(), QString("select count(*) from process where per_no = '%1'").arg(perNo)), "0");
}
