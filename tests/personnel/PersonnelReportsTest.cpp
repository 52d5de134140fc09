// The page models of the personnel reports.
#include "personnel/PersonnelReportTexts.h"
#include "personnel/PersonnelReports.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The reports take the print date as finished text, so the tests look for exactly this string on
// the page.
const QString kDate = QStringLiteral("31/12/2026");
const QString kCompany = QStringLiteral("บริษัท สยามรุ่งเรือง จำกัด");

// The number is padded to three digits, so 1 becomes E001 and 40 becomes E040. The m_ texts are
// given ready-made, in the form the service tests expect, including the two spaces after the
// telephone number.
QVariantMap employee(int i)
{
    return {{"per_no", QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'))},
            {"per_name", QStringLiteral("พนักงาน %1").arg(i)},
            {"posi_no", "P01"},
            {"posi_name", "พนักงานขาย"},
            {"posi_level", "3"},
            {"posi_branch", "2"},
            {"salary", 15500.35},
            {"m_office", "ฝ่ายขาย  สาขาเชียงใหม่"},
            {"m_add", "12 ถ.นิมมาน  50200"},
            {"m_contact", "โทร. 053-111222  "}};
}

// Counts from 1, so the first row is E001; n = 0 gives an empty list.
PersonnelRows employees(int n)
{
    PersonnelRows rows;
    for (int i = 1; i <= n; ++i)
        rows << employee(i);
    return rows;
}

}

TEST(PersonnelReportTexts, SharedTexts)
{
    // An empty company name is replaced by the placeholder, while a given name passes through
    // unchanged.
    EXPECT_EQ(PersonnelReportTexts::companyLine(""), PersonnelReportTexts::placeholderCompany());
    EXPECT_EQ(PersonnelReportTexts::companyLine(kCompany), kCompany);
    // Each part is trimmed first: " 1 " becomes "1", " " becomes empty and drops out, and "50000 "
    // loses its space. The three parts left are joined by two spaces.
    EXPECT_EQ(PersonnelReportTexts::addressText({{"per_add1", " 1 "}, {"per_add2", " "}, {"per_add4", "เมือง"},
                                                 {"per_zip", "50000 "}}),
              "1  เมือง  50000");
    // The gap between the two numbers is the pair of spaces that ends the telephone part.
    EXPECT_EQ(PersonnelReportTexts::contactText({{"per_tel", "02-1"}, {"per_fax", "02-2"}}), "โทร. 02-1  แฟกซ์. 02-2");
    EXPECT_EQ(PersonnelReportTexts::contactText({}), "");
    // With the first office empty, the second stands alone without leading spaces.
    EXPECT_EQ(PersonnelReportTexts::affiliationText("", "ฝ่ายขาย"), "ฝ่ายขาย");
    EXPECT_EQ(PersonnelReportTexts::workStatusText("3"), "รายเดือน");
    // Known codes run from 0 to 3, so 4 is the first one beyond them; like an empty code it gives
    // an empty text.
    EXPECT_EQ(PersonnelReportTexts::workStatusText("4"), "");
    EXPECT_EQ(PersonnelReportTexts::workStatusText(""), "");
}

