/*
 * Runs PersonnelReportService on the rows of PersonnelReportFixture and compares keys, composed
 * texts and sort orders with fixed expectations. SetUp fills the database before it creates the
 * service, and the tests then query through that service, some after changing rows with SQL of
 * their own. Most checks reduce a result to one column, so a single comparison covers both the
 * selection and the order. The test of an ended employment goes one step further and passes the
 * sheet on to PersonnelReports to see the printed texts.
 */
#include "BackendTest.h"
#include "PersonnelReportFixture.h"

#include "common/YearMonthText.h"
#include "data/Sql.h"
#include "personnel/PersonPhotoFolder.h"
#include "personnel/PersonnelReports.h"
#include "personnel/PersonnelReportService.h"

#include <QDir>
#include <QImage>

using PersonnelReportFixture::column;

// The database and the temporary folder come from BackendTest, so its SetUp has to run before
// anything here touches them.
class PersonnelReportServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // A skip inside the base SetUp only returns from that function. Without this check the
        // fill would go on with a database that was not set up.
        if (IsSkipped())
            return;
        PersonnelReportFixture::fill(db());
        service = std::make_unique<PersonnelReportService>(db());
    }
    // Stays null when the test is skipped; googletest then does not run the test body, so the
    // bodies use it unchecked.
    std::unique_ptr<PersonnelReportService> service;
};

