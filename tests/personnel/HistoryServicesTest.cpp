/*
 * Tests the services behind the course, conduct and hobby histories against a real database on
 * each backend: what they store, in which order they list it, and how they fail. Most tests write
 * through a service and read back through it, with a direct count where a stray row would not show
 * in a list. For courses and conduct, save() both adds and edits, depending on the id in the row;
 * hobbies have separate add() and update() and go by employee number. Lost rows and locks are
 * expected to surface as exceptions, never as a silent insert.
 */
#include "BackendTest.h"

#include "data/DbError.h"
#include "data/Sql.h"
#include "personnel/ConductService.h"
#include "personnel/CourseHistoryService.h"
#include "personnel/HobbyService.h"

#include <QDate>

namespace {

// Builds a row that has not been saved: the id keeps its default, so save() adds it. Tests that
// edit set the id themselves or start from a row read back.
CourseHistoryRow course(const QString &person, const QString &no, const QDate &from, const QDate &to = {})
{
    CourseHistoryRow r;
    r.person = person;
    r.courseNo = no;
    r.courseName = QStringLiteral("หลักสูตร ") + no;
    r.forPosition = QStringLiteral("1");
    r.qualification = QStringLiteral("ปริญญาตรี");
    r.school = QStringLiteral("มหาวิทยาลัยเชียงใหม่");
    r.beginDate = from;
    r.endDate = to;
    r.grade = QStringLiteral("3.25");
    r.remark = QStringLiteral("ทุนบริษัท");
    return r;
}

// Reduces a history to its course numbers, so that one comparison checks both the order and the
// number of rows.
QStringList numbers(const QList<CourseHistoryRow> &rows)
{
    QStringList out;
    for (const CourseHistoryRow &r : rows)
        out << r.courseNo;
    return out;
}

// Another workstation holds a write lock on the table until rollback().
struct OtherWriter
{
    OtherWriter(TestDataFolder &folder, const QString &table) : db(folder.open("d_other"))
    {
        if (folder.isPostgres()) {
            Sql(*db, "BEGIN").exec();
            // EXCLUSIVE mode keeps other writers out of the table but still lets plain reads
            // through.
            Sql(*db, "LOCK TABLE " + table + " IN EXCLUSIVE MODE").exec();
        } else {
            // IMMEDIATE takes SQLite's write lock at once instead of at the first write. That lock
            // covers the whole database file, so the table name is not needed here and the insert
            // may go to another table.
            Sql(*db, "BEGIN IMMEDIATE").exec();
            Sql(*db, "insert into religion (relig_no, relig_name) values ('9', 'x')").exec();
        }
    }
    // The body runs before the members are destroyed, so the connection is still open for the
    // ROLLBACK. This also undoes the insert made for SQLite.
    ~OtherWriter() { Sql(*db, "ROLLBACK").exec(); }
    std::unique_ptr<Database> db;
};

// Pointers, because a list cannot hold references. The tests loop over both, so the two histories
// must behave alike.
const QList<const CourseHistoryConfig *> kCourseHistories = {&CourseHistories::education(), &CourseHistories::training()};

}

class CourseHistoryServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // Leaves before db() is used when the base has skipped this backend.
        if (IsSkipped())
            return;
        // Saving a course needs an employee in the register, so the three numbers used below are
        // stored first. 404 is left out on purpose and serves as the unknown employee.
        for (const char *no : {"001", "002", "009"})
            Sql(db(), "insert into person (per_no, per_name) values (:pno, 'พนักงาน')").bind("pno", no).exec();
    }
};
QS_INSTANTIATE_BACKENDS(CourseHistoryServiceTest);

