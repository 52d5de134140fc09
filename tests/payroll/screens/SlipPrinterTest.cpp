// The slips as the pay table's two slip buttons print them.
#include "PayrollFixture.h"
#include "TestDataFolder.h"

#include "common/ScriptedPrompt.h"
#include "ui/ReportPreview.h"
#include "payroll/screens/SlipPrinter.h"
#include "payroll/screens/TRef_Pay_Easy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

class SlipPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shared.gDataPath = folder.path() + QLatin1Char('/');
        shared.gOfficeName = QStringLiteral("บริษัท เริ่มต้น จำกัด");
        Sql(folder.db(), QStringLiteral("update kastosys set of_name = 'บริษัท ทดสอบ จำกัด'")).exec();
        int n = 0;
        for (const char *perNo : {"001", "002", "003"})
            PayrollRows::insert(folder.db(), "process",
                                {{"work_id", 1}, {"per_no", perNo}, {"per_name", QStringLiteral("พนักงาน ") + perNo},
                                 {"salary", 10000 + n}, {"aft_public", 9500 + n}, {"total", 9500 + n},
                                 {"grandtotal", 9500 + n++}, {"salary_date_beg", QDate(2026, 1, 1)},
                                 {"salary_date_end", QDate(2026, 1, 31)}});
    }

    std::unique_ptr<TRef_Pay_Easy> open()
    {
        auto screen = std::make_unique<TRef_Pay_Easy>(shared);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        screen->activate();
        printer = screen->findChild<SlipPrinter *>();
        EXPECT_NE(printer, nullptr);
        printer->setPreview([this](ReportPreview &p) {
            model = p.model();
            exportAction = p.dialog()->findChild<QAction *>("exportEachAction");
            if (exportAction)
                exportAction->trigger();
        });
        return screen;
    }

    void setSlipType(const char *type)
    {
        Sql(folder.db(), QStringLiteral("update person_sys set slip_type = :p")).bind("p", QString::fromLatin1(type)).exec();
    }

    TestDataFolder folder;
    Shared shared;
    SlipPrinter *printer = nullptr;
    std::optional<PageModel> model;
    QAction *exportAction = nullptr;
};

}

TEST_F(SlipPrinterTest, ThePersonalSlipIsTheRecordOnScreenWhichStaysCurrent)
{
    ScopedScriptedPrompt prompt;
    Sql(folder.db(), QStringLiteral("update person_sys set prn_copy = 2, prn_top = 5, prn_left = 7")).exec();
    auto s = open();
    s->findChild<QAbstractButton *>("nav_next")->click();
    ASSERT_EQ(s->current()->perNo, "002");
    // The layout is read again when the slip is printed.
    setSlipType("2");
    s->findChild<QAbstractButton *>("personal_slip")->click();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->pageCount(), 1);
    EXPECT_TRUE(model->texts(0).contains("002"));
    EXPECT_TRUE(model->texts(0).contains("หักสาย")); // the large slip
    EXPECT_TRUE(model->texts(0).contains("บริษัท เริ่มต้น จำกัด")); // the start-up heading
    EXPECT_EQ(model->copies(), 2);
    EXPECT_EQ(model->pageSetup().margins().top(), 5);
    EXPECT_EQ(model->pageSetup().margins().left(), 7);
    EXPECT_EQ(exportAction, nullptr);
    EXPECT_EQ(shared.gSlipType, "2");
    EXPECT_EQ(s->current()->perNo, "002");
    EXPECT_EQ(s->records().size(), 3);
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

TEST_F(SlipPrinterTest, AllSlipsOfThePeriodAndEachSavedAsItsOwnFile)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    s->findChild<QAbstractButton *>("nav_last")->click();
    setSlipType("1");
    QTemporaryDir out;
    printer->setFolderChooser([&] { return out.path(); });
    s->findChild<QAbstractButton *>("period_slips")->click();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->pageCount(), 3);
    EXPECT_EQ(model->copies(), 1);
    EXPECT_TRUE(model->texts(0).contains("บริษัท ทดสอบ จำกัด")); // the compact slip names of_name
    EXPECT_FALSE(model->texts(0).contains("หักสาย"));
    ASSERT_NE(exportAction, nullptr);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("บันทึกสลิปเป็นไฟล์ PDF แล้ว 3 ไฟล์ ที่ ") +
                                           QDir::toNativeSeparators(out.path())}));
    EXPECT_EQ(s->current()->perNo, "003");
}

// Slips count as made when printed or saved, not when only looked at.
TEST_F(SlipPrinterTest, SlipsSavedOrExportedAreNotedAsMadeAndAPreviewAloneIsNot)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    const auto made = [this] { return scalar(folder.db(), "select count(*) from pay_output where work_id = 1"); };
    printer->setPreview([](ReportPreview &) {});
    s->findChild<QAbstractButton *>("personal_slip")->click();
    EXPECT_EQ(made(), "0");

    QTemporaryDir out;
    printer->setPreview([&](ReportPreview &p) { p.saveAsPdf(QDir(out.path()).filePath("one.pdf")); });
    s->findChild<QAbstractButton *>("personal_slip")->click();
    EXPECT_EQ(made(), "1");

    printer->setPreview([](ReportPreview &p) { p.dialog()->findChild<QAction *>("exportEachAction")->trigger(); });
    printer->setFolderChooser([&] { return out.path(); });
    s->findChild<QAbstractButton *>("period_slips")->click();
    EXPECT_EQ(made(), "2");
    EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join('\n').toStdString(); // the export's count alone
}

TEST_F(SlipPrinterTest, ARecordDeletedMeanwhileIsSaidToBeGone)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    Sql(folder.db(), QStringLiteral("delete from process where per_no = '001'")).exec();
    s->findChild<QAbstractButton *>("personal_slip")->click();
    EXPECT_FALSE(model);
    EXPECT_EQ(prompt.texts(), QStringList{"ไม่มีรายการ..."});
}