// By name the order is กมล, ชไมพร, บุญมี, สมหญิง, hence E02, E00, E03, E01. By position number it
// is P01, P02, P03, P05, hence E02, E01, E03, E00.
TEST_P(PersonnelReportServiceTest, EmployeesBySexInEachOrderWithEveryoneUnderAll)
{
    const struct
    {
        SexChoice sex;
        PersonOrder order;
        QStringList expected;
    } cases[] = {
        // E03 has no sex entry: "ทั้งหมด" still lists it.
        {SexChoice::All, PersonOrder::Number, {"E00", "E01", "E02", "E03"}},
        {SexChoice::All, PersonOrder::Name, {"E02", "E00", "E03", "E01"}},
        {SexChoice::All, PersonOrder::PositionNo, {"E02", "E01", "E03", "E00"}},
        {SexChoice::Female, PersonOrder::Number, {"E00", "E01"}},
        {SexChoice::Male, PersonOrder::Number, {"E02"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(column(service->persons(c.sex, c.order), "per_no"), c.expected)
            << int(c.sex) << " " << int(c.order);
}

TEST_P(PersonnelReportServiceTest, EmployeesCarryTheirAddressContactAndAffiliationTexts)
{
    // Ordered by number, the rows are E00, E01, E02, E03, so index 1 is E01 and index 3 is E03,
    // who has no address.
    const PersonnelRows rows = service->persons(SexChoice::All, PersonOrder::Number);
    ASSERT_EQ(rows.size(), 4);
    // The parts are expected trimmed and joined by two spaces, and the empty per_add4 must not
    // leave a gap of its own.
    EXPECT_EQ(rows[1].value("m_add").toString(), "12 ถ.นิมมาน  ต.สุเทพ  50200");
    // The two spaces at the end belong to the telephone part and stay even when no fax follows.
    EXPECT_EQ(rows[1].value("m_contact").toString(), "โทร. 053-111222  ");
    EXPECT_EQ(rows[1].value("m_office").toString(), "ฝ่ายขาย  สาขาเชียงใหม่");
    EXPECT_EQ(rows[2].value("m_contact").toString(), "แฟกซ์. 053-999");
    EXPECT_EQ(rows[2].value("m_office").toString(), "ฝ่ายขาย");
    EXPECT_EQ(rows[3].value("m_add").toString(), "");
}

TEST_P(PersonnelReportServiceTest, PositionNamePrefixSelectsThoseThatBeginWithIt)
{
    // "เลขานุการผู้บริหาร" holds "ผู้" but does not begin with it.
    EXPECT_EQ(column(service->personsByPosition("ผู้", SexChoice::All, PersonOrder::Number), "per_no"),
              QStringList({"E01", "E03"}));
    // E03 also matches the prefix but has no sex entry, so only the choice of all lists that
    // employee.
    EXPECT_EQ(column(service->personsByPosition("ผู้", SexChoice::Female, PersonOrder::Number), "per_no"),
              QStringList({"E01"}));
    // An empty prefix does not restrict the list, unlike the empty text in the hobby search, which
    // is refused.
    EXPECT_EQ(column(service->personsByPosition("", SexChoice::All, PersonOrder::Number), "per_no"),
              QStringList({"E00", "E01", "E02", "E03"}));
}

TEST_P(PersonnelReportServiceTest, PositionsByStatusAndTheirPieCounts)
{
    const PersonnelRows all = service->positions(PositionStatusChoice::All, PositionOrder::Number);
    // P03 has no status: listed, counted in neither slice.
    EXPECT_EQ(column(all, "posi_no"), QStringList({"P01", "P02", "P03", "P04", "P05"}));
    // The counts are taken from the rows already fetched, not by another query: P04 and P05 are
    // vacant, P01 and P02 held, so four of the five rows are counted.
    const PositionCounts counts = PersonnelReportService::countByStatus(all);
    EXPECT_EQ(counts.vacant, 2);
    EXPECT_EQ(counts.held, 2);
    EXPECT_EQ(column(service->positions(PositionStatusChoice::Vacant, PositionOrder::Number), "posi_no"),
              QStringList({"P04", "P05"}));
    EXPECT_EQ(column(service->positions(PositionStatusChoice::Held, PositionOrder::Name), "posi_no"),
              QStringList({"P02", "P01"})); // "ผู้จัดการฝ่ายขาย" before "พนักงานขาย"
    // In the order P01 to P05 the codes are 0, 3, 1, 9 and 2; the unknown 9 gives an empty text
    // and the row stays.
    EXPECT_EQ(column(all, "mwork_status"), QStringList({"รายชิ้น", "รายเดือน", "รายวัน", "", "รายกะ"}));
    // salary and the allowances up to for_etc2; for_etc3 is not part of it.
    EXPECT_DOUBLE_EQ(all[0].value("m_sum").toDouble(), 11050.0);
}

TEST_P(PersonnelReportServiceTest, CoursesAndHistoriesByTypeKindAndName)
{
    // General is not the opposite of ForPosition: course 01 has for_posi "1" and appears in both
    // lists, and 03, which has no for_posi, counts as general.
    EXPECT_EQ(column(service->courses(CourseType::Education, CourseKind::General), "edu_no"),
              QStringList({"01", "02", "03"}));
    EXPECT_EQ(column(service->courses(CourseType::Education, CourseKind::ForPosition), "edu_no"), QStringList({"01"}));
    EXPECT_EQ(column(service->courses(CourseType::Training, CourseKind::General), "edu_no"), QStringList({"T1"}));

    // std::nullopt means no restriction to one course name; the later call with "มัธยม" narrows
    // the same list to E02.
    const PersonnelRows all =
        service->courseHistory(CourseType::Education, CourseKind::General, std::nullopt, CourseOrder::BeginDate);
    // The begin dates are 1995, 1999 and 2001, which puts 02 and 03 before 01.
    EXPECT_EQ(column(all, "edu_no"), QStringList({"02", "03", "01"}));
    EXPECT_EQ(column(all, "m_edu_name"), QStringList({"กมล รักงาน", "บุญมี มีสุข", "สมหญิง ใจดี"}));
    EXPECT_EQ(all[2].value("begin_date").toDate(), QDate(2001, 6, 1));
    EXPECT_EQ(column(service->courseHistory(CourseType::Education, CourseKind::General, QString("มัธยม"),
                                            CourseOrder::Number),
                     "edu_person"),
              QStringList({"E02"}));
    EXPECT_EQ(column(service->courseHistory(CourseType::Training, CourseKind::ForPosition, std::nullopt,
                                            CourseOrder::Name),
                     "edu_no"),
              QStringList({"T1"}));
}

TEST_P(PersonnelReportServiceTest, ConductOfEachKindInEachOrder)
{
    // X99 has an entry of kind 1 as well but is no employee, so two names remain.
    EXPECT_EQ(column(service->conduct(1, ConductOrder::Number), "good_name"),
              QStringList({"พนักงานดีเด่น", "ขยันขันแข็ง"}));
    EXPECT_EQ(column(service->conduct(1, ConductOrder::Name), "per_name"), QStringList({"กมล รักงาน", "สมหญิง ใจดี"}));
    // E02 has one entry of each kind; only "มาสาย" carries good_fg "2".
    EXPECT_EQ(column(service->conduct(2, ConductOrder::Entry), "good_no"), QStringList({"E02"}));
}

TEST_P(PersonnelReportServiceTest, HobbySearchIsAContainsMatchAndRefusesAnEmptyText)
{
    // The word stands in the middle of the text, so a match on the beginning alone would find
    // nothing.
    EXPECT_EQ(column(service->hobbies(HobbyField::Like, "แสตมป์", HobbyOrder::Number), "per_no"), QStringList({"E01"}));
    EXPECT_EQ(column(service->hobbies(HobbyField::Expert, "แสตมป์", HobbyOrder::Number), "per_no"), QStringList({"E02"}));
    const PersonnelRows found = service->hobbies(HobbyField::Like, "เพลง", HobbyOrder::Name);
    ASSERT_EQ(found.size(), 1);
    // The hobby row has no position; the name comes from the employee's own row.
    EXPECT_EQ(found[0].value("posi_name").toString(), "พนักงานขาย");
    // A try block is used because the message of the exception is checked too. If nothing is
    // thrown, ADD_FAILURE reports it.
    try {
        service->hobbies(HobbyField::Like, "", HobbyOrder::Number);
        ADD_FAILURE() << "an empty search text was run";
    } catch (const PersonnelReportService::NothingToSearch &e) {
        EXPECT_EQ(e.message(), "ไม่มีรายการให้ค้นหา...");
    }
}

TEST_P(PersonnelReportServiceTest, EmployeeSheetWithAPositionHistory)
{
    // A fixed day is passed in, so age and length of service do not change with the day the test
    // runs.
    const QDate today(2026, 12, 31);
    const auto sheet = service->employeeSheet("E01", today);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_TRUE(sheet->hasHistory);
    // The earliest entry, of 2010, is the first position, and the entry of 2018 supplies
    // presentSince.
    EXPECT_EQ(sheet->first.value("posi_name").toString(), "พนักงานขาย");
    EXPECT_EQ(sheet->first.value("m_office").toString(), "ฝ่ายขาย  สาขาลำปาง");
    EXPECT_EQ(sheet->presentSince, QDate(2018, 1, 1));
    EXPECT_EQ(sheet->service, YearMonthText(QDate(2010, 6, 1), today));
    EXPECT_EQ(sheet->age, YearMonthText(QDate(1980, 5, 10), today));
    EXPECT_EQ(sheet->nationName, "ไทย");
    EXPECT_EQ(sheet->religionName, "พุทธ");
    // This is the present affiliation from the person row; the one in sheet->first comes from the
    // history.
    EXPECT_EQ(sheet->affiliation, "ฝ่ายขาย  สาขาเชียงใหม่");
    EXPECT_FALSE(sheet->photo.isNull()); // no E01.jpg: the blank picture
}

// An employee whose employment has ended: the sheet says so, and the
// service is counted to the end date rather than to today.
TEST_P(PersonnelReportServiceTest, EmployeeSheetOfAnEndedEmployment)
{
    // Gives the reason its name; the person row refers to it only by retire_no.
    PersonnelReportFixture::insert(db(), "retire", {{"retire_no", "01"}, {"retire_name", "ลาออก"}});
    Sql q(db(), "update person set posi_status = '0', retire_no = '01', retire_date = :pday where per_no = 'E01'");
    q.bind("pday", QDate(2024, 6, 1)).exec();
    const QDate today(2026, 12, 31);
    const auto sheet = service->employeeSheet("E01", today);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->endedOn, QDate(2024, 6, 1));
    EXPECT_EQ(sheet->endingName, "ลาออก");
    EXPECT_EQ(sheet->service, YearMonthText(QDate(2010, 6, 1), QDate(2024, 6, 1)));
    // Makes sure the two periods give different texts, as otherwise the check above could not tell
    // the end date from today.
    EXPECT_NE(sheet->service, YearMonthText(QDate(2010, 6, 1), today));
    // Passes the sheet through the page model, where the caption for the end and its date with the
    // reason must replace the caption for the present position.
    const QStringList texts = PersonnelReports::employeeSheet(*sheet, "31/12/2569").texts(0);
    EXPECT_TRUE(texts.contains("สิ้นสุดการเป็นพนักงาน")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("01/06/2024  (ลาออก)")) << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("ปัจจุบันดำรงตำแหน่ง"));

    // Still employed: no end, whatever an old end date says.
    Sql(db(), "update person set posi_status = '1' where per_no = 'E01'").exec();
    // The update changed only posi_status, so retire_no and retire_date are still in the row and
    // must be ignored.
    const auto employed = service->employeeSheet("E01", today);
    EXPECT_FALSE(employed->endedOn.isValid());
    EXPECT_EQ(employed->service, YearMonthText(QDate(2010, 6, 1), today));
}

TEST_P(PersonnelReportServiceTest, EmployeeSheetWithoutHistoryAndWithAPhotoNameOutsideTheFolder)
{
    // A picture beside the photo folder, which E02's per_pict points at.
    QImage secret(8, 8, QImage::Format_RGB32);
    secret.fill(Qt::red);
    // Saved one level above the photo folder, where "../secret.jpg" leads when it is resolved from
    // inside that folder.
    ASSERT_TRUE(secret.save(QDir(folder->path()).filePath("secret.jpg"), "JPG"));

    const auto sheet = service->employeeSheet("E02", QDate(2026, 12, 31));
    ASSERT_TRUE(sheet.has_value());
    EXPECT_FALSE(sheet->hasHistory);
    // E02 has no row in posi_his, so the first position, the service and the present date all stay
    // empty.
    EXPECT_TRUE(sheet->first.isEmpty());
    EXPECT_EQ(sheet->service, "");
    EXPECT_FALSE(sheet->presentSince.isValid());
    EXPECT_EQ(sheet->nationName, "-----");
    EXPECT_EQ(sheet->religionName, "-----");
    const QImage blank(QDir(PersonPhotoFolder(folder->path()).folder()).filePath("temp.jpg"));
    // The pictures are told apart by size: the sheet must carry temp.jpg, not the 8 by 8 picture.
    EXPECT_EQ(sheet->photo.size(), blank.size());
    EXPECT_NE(sheet->photo.size(), secret.size());

    // An unknown number gives an empty optional rather than a sheet with blank fields.
    EXPECT_FALSE(service->employeeSheet("NOBODY", QDate(2026, 12, 31)).has_value());
}

TEST_P(PersonnelReportServiceTest, CompanyNameIsTheOfficeRowsName)
{
    // There is no where clause, so the name is the same whichever row of kastosys is read.
    Sql(db(), "update kastosys set of_name = 'บริษัท สยามรุ่งเรือง จำกัด'").exec();
    EXPECT_EQ(service->companyName(), "บริษัท สยามรุ่งเรือง จำกัด");
}

// TEST_P only defines the tests; they run once they are instantiated with parameters, which
// happens here.
QS_INSTANTIATE_BACKENDS(PersonnelReportServiceTest);
