/*
 * Checks the cheque printing screen: typed payee, amount, date and layout choices go in, and the
 * page handed to the preview hook comes out. Each printed cheque adds one entry to the fixture's
 * list, so its size tells how often something was printed and an empty list shows a refusal.
 * Besides the cheque page the tests cover the employee page that supplies a payee, the offsets
 * read from the settings, and the screen as the menu opens it inside the main window. Many checks
 * follow the keyboard focus, so the window must be active before any typing starts.
 */
#include "ScreenShots.h"
#include "TestDataFolder.h"
#include "TypeText.h"

#include "app/MenuAccess.h"
#include "app/TMAIN_PAYROLL.h"
#include "common/ScriptedPrompt.h"
#include "ui/ReportPreview.h"
#include "data/DemoData.h"
#include "data/Sql.h"
#include "payroll/ChequeAmount.h"
#include "payroll/screens/ChequeChoiceGroup.h"
#include "payroll/screens/ChequePayeePage.h"
#include "payroll/screens/Tprn_cheque.h"
#include "ui/GridView.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Tprn_chequeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shared.gDataPath = folder.path() + QLatin1Char('/');
        // By number E01 comes first, by name กมล of E02 does. The two orders are opposite, so the
        // employee page's tests can tell which one the grid uses.
        for (const auto &[no, name] : {std::pair{"E01", "สมหญิง รักงาน"}, std::pair{"E02", "กมล ใจดี"}}) {
            Sql q(folder.db(), "insert into person (per_no, per_name, per_bank_no, per_bank_account) "
                               "values (:pno, :pname, '004', '1234567890')");
            q.bind("pno", no).bind("pname", name).exec();
        }
    }

    std::unique_ptr<Tprn_cheque> open()
    {
        auto screen = std::make_unique<Tprn_cheque>(shared);
        // Set before anything can be printed, so no preview window opens and each page model is
        // kept as a copy. The hook refers to the fixture, which therefore has to outlive the
        // screen.
        screen->setPreview([this](const PageModel &pages) { previews.append(pages); });
        screen->show();
        screen->activateWindow();
        // Focus changes only take full effect in an active window, and the amount is worked out
        // when its box loses focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->activate();
        return screen;
    }

    static void click(QWidget &s, const char *button) { s.findChild<QPushButton *>(button)->click(); }

    // Focus is given first so that moving it elsewhere later counts as leaving the box. Clearing
    // removes the sample value, to which typed keys would otherwise be added.
    static void type(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->clear();
        typeText(box, text);
    }

    TestDataFolder folder;
    Shared shared;
    QList<PageModel> previews;
};

}

TEST_F(Tprn_chequeTest, OpensOnTheChequePageWithSampleValuesAndTheirWords)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    EXPECT_EQ(s->pos(), QPoint(5, 5));
    EXPECT_EQ(s->page(), Tprn_cheque::Page::Cheque);
    EXPECT_TRUE(s->payeeBox()->text().isEmpty());
    EXPECT_EQ(s->payeeBox()->placeholderText(), "ชื่อผู้รับเงิน");
    // Computed from whatever sample amount the box holds, so the sample can change without
    // breaking the test. What matters is that amount and words agree from the start.
    EXPECT_EQ(s->wordsLabel()->text(), ChequeAmount::plainWords(*ChequeAmount::read(s->amountBox()->text()).value));
    EXPECT_EQ(s->dateBox()->date(), QDate::currentDate());
    for (ChequeChoiceGroup *c : {s->crossingChoice(), s->strikeChoice(), s->bearerHeightChoice(), s->dateFormChoice()})
        EXPECT_EQ(c->index(), 0) << c->objectName().toStdString();
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