// The texts of a page come back in the order they were placed. The test relies on this to find a
// caption or number and read its neighbours.
TEST(PersonnelReports, EmployeeListPrintsEachBlockTheCountAndTheFooterOnEveryPage)
{
    const PageModel withAddress =
        PersonnelReports::personList(employees(40), PersonnelReports::PersonBlock::WithAddress, kCompany, kDate);
    // The loop below checks header and footer page by page, which says something about repetition
    // only if the forty employees need more than one page.
    ASSERT_GT(withAddress.pageCount(), 1);
    for (int p = 0; p < withAddress.pageCount(); ++p) {
        const QStringList texts = withAddress.texts(p);
        EXPECT_EQ(texts.first(), "รายงานทะเบียนพนักงาน") << p;
        EXPECT_TRUE(texts.contains(kCompany)) << p;
        // Pages are indexed from 0 but printed from 1.
        EXPECT_TRUE(texts.contains(QStringLiteral("หน้า %1").arg(p + 1))) << p;
        EXPECT_TRUE(texts.contains(kDate)) << p;
    }
    const QStringList first = withAddress.texts(0);
    // The number opens the block, so the fifteen texts from here are one complete block. The check
    // that it was found has to come first, because mid would otherwise start from -1.
    const qsizetype block = first.indexOf("E001");
    ASSERT_GE(block, 0);
    EXPECT_EQ(first.mid(block, 15),
              QStringList({"E001", "พนักงาน 1", "P01", "พนักงานขาย", "ระดับ", "3", "ขั้น", "2", "เงินเดือน", "15,500.35",
                           "สังกัด", "ฝ่ายขาย  สาขาเชียงใหม่", "ที่อยู่", "12 ถ.นิมมาน  50200", "โทร. 053-111222  "}));
    // The total is printed once after the last block, as a caption followed directly by the
    // number, so it is looked up on the last page.
    const QStringList last = withAddress.texts(withAddress.pageCount() - 1);
    EXPECT_EQ(last.at(last.indexOf("จำนวน") + 1), "40");

    const PageModel without =
        PersonnelReports::personList(employees(2), PersonnelReports::PersonBlock::WithoutAddress, kCompany, kDate);
    // Without addresses the caption for the address is gone altogether, but the affiliation is
    // still printed for both employees.
    EXPECT_EQ(without.count("ที่อยู่"), 0);
    EXPECT_EQ(without.count("สังกัด"), 2);
    EXPECT_LT(without.pageOf("จำนวน"), 1);
}

TEST(PersonnelReports, EmployeeLinesReportOneLinePerEmployee)
{
    const PageModel model = PersonnelReports::personLines(employees(2), kCompany, kDate);
    const QStringList texts = model.texts(0);
    // The name is the third text of its line, after position number and position name, so the line
    // starts two places earlier. The check for at least 2 keeps that start from falling below 0.
    const qsizetype line = texts.indexOf("พนักงาน 1");
    ASSERT_GE(line, 2);
    EXPECT_EQ(texts.mid(line - 2, 6), QStringList({"P01", "พนักงานขาย", "พนักงาน 1", "3", "2", "15,500.35"}));
    EXPECT_EQ(texts.at(texts.indexOf("จำนวน") + 1), "2");
}

TEST(PersonnelReports, PositionReportTitleByStatusAndThePieWithItsCounts)
{
    // One row in the form the page model reads: mwork_status already holds the text for the kind
    // of employment, while posi_status is still the raw code and is printed as "0".
    const PersonnelRows positions = {{{"posi_no", "P01"}, {"posi_status", "0"}, {"posi_name", "คนสวน"},
                                      {"mwork_status", "รายวัน"}, {"posi_office1", "ฝ่ายอาคาร"}, {"posi_range", "1-3"}}};
    const struct
    {
        PositionStatusChoice status;
        const char *title;
    } cases[] = {{PositionStatusChoice::Vacant, "รายงานตำแหน่งว่าง"},
                 {PositionStatusChoice::Held, "รายงานตำแหน่งมีคนครอง"},
                 {PositionStatusChoice::All, "รายงานตำแหน่งว่างและมีคนครอง"}};
    // The same vacant position is passed for each choice and must be printed each time, even under
    // the title for held positions. The status selects only the title; filtering the rows is the
    // service's work.
    for (const auto &c : cases) {
        const PageModel model = PersonnelReports::positionList(positions, c.status, kCompany, kDate);
        const QStringList texts = model.texts(0);
        EXPECT_EQ(texts.first(), QString::fromUtf8(c.title));
        const qsizetype row = texts.indexOf("P01");
        ASSERT_GE(row, 0);
        EXPECT_EQ(texts.mid(row, 6), QStringList({"P01", "0", "คนสวน", "รายวัน", "ฝ่ายอาคาร", "1-3"}));
    }
    // The page model receives the pie as a finished picture, so a plain blue image is enough to
    // see whether it is placed.
    QImage pie(60, 40, QImage::Format_RGB32);
    pie.fill(Qt::blue);
    // The counts are given apart from the picture and the rows, here 1 vacant and 0 held.
    const PageModel withPie =
        PersonnelReports::positionList(positions, PositionStatusChoice::All, kCompany, kDate, pie, {1, 0});
    // The pie and its two counts follow the list, so they are looked for on the last page.
    const ReportPage &page = withPie.page(withPie.pageCount() - 1);
    const bool hasPicture = std::any_of(page.items.begin(), page.items.end(),
                                        [](const PlacedItem &i) { return i.kind == ReportItem::Kind::Picture; });
    EXPECT_TRUE(hasPicture);
    const QStringList texts = page.texts();
    // Each caption is followed directly by its number, and a count of 0 is still printed.
    EXPECT_EQ(texts.at(texts.indexOf("ตำแหน่งว่าง :") + 1), "1");
    EXPECT_EQ(texts.at(texts.indexOf("ตำแหน่งมีคนครอง :") + 1), "0");
}