// Entered out of order, listed by the date from: rows without a date first,
// rows of one date in the order they were entered. Each history keeps to its
// own table.
TEST_P(CourseHistoryServiceTest, HistoryIsInDateOrderWhateverTheEntryOrder)
{
    for (const CourseHistoryConfig *config : kCourseHistories) {
        SCOPED_TRACE(config->historyTable.toStdString());
        const CourseHistoryService service(db(), *config);
        // Each history gets its own employee, so a row written to the wrong table shows in the
        // counts at the end.
        const QString person = config->historyTable == "edu_his" ? "001" : "002";
        service.save(course(person, "C3", QDate(2021, 5, 1)));
        service.save(course(person, "C1", QDate(2015, 6, 1), QDate(2019, 3, 31)));
        service.save(course(person, "C4", QDate(2021, 5, 1)));
        service.save(course(person, "C0", {}));
        service.save(course(person, "C2", QDate(2019, 4, 1)));
        // Another employee's row. If the history were not limited to one employee, its date would
        // put it second, between C0 and C1.
        service.save(course("009", "X1", QDate(2000, 1, 1)));

        EXPECT_EQ(numbers(service.history(person)), QStringList({"C0", "C1", "C2", "C3", "C4"}));
        // Index 1 is C1, since C0 has no date and takes index 0.
        const CourseHistoryRow first = service.history(person)[1];
        EXPECT_EQ(first.beginDate, QDate(2015, 6, 1));
        EXPECT_EQ(first.endDate, QDate(2019, 3, 31));
        EXPECT_EQ(first.school, "มหาวิทยาลัยเชียงใหม่");
        EXPECT_EQ(first.grade, "3.25");
        // A missing date comes back as an invalid QDate, not as some default day.
        EXPECT_FALSE(service.history(person)[0].beginDate.isValid());
    }
    EXPECT_EQ(scalar(db(), "select count(*) from edu_his where edu_person = '001'"), "5");
    // Employee 001 was only given education rows, so a count above 0 here would mean that both
    // services write to one table.
    EXPECT_EQ(scalar(db(), "select count(*) from train_his where edu_person = '001'"), "0");
    EXPECT_EQ(scalar(db(), "select count(*) from train_his where edu_person = '002'"), "5");
}

// A course number that is not in the course table is kept as typed, with
// whatever name and flag the boxes held; an edit changes only its row.
TEST_P(CourseHistoryServiceTest, CourseTypedByHandIsSavedAsTypedAndEditedInPlace)
{
    // The course table holds only 01, so ZZ-99 below has no entry to take a name or a flag from.
    Sql(db(), "insert into edu_t (edu_no, edu_name, for_posi) values ('01', 'ปริญญาตรี', '1')").exec();
    const CourseHistoryService service(db(), CourseHistories::education());
    CourseHistoryRow typed = course("001", "ZZ-99", QDate(2010, 1, 1));
    typed.courseName = "หลักสูตรพิเศษ";
    typed.forPosition = "0";
    const int id = service.save(typed);
    const int other = service.save(course("001", "01", QDate(2012, 1, 1)));
    EXPECT_GT(id, 0);
    EXPECT_NE(id, other);

    // The 2010 row sorts before the 2012 one, so index 0 is the row typed by hand.
    CourseHistoryRow stored = service.history("001")[0];
    EXPECT_EQ(stored.id, id);
    EXPECT_EQ(stored.courseNo + "/" + stored.courseName + "/" + stored.forPosition, "ZZ-99/หลักสูตรพิเศษ/0");

    stored.grade = "A";
    stored.endDate = QDate(2011, 12, 31);
    // The stored row carries its id, so this save is an edit and must return the same id. The size
    // check below catches a save that added a third row instead.
    EXPECT_EQ(service.save(stored), id);
    const QList<CourseHistoryRow> after = service.history("001");
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].grade + "/" + after[0].endDate.toString(Qt::ISODate), "A/2011-12-31");
    // The other row keeps the grade from course(), which shows that the edit was limited to one
    // id.
    EXPECT_EQ(after[1].grade, "3.25");
}