// The words follow the amount when Enter is pressed in it or it is left;
// the cheque previewed holds what the boxes and choices say.
TEST_F(Tprn_chequeTest, PreviewsTheTypedChequeInTheChosenLayout)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    s->dateBox()->setDate(QDate(2010, 7, 30));
    type(s->payeeBox(), "นายสมชาย ใจกว้าง");
    type(s->amountBox(), "15500.35");
    QTest::keyClick(s->amountBox(), Qt::Key_Return);
    EXPECT_EQ(s->wordsLabel()->text(), "หนึ่งหมื่นห้าพัน ห้าร้อยบาท สามสิบห้าสตางค์ ");
    // Enter in the amount does two things: it updates the words and moves the focus to the print
    // button, where a second Enter prints.
    EXPECT_TRUE(s->findChild<QPushButton *>("print_portrait")->hasFocus());
    QTest::keyClick(s->findChild<QPushButton *>("print_portrait"), Qt::Key_Return);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].documentName(), "พิมพ์เช็ค (แนวตั้ง)");
    EXPECT_EQ(previews[0].count("***15,500.35***"), 1);
    // The year is printed in the Buddhist era: 2010 + 543 = 2553.
    EXPECT_EQ(previews[0].count("30/07/2553"), 1);
    // The second half counts from zero again, so one entry there belongs to the landscape cheque.
    previews.clear();

    type(s->amountBox(), "800");
    s->payeeBox()->setFocus(); // leaving the box
    EXPECT_EQ(s->wordsLabel()->text(), "แปดร้อยบาทถ้วน");

    // These choices all started at index 0. Moving them changes what is printed, and the texts
    // below are those of the new settings.
    s->crossingChoice()->button(2)->click();
    s->strikeChoice()->button(1)->click();
    s->dateFormChoice()->button(1)->click();
    click(*s, "print_landscape");
    ASSERT_EQ(previews.size(), 1);
    const QStringList texts = previews[0].texts(0);
    EXPECT_EQ(previews[0].documentName(), "พิมพ์เช็ค 2 (แนวนอน)");
    // The typed 800 is printed with two decimals, between the same asterisks as its words.
    for (const char *t : {"&CO", "3", "นายสมชาย ใจกว้าง", "***แปดร้อยบาทถ้วน***", "***800.00***", "/  /  /  /  /  / "})
        EXPECT_TRUE(texts.contains(t)) << t;
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

