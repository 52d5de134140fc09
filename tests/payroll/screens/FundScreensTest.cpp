// The fund screens as a user meets them: opened from their menu commands in
// the 1366x768 main window over the demo firm; the pictures of the screens,
// of the remittance list's first page and of a slip with the fund lines go
// under the build folder.
#include "ScreenShots.h"

#include "common/ScriptedPrompt.h"
#include "ui/GridView.h"
#include "PageFit.h"

#include "common/MoneyFormat.h"
#include "payroll/FundSettingsService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/SlipReport.h"
#include "payroll/screens/TRef_Fund.h"
#include "payroll/screens/Trep_fund.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

TEST(FundScreens, TheSettingsSayWhichRuleAppliesAndKeepTheMembers)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    auto *screen = qobject_cast<TRef_Fund *>(main.openFromMenu("mm_fund"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << main.fitProblems(screen).join('\n').toStdString();
    auto *coverage = screen->findChild<QLabel *>("coverage");
    EXPECT_TRUE(coverage->text().contains("ต้องหักเงินสะสมเข้ากองทุนสงเคราะห์ลูกจ้างตามกฎหมาย"))
        << coverage->text().toStdString();
    EXPECT_EQ(screen->findChild<QTableView *>("rates")->model()->rowCount(), 2); // the law's two rates

    // A provident fund frees the firm, as the screen says at once.
    screen->findChild<QCheckBox *>("has_provident")->setChecked(true);
    EXPECT_TRUE(coverage->text().startsWith("มีกองทุนสำรองเลี้ยงชีพ")) << coverage->text().toStdString();
    screen->findChild<QPushButton *>("save_choices")->click();
    EXPECT_TRUE(FundSettingsService(main.folder().db()).choices().hasProvident);

    // A member at 5 % with the employer at 5 %; a rate outside the law is refused.
    const QString perNo = scalar(main.folder().db(), "select min(per_no) from person where posi_status = '1'");
    screen->findChild<QLineEdit *>("per_no")->setText(perNo);
    screen->findChild<QDateEdit *>("joined_from")->setDate(QDate(2026, 1, 1));
    screen->findChild<QLineEdit *>("employee_rate")->setText("20");
    screen->findChild<QLineEdit *>("employer_rate")->setText("20");
    screen->findChild<QPushButton *>("add_member")->click();
    EXPECT_TRUE(prompt.lastText().contains("ร้อยละ 2 ถึง 15")) << prompt.lastText().toStdString();
    screen->findChild<QLineEdit *>("employee_rate")->setText("5");
    screen->findChild<QLineEdit *>("employer_rate")->setText("5");
    screen->findChild<QPushButton *>("add_member")->click();
    auto *members = screen->findChild<QTableView *>("members");
    ASSERT_EQ(members->model()->rowCount(), 1);
    EXPECT_EQ(GridView::text(members, 0, 0), perNo);
    // Choosing the member puts its figures in the boxes.
    screen->findChild<QLineEdit *>("employee_rate")->clear();
    members->selectRow(0);
    EXPECT_EQ(screen->findChild<QLineEdit *>("employee_rate")->text(), "5");
    main.shoot("mdi_TRef_Fund");

    // Its December record deducts 5 % of the salary for the provident fund.
    const auto created = PayPeriodService(main.folder().db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31));
    ASSERT_TRUE(created);
    const PayRecord r = PayPeriodService(main.folder().db()).records(created->workId).first();
    EXPECT_EQ(r.perNo, perNo);
    EXPECT_DOUBLE_EQ(r.minProvident, MoneyFormat::roundedToSatang(r.salary * 0.05));
    EXPECT_DOUBLE_EQ(r.minWelfare, 0);

    SlipPrint print;
    print.payDate = QDate(2026, 12, 31);
    SlipCompany company;
    company.name = QStringLiteral("บริษัท ทดสอบ จำกัด");
    const PageModel slip = SlipReport::layout(company, {{r, "ฝ่ายบัญชี"}}, print);
    const QStringList texts = slip.texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("กองทุนสำรองเลี้ยงชีพ เงินสะสม/เงินสมทบ %1/%1")
                                   .arg(MoneyFormat::money(r.minProvident))))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("เงินสะสม กสช."));
    EXPECT_TRUE(textsFit(slip));
    saveReport(slip, "Slip_funds");
}

TEST(FundScreens, TheRemittanceListPreviewsAndWritesTheFileAsTheToolDoes)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    const auto created = PayPeriodService(main.folder().db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31));
    ASSERT_TRUE(created);
    auto *screen = qobject_cast<Trep_fund *>(main.openFromMenu("mm_fund_list"));
    ASSERT_NE(screen, nullptr);
    main.shoot("mdi_Trep_fund");
    EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << main.fitProblems(screen).join('\n').toStdString();
    ASSERT_EQ(screen->periodGrid()->model()->rowCount(), 1);

    QList<PageModel> previews;
    screen->setPreview([&](const PageModel &pages) { previews.append(pages); });
    screen->findChild<QPushButton *>("print")->click();
    ASSERT_EQ(previews.size(), 1) << prompt.lastText().toStdString();
    EXPECT_EQ(previews[0].count(QStringLiteral("รวม %1 คน").arg(created->records)), 1);
    EXPECT_TRUE(textsFit(previews[0]));
    saveReport(previews[0], "FundList_welfare");

    QTemporaryDir dir;
    const QString path = dir.filePath("welfare-1.csv");
    screen->setPathChooser([&](const QString &) { return path; });
    screen->findChild<QPushButton *>("write_file")->click();
    EXPECT_TRUE(prompt.lastText().startsWith("บันทึกรายการนำส่งกองทุนสงเคราะห์ลูกจ้าง งวดเลขที่ 1 แล้ว"))
        << prompt.lastText().toStdString();
    const QByteArray written = readAll(path);
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(written.count("\r\n"), created->records + 2);

    const QString byTool = dir.filePath("by_tool.csv");
    QProcess tool;
    tool.start(qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin"),
               {"fund-list", main.folder().path(), "1", "welfare", byTool});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(readAll(byTool), written);

    // The provident fund of a firm without members has nothing to list.
    previews.clear();
    screen->fundChoice()->setCurrentIndex(1);
    screen->findChild<QPushButton *>("print")->click();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].count("รวม 0 คน"), 1);
}
