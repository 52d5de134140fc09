// Screenshots of the employee register and its identity cards, for looking at
// them as a user would. Not part of the normal run:
//   build/tests/test_personnel --gtest_also_run_disabled_tests --gtest_filter='*PersonScreenshot*'
// Pictures and card PDFs go to QS_SHOT_DIR (default /tmp).
#include "TestDataFolder.h"

#include "ui/Shared.h"
#include "common/ScriptedPrompt.h"
#include "common/report/ReportPainter.h"
#include "data/DemoData.h"
#include "data/Sql.h"
#include "personnel/IdentityCardReport.h"
#include "personnel/PersonPhotoFolder.h"
#include "personnel/PersonPhotoPage.h"
#include "personnel/PersonService.h"
#include "personnel/TRef_Person.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString shotPath(const QString &name, const char *suffix = ".png")
{
    return qEnvironmentVariable("QS_SHOT_DIR", "/tmp") + "/" + name + suffix;
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

QImage face(QColor colour)
{
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(QColor(225, 235, 245));
    QPainter p(&image);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(90, 60, 120, 150);
    p.drawRoundedRect(40, 230, 220, 200, 80, 80);
    return image;
}

}

TEST(PersonScreenshot, DISABLED_RecordPhotoPageAndCards)
{
    TestDataFolder folder;
    DemoData::fill(folder.db(), {});
    ScopedScriptedPrompt prompt;
    const QString last = scalar(folder.db(), "select max(per_no) from person");
    Sql(folder.db(), "update person set per_birth = '1986-04-12', card_begin = '2024-01-15', card_end = '2027-01-14',"
                     " per_bank_no = '002', per_bank_account = '1234567890', per_idcard = '3101700123456',"
                     " per_add1 = '88/12 ถนนพหลโยธิน', per_add2 = 'แขวงจตุจักร เขตจตุจักร', per_add4 = 'กรุงเทพมหานคร',"
                     " per_zip = '10900', per_tel = '081-234-5678', per_email = 'somchai@example.co.th'"
                     " where per_no = '" + last + "'").exec();
    face(QColor(70, 110, 160)).save(folder.path() + "/picture/" + last + ".jpg", "JPG");

    Shared shared;
    shared.gDataPath = folder.path() + "/";
    shared.gUserLevel = "1";
    TRef_Person screen(shared);
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.show();
    screen.activate();
    settle();
    screen.grab().save(shotPath("person_record"));
    screen.tabs()->setCurrentIndex(TRef_Person::PositionTab);
    settle();
    screen.grab().save(shotPath("person_positions"));
    screen.tabs()->setCurrentIndex(TRef_Person::AddressTab);
    screen.findChild<QPushButton *>("edit")->click();
    screen.findChild<QToolButton *>("find_bank")->click();
    settle();
    screen.grab().save(shotPath("person_edit_bank"));

    QTemporaryDir pictures;
    face(Qt::darkGreen).save(pictures.filePath("portrait.jpg"), "JPG");
    face(Qt::darkRed).save(pictures.filePath("staff_02.jpg"), "JPG");
    screen.findChild<QPushButton *>("photo")->click();
    PersonPhotoPage *page = screen.photoPage();
    page->showFolder(pictures.path());
    emit page->files()->itemClicked(page->files()->item(0));
    settle();
    screen.grab().save(shotPath("person_photo_page"));
    page->cancelButton()->click();
    screen.findChild<QPushButton *>("cancel")->click();

    PersonService service(folder.db());
    const QImage photo = PersonPhotoFolder(folder.path()).loadOrBlank(PersonPhotoFolder::nameFor(last));
    for (const char *type : {"0", "1", "2"}) {
        const auto pages = IdentityCardReport(service.companyName(), service.cardRow(last), photo).layout(type);
        ASSERT_TRUE(pages.has_value());
        EXPECT_TRUE(ReportPainter(*pages).savePdf(shotPath(QString("person_card_") + type, ".pdf")));
    }
}
