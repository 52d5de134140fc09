// The pay table's "ปิดงวด" and the change log screen, opened from their menu
// commands in a 1366x768 main window on the demo firm, with pictures of the
// closed period's refusal and of the log for looking at.
#include "ScreenShots.h"

#include "common/ScriptedPrompt.h"
#include "ui/GridView.h"
#include "data/AuditActor.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "payroll/ClosedPeriod.h"
#include "payroll/PayPeriodService.h"
#include "payroll/screens/TRef_Pay_Easy.h"
#include "payroll/screens/AuditLogScreen.h"
#include "payroll/screens/PeriodClosingButton.h"
#include "common/Shared.h"
#include "app/TMAIN_PAYROLL.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QInputDialog>
#include <gtest/gtest.h>

namespace {

// The refusal as the program's message box shows it, drawn over the middle
// of the main window (a message box is a window of its own).
void shootMessage(MainWindowUnderTest &main, const QString &text, const QString &name)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("QuorviSTAFF"), text, QMessageBox::Ok, &main.window());
    box.show();
    settleEvents();
    QPixmap shot = main.window().grab();
    const QPixmap message = box.grab();
    QPainter(&shot).drawPixmap((shot.width() - message.width()) / 2, (shot.height() - message.height()) / 2, message);
    EXPECT_TRUE(shot.save(QDir(screenshotFolder()).filePath(name + ".png")));
    box.close();
}

struct LoggedIn
{
    explicit LoggedIn(Shared &shared)
    {
        shared.gLoginName = QStringLiteral("admin");
        AuditActor::set(QStringLiteral("admin"));
    }
    ~LoggedIn() { AuditActor::set({}); }
};

}

TEST(PeriodClosingScreen, ClosingFromThePayTableRefusesTheNextSaveAndReopensWithAReason)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    LoggedIn login(main.window().shared());
    const int workId = PayPeriodService(main.folder().db()).createForAll(QDate(2026, 11, 1), QDate(2026, 11, 30))->workId;

    auto *payTable = qobject_cast<TRef_Pay_Easy *>(main.openFromMenu(QStringLiteral("mm_pay_edit")));
    ASSERT_NE(payTable, nullptr);
    auto *closeButton = payTable->findChild<QPushButton *>("close_period");
    ASSERT_NE(closeButton, nullptr);
    EXPECT_EQ(closeButton->text(), QStringLiteral("ปิดงวด"));
    prompt.answer(true);
    closeButton->click();
    EXPECT_EQ(prompt.lastText(), QStringLiteral("ปิดงวดเลขที่ %1 แล้ว").arg(workId));
    ASSERT_TRUE(ClosedPeriod::closing(main.folder().db(), workId));
    EXPECT_EQ(closeButton->text(), QStringLiteral("เปิดงวด"));

    const double before = payTable->records().first().commission;
    payTable->findChild<QPushButton *>("edit")->click();
    payTable->box(QStringLiteral("commission"))->setText(QStringLiteral("777"));
    prompt.clear();
    payTable->findChild<QPushButton *>("save")->click();
    ASSERT_FALSE(prompt.isEmpty());
    EXPECT_TRUE(prompt.lastText().contains(QStringLiteral("ปิดงวดแล้ว โดย admin"))) << prompt.lastText().toStdString();
    EXPECT_TRUE(main.fitProblems(payTable).isEmpty()) << main.fitProblems(payTable).join('\n').toStdString();
    shootMessage(main, prompt.lastText(), QStringLiteral("mdi_TRef_Pay_Easy_closed_refusal"));
    payTable->findChild<QPushButton *>("cancel")->click();
    EXPECT_DOUBLE_EQ(payTable->records().first().commission, before);

    // A level-2 user is refused the reopening on the screen as in the service.
    main.window().shared().gLoginLevel = 2;
    prompt.clear();
    closeButton->click();
    EXPECT_EQ(prompt.lastText(), QStringLiteral("เปิดงวดที่ปิดแล้วได้เฉพาะผู้ใช้ระดับ 1"));
    EXPECT_TRUE(ClosedPeriod::closing(main.folder().db(), workId));

    main.window().shared().gLoginLevel = 1;
    auto *button = payTable->findChild<PeriodClosingButton *>();
    ASSERT_NE(button, nullptr);
    QTimer::singleShot(0, [button] {
        ASSERT_NE(button->reasonDialog(), nullptr);
        button->reasonDialog()->setTextValue(QStringLiteral("ลืมใส่ค่าคอมมิชชั่น"));
        button->reasonDialog()->accept();
    });
    closeButton->click();
    EXPECT_FALSE(ClosedPeriod::closing(main.folder().db(), workId));
    EXPECT_EQ(closeButton->text(), QStringLiteral("ปิดงวด"));
}

TEST(PeriodClosingScreen, TheLogScreenFiltersShowsARowsChangesAndExportsThem)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    LoggedIn login(main.window().shared());
    Database &db = main.folder().db();
    const int workId = PayPeriodService(db).createForAll(QDate(2026, 11, 1), QDate(2026, 11, 30))->workId;
    const QString perNo = scalar(db, "select min(per_no) from process");
    {
        Transaction tx(db);
        Sql(db, QStringLiteral("update process set commission = 500, ot_1 = 120 where per_no = '%1'").arg(perNo)).exec();
        Sql(db, QStringLiteral("update person set salary = salary + 1000 where per_no = '%1'").arg(perNo)).exec();
        tx.commit();
    }

    auto *screen = qobject_cast<AuditLogScreen *>(main.openFromMenu(QStringLiteral("mm_audit")));
    ASSERT_NE(screen, nullptr);
    QTableView *lines = screen->lineTable();
    EXPECT_GT(lines->model()->rowCount(), 3);
    screen->findChild<QLineEdit *>("per_no")->setText(perNo);
    screen->findChild<QLineEdit *>("work_id")->setText(QString::number(workId));
    screen->findChild<QPushButton *>("show")->click();
    // The period's insert of the record and its two changed columns.
    ASSERT_EQ(lines->model()->rowCount(), 3);
    lines->selectRow(2);
    QTableView *row = screen->rowTable();
    ASSERT_EQ(row->model()->rowCount(), 3);
    EXPECT_EQ(GridView::text(row, 1, 2), "commission");
    EXPECT_EQ(GridView::text(row, 1, 4).toDouble(), 500);
    EXPECT_EQ(GridView::text(row, 1, 1), "admin");
    // Shown again, the first line's changes are read anew even where it was
    // the chosen line already.
    lines->selectRow(0);
    screen->findChild<QPushButton *>("show")->click();
    EXPECT_GT(row->model()->rowCount(), 0);
    EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << main.fitProblems(screen).join('\n').toStdString();
    screen->findChild<QLineEdit *>("work_id")->clear();
    screen->findChild<QPushButton *>("show")->click();
    main.shoot(QStringLiteral("mdi_AuditLogScreen"));

    QTemporaryDir out;
    const QString file = out.filePath("audit.csv");
    screen->setFileChooser([&](const QString &) { return file; });
    screen->findChild<QPushButton *>("export")->click();
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList csvLines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(csvLines.size(), lines->model()->rowCount() + 1); // and the heading
    EXPECT_TRUE(csvLines.join('\n').contains("\"person\"")) << csvLines.join('\n').toStdString();
}
