// The filing screen as a user meets it: opened from its menu command in the
// 1366x768 main window over the demo firm with one pay period; the picture
// of the screen and of its list's first page go under the build folder.
#include "ScreenShots.h"

#include "common/ScriptedPrompt.h"
#include "data/Sql.h"
#include "payroll/PayPeriodService.h"
#include "payroll/screens/SocialSecurityFilingScreen.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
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

TEST(SocialSecurityFilingScreen, FromItsMenuCommandItPreviewsTheListAndWritesTheFileAsTheToolDoes)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main;
    const auto created = PayPeriodService(main.folder().db()).createForAll(QDate(2026, 12, 1), QDate(2026, 12, 31));
    ASSERT_TRUE(created);

    auto *screen = qobject_cast<SocialSecurityFilingScreen *>(main.openFromMenu("mm_sso_file"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), " ยื่นเงินสมทบประกันสังคม (สปส.1-10)");
    main.shoot("mdi_SocialSecurityFilingScreen");
    EXPECT_TRUE(main.fitProblems(screen).isEmpty()) << main.fitProblems(screen).join('\n').toStdString();
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
    ASSERT_EQ(screen->periodGrid()->model()->rowCount(), 1);
    EXPECT_EQ(screen->periodGrid()->currentIndex().row(), 0);

    QList<PageModel> previews;
    screen->setPreview([&](const PageModel &pages) { previews.append(pages); });
    screen->findChild<QPushButton *>("print")->click();
    ASSERT_EQ(previews.size(), 1) << prompt.lastText().toStdString();
    EXPECT_EQ(previews[0].documentName(), "แบบรายการแสดงการส่งเงินสมทบ (สปส.1-10)");
    EXPECT_EQ(previews[0].count(QStringLiteral("จำนวนผู้ประกันตน %1 คน").arg(created->records)), 1);
    saveReport(previews[0], "SocialSecurityFiling_demo");

    QTemporaryDir dir;
    const QString path = dir.filePath("SSO1269.txt");
    QString offered;
    screen->setPathChooser([&](const QString &name) {
        offered = name;
        return path;
    });
    screen->paymentDateBox()->setDate(QDate(2027, 1, 15));
    screen->findChild<QPushButton *>("write_file")->click();
    EXPECT_EQ(QFileInfo(offered).fileName(), "SSO1269.txt");
    EXPECT_EQ(QFileInfo(offered).absolutePath(), QFileInfo(main.folder().path()).absoluteFilePath());
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.lastText().startsWith(QStringLiteral("สร้างแฟ้มส่งประกันสังคมงวดเลขที่ 1 แล้ว : ผู้ประกันตน %1 คน")
                                                 .arg(created->records)))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().contains(QDir::toNativeSeparators(path)));
    const QByteArray written = readAll(path);
    EXPECT_EQ(written.count("\r\n"), created->records + 1);

    // The tool writes the same bytes through the same service.
    const QString byTool = dir.filePath("by_tool.txt");
    QProcess tool;
    tool.start(qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin"),
               {"sso-file", main.folder().path(), "1", byTool, "--paid", "2027-01-15"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(readAll(byTool), written);

    // A refusal is shown and writes nothing; so is a period not chosen.
    prompt.clear();
    Sql(main.folder().db(), "update person set per_idcard = '1234567890123' where per_no = "
                            "(select min(per_no) from process)").exec();
    QFile::remove(path);
    screen->findChild<QPushButton *>("write_file")->click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.lastText().contains("เลขบัตรประชาชน 1234567890123 ไม่ถูกต้อง")) << prompt.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(path));
    tool.start(qEnvironmentVariable("QS_ADMIN_TOOL", "quorvistaff-admin"),
               {"sso-file", main.folder().path(), "1", byTool});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(tool.readAllStandardError()).contains("ไม่ถูกต้อง"));

    prompt.clear();
    screen->periodGrid()->setCurrentIndex(QModelIndex());
    screen->findChild<QPushButton *>("print")->click();
    EXPECT_EQ(prompt.lastText(), "กรุณาเลือกงวดการจ่ายเงินที่ต้องการก่อน");
    EXPECT_EQ(previews.size(), 1);
}