TEST(PersonnelReports, CourseConductAndHobbyReports)
{
    // The end date is a null QDate. It must be printed as an empty text and not left out, so that
    // the row keeps its six texts and the grade stays in the last place.
    const PersonnelRows courses = {{{"edu_no", "01"}, {"edu_name", "ปริญญาตรี"}, {"m_edu_name", "สมหญิง ใจดี"},
                                    {"begin_date", QDate(2001, 6, 1)}, {"end_date", QDate()}, {"edu_grade", "3.25"}}};
    const QStringList course = PersonnelReports::courseHistory(courses, kDate).texts(0);
    EXPECT_EQ(course.first(), "  รายงานการศึกษา (ทั่วไป)  ");
    const qsizetype row = course.indexOf("01");
    ASSERT_GE(row, 0);
    EXPECT_EQ(course.mid(row, 6), QStringList({"01", "ปริญญาตรี", "สมหญิง ใจดี", "01/06/2001", "", "3.25"}));

    const PersonnelRows conduct = {{{"good_no", "E01"}, {"per_name", "สมหญิง ใจดี"}, {"good_name", "มาสาย"}}};
    // The kinds are the numbers 1 and 2 that service->conduct also takes; here they select the
    // title and the heading of the entry column.
    for (int kind : {1, 2}) {
        const QStringList texts = PersonnelReports::conduct(conduct, kind, kDate).texts(0);
        EXPECT_EQ(texts.at(0), kind == 1 ? "รายงานความดี ความชอบ" : "รายงานความผิด การถูกลงโทษ");
        EXPECT_EQ(texts.at(1), "หน้า 1"); // at the top right
        EXPECT_TRUE(texts.contains(kind == 1 ? "ความดี ความชอบ" : "ความผิด การถูกลงโทษ"));
        EXPECT_EQ(texts.mid(texts.indexOf("E01"), 3), QStringList({"E01", "สมหญิง ใจดี", "มาสาย"}));
        // The date is the last text placed on the page.
        EXPECT_EQ(texts.last(), kDate);
    }

    const PersonnelRows hobbies = {{{"per_no", "E01"}, {"per_name", "สมหญิง ใจดี"}, {"posi_name", "ผู้จัดการ"},
                                    {"posi_office1", "ฝ่ายขาย"}}};
    // The rows are printed as given, without another search: no hobby text is in them, and "ภาษา"
    // appears only in the line that names the search.
    const QStringList hobby = PersonnelReports::hobbies(hobbies, HobbyField::Expert, "ภาษา", kDate).texts(0);
    EXPECT_EQ(hobby.mid(0, 3), QStringList({"รายงานความสามารถพิเศษ", "หน้า 1", "ข้อมูลที่ต้องการค้นหา  ภาษา"}));
    EXPECT_EQ(hobby.mid(hobby.indexOf("E01"), 4), QStringList({"E01", "สมหญิง ใจดี", "ผู้จัดการ", "ฝ่ายขาย"}));
    EXPECT_EQ(PersonnelReports::hobbyTitle(HobbyField::Like), "รายงานสิ่งที่ชอบ ของสะสม");
}