TEST_P(CourseHistoryServiceTest, DeletingTheOnlyRowLeavesAnEmptyHistory)
{
    for (const CourseHistoryConfig *config : kCourseHistories) {
        SCOPED_TRACE(config->historyTable.toStdString());
        const CourseHistoryService service(db(), *config);
        const int id = service.save(course("001", "C1", QDate(2015, 6, 1)));
        service.remove(id);
        EXPECT_TRUE(service.history("001").isEmpty());
        // A second delete of the row finds it gone.
        EXPECT_THROW(service.remove(id), DbError);
    }
}

// A changed row or an employee that another user deleted, or a table that
// another workstation holds: the save fails and nothing is written.
TEST_P(CourseHistoryServiceTest, FailedSavesWriteNothing)
{
    const CourseHistoryService service(db(), CourseHistories::training());
    CourseHistoryRow gone = course("001", "C1", QDate(2015, 6, 1));
    // The id is kept in the row after the delete, so the next save is an edit of a row that no
    // longer exists.
    gone.id = service.save(gone);
    service.remove(gone.id);
    gone.courseNo = "C9";
    try {
        // A try block and not EXPECT_THROW, because the kind of the error matters too: the row
        // must be reported as deleted, not as some other database error.
        service.save(gone);
        FAIL() << "the edit of a deleted row succeeded";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }

    // The employee was deleted on another workstation.
    try {
        service.save(course("404", "C2", QDate(2016, 1, 1)));
        FAIL() << "a row was saved for an employee who is not in the register";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }

    {
        // The lock lasts as long as this block, so it is released again before the rows are
        // counted.
        OtherWriter other(*folder, "train_his");
        try {
            service.save(course("001", "C2", QDate(2016, 1, 1)));
            FAIL() << "the save went through a lock";
        } catch (const DbError &e) {
            // Any kind of lock will do, since the backends need not report the same one.
            EXPECT_TRUE(e.isLock()) << e.message().toStdString();
        }
    }
    // The one row that was saved has been removed, and none of the three failed saves may add to
    // that: the deleted row, the unknown employee and the locked table.
    EXPECT_EQ(scalar(db(), "select count(*) from train_his"), "0");
}

TEST_P(CourseHistoryServiceTest, CoursesInNumberOrNameOrderAndFoundByTheirBeginning)
{
    for (auto [no, name] : {std::pair{"03", "การบริการลูกค้า"}, {"01", "ความปลอดภัย"}, {"02", "Excel ขั้นสูง"}})
        Sql(db(), "insert into train_t (edu_no, edu_name, for_posi) values (:pno, :pname, '0')")
            .bind("pno", no).bind("pname", name).exec();
    const CourseHistoryService service(db(), CourseHistories::training());
    QStringList byNumber, byName;
    for (const Course &c : service.courses(SearchBy::Number))
        byNumber << c.courseNo;
    // Kept in a list because findCourse() returns an index into the list it is given, not a course
    // number.
    const QList<Course> named = service.courses(SearchBy::Name);
    for (const Course &c : named)
        byName << c.courseNo;
    EXPECT_EQ(byNumber, QStringList({"01", "02", "03"}));
    EXPECT_EQ(byName, QStringList({"03", "01", "02"})); // Thai order: Latin names after the Thai ones
    // The list is 03, 01, 02, and ความปลอดภัย belongs to 01, hence index 1.
    EXPECT_EQ(CourseHistoryService::findCourse(named, SearchBy::Name, "ความ"), 1);
    EXPECT_EQ(CourseHistoryService::findCourse(named, SearchBy::Name, "excel"), -1); // case-sensitive
    // Searching by number works in a list sorted by name: 03 stands first there, so its index is
    // 0.
    EXPECT_EQ(CourseHistoryService::findCourse(named, SearchBy::Number, "03"), 0);
    // The courses above went into the training table, so the education service must still find
    // none.
    EXPECT_TRUE(CourseHistoryService(db(), CourseHistories::education()).courses(SearchBy::Name).isEmpty());
}