// An amount that cannot be read is told naming the box, keeps the focus,
// shows no words and prints nothing.
TEST_F(Tprn_chequeTest, AnAmountThatIsNotAPlainNumberPrintsNothing)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    // One sample for each kind of refusal: a letter, a minus sign, a third decimal and a thousands
    // separator. The last is refused as input even though the printed cheque has one, as in
    // 15,500.35.
    for (const char *typed : {"12a", "-100", "1.005", "1,000"}) {
        type(s->amountBox(), typed);
        // Leaving the box only puts the reason in place of the words. The message itself waits
        // until printing is tried or Enter is pressed.
        s->payeeBox()->setFocus();
        EXPECT_EQ(s->wordsLabel()->text(), ChequeAmount::read(typed).refusal) << typed;
        EXPECT_TRUE(prompt.isEmpty()) << "leaving the box asks nothing: " << typed;
        for (const char *button : {"print_portrait", "print_landscape"}) {
            click(*s, button);
            ASSERT_EQ(prompt.messages().size(), 1) << typed;
            EXPECT_EQ(prompt.lastText(), ChequeAmount::read(typed).refusal);
            EXPECT_TRUE(prompt.lastText().contains("\"จำนวนเงิน\""));
            EXPECT_TRUE(s->amountBox()->hasFocus());
            // Emptied for each button, so that the count of one message holds for the second
            // button too.
            prompt.clear();
        }
        type(s->amountBox(), typed);
        QTest::keyClick(s->amountBox(), Qt::Key_Return);
        EXPECT_EQ(prompt.messages().size(), 1) << typed;
        prompt.clear();
    }
    // Checked after the loops, so it covers both buttons for all the samples.
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(Tprn_chequeTest, EmployeePageFindsAndUsesAnEmployeeAsPayee)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    // An amount other than the sample, to show below that cancelling keeps it and that using an
    // employee replaces it.
    type(s->amountBox(), "2500");
    click(*s, "search");
    ChequePayeePage *page = s->payeePage();
    EXPECT_EQ(s->page(), Tprn_cheque::Page::Payee);
    EXPECT_EQ(page->grid()->model()->rowCount(), 2);
    EXPECT_EQ(page->grid()->model()->columnCount(), 4);

    // By number: whole and in any case; the found name goes into the box.
    page->choice()->button(0)->click();
    EXPECT_EQ(GridView::text(page->grid(), 0, 0), "E01");
    // Typed in lower case while the stored number is E02.
    type(page->searchBox(), "e02");
    QTest::keyClick(page->searchBox(), Qt::Key_Return);
    EXPECT_EQ(page->grid()->currentIndex().row(), 1);
    // The box now holds the name found, not the number typed, so the next search has to clear it
    // first.
    EXPECT_EQ(page->searchBox()->text(), "กมล ใจดี");

    // A miss gives one message and leaves the employee page open, as the cancel button is used
    // right after it.
    type(page->searchBox(), "ไม่มีใคร");
    QTest::keyClick(page->searchBox(), Qt::Key_Return);
    EXPECT_EQ(prompt.texts(), QStringList({"ไม่พบรายการที่ค้นหา"}));
    prompt.clear();

    // "ยกเลิก" changes nothing.
    const QString payee = s->payeeBox()->text();
    page->cancelButton()->click();
    EXPECT_EQ(s->page(), Tprn_cheque::Page::Cheque);
    EXPECT_EQ(s->payeeBox()->text(), payee);
    EXPECT_EQ(s->amountBox()->text(), "2500");

    // By name, by its beginning; "ใช้ข้อมูลนี้" takes the name and sets the amount to 0.
    click(*s, "search");
    page->choice()->button(1)->click();
    // Choosing the search by name also sorts by name: กมล is now in row 0, where E01 was before.
    EXPECT_EQ(GridView::text(page->grid(), 0, 1), "กมล ใจดี");
    type(page->searchBox(), "สมห");
    QTest::keyClick(page->searchBox(), Qt::Key_Return);
    // A hit moves the focus to the use button, so typing, Enter and Enter again are enough to take
    // an employee.
    ASSERT_TRUE(page->useButton()->hasFocus());
    QTest::keyClick(page->useButton(), Qt::Key_Return);
    EXPECT_EQ(s->page(), Tprn_cheque::Page::Cheque);
    EXPECT_EQ(s->payeeBox()->text(), "สมหญิง รักงาน");
    EXPECT_EQ(s->amountBox()->text(), "0");
    EXPECT_EQ(s->wordsLabel()->text(), "ศูนย์บาทถ้วน");
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}

// A cheque with no payee, or with the box's hint typed in, is not printed;
// the payee box gets the focus.
TEST_F(Tprn_chequeTest, ACheckWithoutAPayeeIsNotPrinted)
{
    // The hint text counts as no payee even when it is really in the box, so a text check for
    // emptiness alone would not do.
    for (const char *payee : {"", "ชื่อผู้รับเงิน"}) {
        ScopedScriptedPrompt prompt;
        // A new screen for each case, so the focus left by the first refusal cannot satisfy the
        // second.
        auto s = open();
        s->payeeBox()->setText(QString::fromUtf8(payee));
        click(*s, "print_portrait");
        EXPECT_TRUE(previews.isEmpty());
        EXPECT_EQ(prompt.texts(), QStringList({"ใส่ชื่อผู้รับเงินในช่อง \"สั่งจ่าย\" ก่อนพิมพ์เช็ค"}));
        // Asks the screen for its own focus widget, not the application's.
        EXPECT_EQ(s->focusWidget(), s->payeeBox());
    }
}