TEST(PersonnelReports, EmployeeSheetWithAndWithoutAPositionHistory)
{
    // Filled by hand, without a database. The fields about the history are left at their defaults
    // for the first half of the test and set for the second.
    EmployeeSheet sheet;
    sheet.person = {{"per_no", "E01"}, {"per_name", "สมหญิง ใจดี"}, {"per_idcard", "3500100012345"},
                    {"per_sex", "หญิง"}, {"per_status", "โสด"}, {"per_birth", QDate(1980, 5, 10)},
                    {"posi_name", "ผู้จัดการฝ่ายขาย"}, {"posi_no", "P02"}, {"posi_level", "5"},
                    {"posi_branch", "2"}, {"salary", 25000.5}};
    sheet.nationName = "ไทย";
    sheet.religionName = "-----";
    // Age and length of service reach the page as finished texts, so this value need not agree
    // with the birth date and kDate.
    sheet.age = "46 ป-7 ด";
    sheet.address = "12 ถ.นิมมาน  50200";
    sheet.contact = "โทร. 053-111222  ";
    sheet.affiliation = "ฝ่ายขาย  สาขาเชียงใหม่";
    sheet.photo = QImage(30, 40, QImage::Format_RGB32);

    const auto after = [](const QStringList &texts, const QString &caption, int nth = 0) {
        qsizetype at = -1;
        for (int i = 0; i <= nth; ++i)
            at = texts.indexOf(caption, at + 1);
        return at >= 0 && at + 1 < texts.size() ? texts.at(at + 1) : QStringLiteral("<none>");
    };

    const PageModel without = PersonnelReports::employeeSheet(sheet, kDate);
    EXPECT_EQ(without.pageCount(), 1);
    QStringList texts = without.texts(0);
    EXPECT_EQ(texts.first(), "รายงานทะเบียนพนักงาน");
    EXPECT_EQ(after(texts, "รหัสพนักงาน"), "E01");
    EXPECT_EQ(after(texts, "ว.ด.ป. เกิด"), "10/05/1980");
    EXPECT_EQ(after(texts, "สัญชาติ"), "ไทย");
    EXPECT_EQ(after(texts, "ศาสนา"), "-----");
    EXPECT_EQ(after(texts, "อายุ"), "46 ป-7 ด");
    EXPECT_EQ(after(texts, "ที่อยู่"), "12 ถ.นิมมาน  50200");
    // Without a history the captions for the first position are still printed, each followed by an
    // empty text, so the later captions keep their occurrence numbers.
    EXPECT_EQ(after(texts, "บรรจุครั้งแรกในตำแหน่ง"), "");
    EXPECT_EQ(after(texts, "เป็นเวลา"), "");
    EXPECT_EQ(after(texts, "ปัจจุบันดำรงตำแหน่ง"), "ผู้จัดการฝ่ายขาย");
    // Affiliation and salary have the same captions in both sections. Occurrence 0 belongs to the
    // first position and occurrence 1 to the present one.
    EXPECT_EQ(after(texts, "สังกัด", 1), "ฝ่ายขาย  สาขาเชียงใหม่");
    // Amounts are printed with a thousands separator and two decimals, so 25000.5 becomes
    // 25,000.50.
    EXPECT_EQ(after(texts, "เงินเดือน", 1), "25,000.50");
    EXPECT_EQ(texts.last(), kDate);
    EXPECT_TRUE(texts.contains("หน้า 1"));

    // The same sheet is extended, not built anew, so the present position keeps its values and
    // only the section on the first one gains content.
    sheet.hasHistory = true;
    sheet.first = {{"posi_name", "พนักงานขาย"}, {"posi_no", "P01"}, {"posi_date_in", QDate(2010, 6, 1)},
                   {"m_office", "ฝ่ายขาย  สาขาลำปาง"}, {"posi_level", "1"}, {"posi_branch", "1"}, {"salary", 9000.0}};
    sheet.presentSince = QDate(2018, 1, 1);
    sheet.service = "16 ป-6 ด";
    texts = PersonnelReports::employeeSheet(sheet, kDate).texts(0);
    EXPECT_EQ(after(texts, "บรรจุครั้งแรกในตำแหน่ง"), "พนักงานขาย");
    EXPECT_EQ(after(texts, "วันที่เริ่มบรรจุเข้าทำงานครั้งแรก"), "01/06/2010");
    EXPECT_EQ(after(texts, "เลขที่ตำแหน่ง"), "P01");
    EXPECT_EQ(after(texts, "สังกัด"), "ฝ่ายขาย  สาขาลำปาง");
    EXPECT_EQ(after(texts, "เงินเดือน"), "9,000.00");
    EXPECT_EQ(after(texts, "เป็นเวลา"), "16 ป-6 ด");
    // P02 still comes second, after P01 of the first position, which shows that the two sections
    // have not been mixed up.
    EXPECT_EQ(after(texts, "เลขที่ตำแหน่ง", 1), "P02");
    EXPECT_EQ(after(texts, "วันที่ดำรงตำแหน่ง"), "01/01/2018");
}