using ConductServiceTest = BackendTest;
QS_INSTANTIATE_BACKENDS(ConductServiceTest);

// Good conduct and misconduct of one employee share the table and never each
// other's list; edit and delete touch one entry.
TEST_P(ConductServiceTest, KindsAreKeptApart)
{
    const ConductService service(db());
    // Id 0 asks for a new entry. The last field is the kind, "1" or "2", and list() filters by it
    // as well as by employee.
    const int good = service.save({0, "001", "พนักงานดีเด่นประจำปี", "ได้รับโล่รางวัล", "1"});
    service.save({0, "001", "มาสาย 3 ครั้ง", "ตักเตือนด้วยวาจา", "2"});
    service.save({0, "002", "ช่วยงานชุมชน", "", "1"});

    // ASSERT and not EXPECT, because the next line reads element 0, which an empty list does not
    // have.
    ASSERT_EQ(service.list("001", "1").size(), 1);
    EXPECT_EQ(service.list("001", "1")[0].name, "พนักงานดีเด่นประจำปี");
    ASSERT_EQ(service.list("001", "2").size(), 1);
    EXPECT_EQ(service.list("001", "2")[0].remark, "ตักเตือนด้วยวาจา");
    EXPECT_TRUE(service.list("002", "2").isEmpty());

    // The id of an existing entry makes this an edit: the same id comes back and the count below
    // stays at 3.
    EXPECT_EQ(service.save({good, "001", "พนักงานดีเด่น 2569", "โล่และเงินรางวัล", "1"}), good);
    EXPECT_EQ(service.list("001", "1")[0].name, "พนักงานดีเด่น 2569");
    EXPECT_EQ(scalar(db(), "select count(*) from good_t"), "3");

    service.remove(good);
    EXPECT_TRUE(service.list("001", "1").isEmpty());
    EXPECT_EQ(service.list("001", "2").size(), 1);
    // An id that is no longer there must fail and not fall back to adding the entry. The count
    // shows it: 3 entries less the one removed is 2.
    EXPECT_THROW(service.save({good, "001", "x", "", "1"}), DbError);
    EXPECT_EQ(scalar(db(), "select count(*) from good_t"), "2");
}

using HobbyServiceTest = BackendTest;
QS_INSTANTIATE_BACKENDS(HobbyServiceTest);

// There is one row per employee, and the employee number is its key, so add(), update(), find()
// and remove() work without a row id.
TEST_P(HobbyServiceTest, AddEditAndDeleteByEmployeeNumber)
{
    const HobbyService service(db());
    EXPECT_FALSE(service.find("001").has_value());
    service.add({"001", "สะสมแสตมป์", "ภาษาอังกฤษ"});
    service.add({"002", "ปลูกต้นไม้", "ขับรถยนต์"});

    service.update({"001", "สะสมแสตมป์ และเหรียญ", "ภาษาอังกฤษ ภาษาจีน"});
    EXPECT_EQ(service.find("001")->like, "สะสมแสตมป์ และเหรียญ");
    EXPECT_EQ(service.find("001")->expert, "ภาษาอังกฤษ ภาษาจีน");
    // The update of 001 must leave the row of 002 alone.
    EXPECT_EQ(service.find("002")->like, "ปลูกต้นไม้");

    // Another workstation added the row first: nothing is written.
    EXPECT_THROW(service.add({"001", "ดูหนัง", ""}), HobbyService::AlreadyThere);
    // The refused add must not replace the stored text either.
    EXPECT_EQ(service.find("001")->like, "สะสมแสตมป์ และเหรียญ");

    service.remove("001");
    EXPECT_FALSE(service.find("001").has_value());
    EXPECT_TRUE(service.find("002").has_value());
    try {
        service.update({"001", "x", "y"});
        FAIL() << "the edit of a deleted row succeeded";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }
    // An update that finds no row fails without creating one.
    EXPECT_FALSE(service.find("001").has_value());
}