// The cheque offsets are read for every cheque: a change of the settings
// moves the next cheque without reopening the screen.
TEST_F(Tprn_chequeTest, EveryChequeTakesTheOffsetsOfTheSettingsAsTheyAreNow)
{
    ScopedScriptedPrompt prompt;
    auto s = open();
    s->payeeBox()->setText("สมหญิง รักงาน");
    // Written after the screen was opened, so offsets loaded only at opening would fail here.
    Sql(folder.db(), "update person_sys set cheque_top = 1, cheque_left = 0.5").exec();
    click(*s, "print_portrait");
    Sql(folder.db(), "update person_sys set cheque_top = 3").exec();
    click(*s, "print_portrait");
    ASSERT_EQ(previews.size(), 2);
    // The payee's text serves as the mark whose position is compared, in millimetres.
    const QRectF first = previews[0].page(0).find(s->payeeBox()->text())->rectMm;
    const QRectF second = previews[1].page(0).find(s->payeeBox()->text())->rectMm;
    // The offsets are added to the layout's own place: 27.0 + 0.5 = 27.5 from the left and 19.1 +
    // 1 = 20.1 from the top.
    EXPECT_NEAR(first.left(), 27.0 + 0.5, 1e-9);
    EXPECT_NEAR(first.top(), 19.1 + 1, 1e-9);
    // Raising the top offset from 1 to 3 moves the second cheque down by 3 - 1 = 2 mm.
    EXPECT_NEAR(second.top() - first.top(), 2, 1e-9);
}

// The screen as the menu command opens it inside a 1366 x 768 main window;
// the picture goes under the build folder for looking at.
TEST(Tprn_chequeMenu, TheMenuCommandOpensTheScreenInsideTheMainWindow)
{
    ScopedScriptedPrompt prompt;
    MainWindowUnderTest main({12, QDate(2026, 11, 1), {}});
    QAction *command = main.window().actionNamed("mm_print_cheque");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "พิมพ์เช็ค");
    // The cast gives null if the menu opens some other kind of screen, which the next line
    // catches.
    auto *screen = qobject_cast<Tprn_cheque *>(main.openFromMenu("mm_print_cheque"));
    ASSERT_NE(screen, nullptr);
    QMdiSubWindow *window = main.activeSubWindow();
    EXPECT_EQ(window->pos(), QPoint(5, 5));
    // The whole subwindow, frame included, has to lie within the area for child windows.
    EXPECT_TRUE(main.window().mdiArea()->contentsRect().contains(window->geometry())) << "fits a 1366 x 768 window";
    main.shoot("Tprn_cheque");

    // Each layout's preview as it opens over the screen (shown without
    // waiting, so the test can look at it and close it).
    QStringList previewed;
    // The hook refers to locals of this test, so it may only run while they exist. The clicks
    // below call it directly, one preview after the other.
    screen->setPreview([&](const PageModel &pages) {
        ReportPreview preview(pages, screen);
        preview.dialog()->show();
        // Lets the dialog be laid out and painted before its picture is taken.
        settleEvents();
        previewed << preview.dialog()->windowTitle();
        // The title was appended just before, so the pictures are numbered 1 and 2.
        saveScreenshot(preview.dialog(), "Tprn_cheque_preview_" + QString::number(previewed.size()));
        preview.dialog()->close();
    });
    screen->payeeBox()->setText("สมหญิง รักงาน");
    screen->crossingChoice()->button(3)->click();
    screen->findChild<QPushButton *>("print_portrait")->click();
    screen->findChild<QPushButton *>("print_landscape")->click();
    EXPECT_EQ(previewed, QStringList({"พิมพ์เช็ค (แนวตั้ง)", "พิมพ์เช็ค 2 (แนวนอน)"}));

    screen->findChild<QPushButton *>("search")->click();
    main.shoot("Tprn_cheque_payee");
    EXPECT_TRUE(prompt.isEmpty()) << prompt.lastText().toStdString();
}
