/*
 * Runs CodeTableService over the code tables listed in CodeTables, each described by a
 * CodeTableConfig, so that one set of checks covers tables of different shape. Most tests loop
 * over the configurations, build a service for each on the same database and use insert, update,
 * remove and list on it. Two differences between tables matter throughout: whether there is a
 * third column, and whether a row can be given a new code. Renaming a bank also reaches into the
 * person table, which has its own test.
 */
#include "BackendTest.h"

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "personnel/CodeTableService.h"

#include <gtest/gtest.h>

// Readable values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class CodeTableServiceTest : public BackendTest
{
protected:
    // The third value is kept only where the table has such a column, so callers can pass one for
    // every table. The id is left invalid.
    static CodeTableRow row(const CodeTableConfig &c, const QString &code, const QString &name,
                            const QString &third = {})
    {
        return {code, name, c.third ? third : QString(), {}};
    }

    static QStringList codes(const QList<CodeTableRow> &rows)
    {
        QStringList out;
        for (const CodeTableRow &r : rows)
            out << r.code;
        return out;
    }
};

// For these tables update() finds the row by its old code, so the code itself may change. They are
// also the ones whose rows are expected to keep their place in the list.
QList<const CodeTableConfig *> renamingTables()
{
    return {&CodeTables::bank(), &CodeTables::trainingCourse(), &CodeTables::educationCourse()};
}

}

TEST_P(CodeTableServiceTest, EveryStatementOfEveryTableRuns)
{
    for (const CodeTableConfig *c : CodeTables::all()) {
        SCOPED_TRACE(c->screenClass.toStdString());
        const CodeTableService service(db(), *c);
        service.insert(row(*c, "10", "สิบ", "1"));
        service.insert(row(*c, "20", "ยี่สิบ", "0"));
        service.update(row(*c, "10", "สิบเอ็ด", "0"), "10");

        // PostgreSQL lists an updated row last where the table has no row
        // identifier to order by; the row is found by its code.
        const QList<CodeTableRow> rows = service.list();
        QStringList stored = codes(rows);
        stored.sort();
        EXPECT_EQ(stored, QStringList({"10", "20"}));
        // If the code is missing, indexOf gives -1 and value() returns an empty row, so the checks
        // below fail instead of reading outside the list.
        const CodeTableRow edited = rows.value(codes(rows).indexOf("10"));
        EXPECT_EQ(edited.name, QString("สิบเอ็ด"));
        EXPECT_EQ(edited.third, QString(c->third ? "0" : ""));
        // The row id is filled exactly where the schema declares an automatic id column.
        EXPECT_EQ(edited.id.isValid(), !Schema::table(c->table)->autoIdColumn().isEmpty());

        service.remove("10");
        EXPECT_EQ(codes(service.list()), QStringList({"20"}));
        service.remove("99"); // nothing to delete is not an error
        EXPECT_EQ(service.list().size(), 1);
    }
}

TEST_P(CodeTableServiceTest, NamesAreCutToTheColumnWidthOnInsertAndUpdate)
{
    const QString fifty = QString(50, QChar(0x0E01)); // fifty Thai "ก", as the box allows
    for (const CodeTableConfig *c : CodeTables::all()) {
        SCOPED_TRACE(c->screenClass.toStdString());
        // The limit is read from the schema because it is the table's own column width, not the
        // length the box allows.
        const int width = Schema::table(c->table)->column(c->name.column)->width;
        const CodeTableService service(db(), *c);
        // The third value is cut to its own limit here, so only the name is too long. For a table
        // without that column the length is 0 and row() drops the text anyway.
        service.insert(row(*c, "1", fifty, fifty.left(c->third ? c->third->maxLength : 0)));
        EXPECT_EQ(service.list().value(0).name.size(), width);
        // 51 characters this time, to show that update() cuts the name as insert() does.
        service.update(row(*c, "1", fifty + "x", "1"), "1");
        EXPECT_EQ(service.list().value(0).name, fifty.left(width));
    }
}

TEST_P(CodeTableServiceTest, DuplicateCheckIsACaseSensitivePrefixMatch)
{
    struct Case
    {
        const char *typed;
        bool taken;
    };
    // The table will hold 10, 20 and A1. "1" is taken because 10 starts with it, "100" is free
    // because no code is that long, and "a" is free because A1 differs in case. The empty text
    // fits any row, so it counts as taken once the table has one.
    const Case cases[] = {{"1", true}, {"10", true}, {"2", true}, {"3", false}, {"100", false},
                          {"a", false}, {"A", true}, {"", true}};
    for (const CodeTableConfig *c : CodeTables::all()) {
        const CodeTableService service(db(), *c);
        EXPECT_FALSE(service.hasCodeStartingWith("")) << c->screenClass.toStdString() << ": empty table";
        for (const char *code : {"10", "20", "A1"})
            service.insert(row(*c, code, "x"));
        for (const Case &k : cases)
            EXPECT_EQ(service.hasCodeStartingWith(k.typed), k.taken)
                << c->screenClass.toStdString() << " typed \"" << k.typed << "\"";
    }
}

TEST_P(CodeTableServiceTest, BankAndCoursesAreRenamedThroughTheirOldCode)
{
    for (const CodeTableConfig *c : renamingTables()) {
        SCOPED_TRACE(c->screenClass.toStdString());
        const CodeTableService service(db(), *c);
        service.insert(row(*c, "001", "เดิม", "1"));
        service.insert(row(*c, "005", "อื่น", "1"));
        const QVariant id = service.list().value(0).id;

        service.update(row(*c, "002", "ใหม่", "0"), "001");

        const QList<CodeTableRow> rows = service.list();
        EXPECT_EQ(codes(rows), QStringList({"002", "005"}));
        // The same id shows that the row was changed in place and not deleted and inserted anew.
        EXPECT_EQ(rows[0].id, id);
        EXPECT_EQ(rows[0].name, "ใหม่");
        EXPECT_EQ(rows[1].name, "อื่น");
    }
}

namespace {

// For statements the service does not offer, such as adding employees or renaming a table.
void exec(const Database &db, const QString &statement) { Sql(db, statement).exec(); }

// per_no=per_bank_no of every employee, by number.
QString bankCodesOfEmployees(const Database &db)
{
    Sql q(db, "select per_no, per_bank_no from person order by per_no");
    q.exec();
    QStringList out;
    while (q.next())
        out << q.string("per_no") + "=" + q.string("per_bank_no");
    return out.join(' ');
}

}

// Renaming a bank's code moves its employees to the new code with it; they
// used to be left with a code that no longer existed.
TEST_P(CodeTableServiceTest, RenamingABankMovesItsEmployeesInTheSameTransaction)
{
    const CodeTableService banks(db(), CodeTables::bank());
    banks.insert(row(CodeTables::bank(), "001", "กรุงเทพ", "สีลม"));
    banks.insert(row(CodeTables::bank(), "005", "กสิกรไทย", "บางรัก"));
    // Each text is number=bank code. "E4=" splits into "E4" and an empty code, an employee without
    // a bank, whom no rename may touch.
    for (const char *employee : {"E1=001", "E2=005", "E3=001", "E4="}) {
        const QStringList parts = QString::fromLatin1(employee).split('=');
        exec(db(), "insert into person (per_no, per_bank_no) values ('" + parts[0] + "', '" + parts[1] + "')");
    }

    banks.update(row(CodeTables::bank(), "001", "กรุงเทพ จำกัด", "สีลม"), "001"); // the name only
    EXPECT_EQ(bankCodesOfEmployees(db()), "E1=001 E2=005 E3=001 E4=");

    banks.update(row(CodeTables::bank(), "002", "กรุงเทพ", "สีลม"), "001");
    EXPECT_EQ(codes(banks.list()), QStringList({"002", "005"}));
    EXPECT_EQ(bankCodesOfEmployees(db()), "E1=002 E2=005 E3=002 E4=");

    // The employees cannot be moved: the bank keeps its code too.
    exec(db(), "alter table person rename to person_away");
    // With person out of the way the employees' part of the update fails, so the change to the
    // bank must be undone with it.
    EXPECT_THROW(banks.update(row(CodeTables::bank(), "003", "กรุงเทพ", "สีลม"), "002"), DbError);
    // The table has to be back before the employees can be read again.
    exec(db(), "alter table person_away rename to person");
    EXPECT_EQ(codes(banks.list()), QStringList({"002", "005"}));
    EXPECT_EQ(bankCodesOfEmployees(db()), "E1=002 E2=005 E3=002 E4=");

    // A bank deleted meanwhile moves nobody.
    EXPECT_THROW(banks.update(row(CodeTables::bank(), "009", "x", "y"), "001"), DbError);
    EXPECT_EQ(bankCodesOfEmployees(db()), "E1=002 E2=005 E3=002 E4=");
}

// Without an old code the update finds the row by the code it writes: the
// code of these tables cannot change.
TEST_P(CodeTableServiceTest, FixedCodeTablesUpdateOnlyTheRowWithThatCode)
{
    for (const CodeTableConfig *c : {&CodeTables::nation(), &CodeTables::religion(), &CodeTables::retirement()}) {
        SCOPED_TRACE(c->screenClass.toStdString());
        const CodeTableService service(db(), *c);
        service.insert(row(*c, "01", "หนึ่ง"));
        service.insert(row(*c, "02", "สอง"));
        // The old code given is 01, but the row written is 02. Row 01 must keep its name, which
        // shows that the second argument has no effect on these tables.
        service.update(row(*c, "02", "สองใหม่"), "01");
        const QList<CodeTableRow> rows = service.list();
        ASSERT_EQ(rows.size(), 2);
        QStringList names;
        for (const CodeTableRow &r : rows)
            names << r.code + "=" + r.name;
        // Sorted because these tables may list an updated row in another place.
        names.sort();
        EXPECT_EQ(names, QStringList({"01=หนึ่ง", "02=สองใหม่"}));
    }
}

TEST_P(CodeTableServiceTest, UpdateOfARowDeletedMeanwhileIsReportedAsDeletedByOther)
{
    for (const CodeTableConfig *c : CodeTables::all()) {
        SCOPED_TRACE(c->screenClass.toStdString());
        const CodeTableService service(db(), *c);
        try {
            // Nothing was inserted, so code 77 stands for a row that another user has removed.
            service.update(row(*c, "77", "x", "1"), "77");
            ADD_FAILURE() << "update of a missing row succeeded";
        } catch (const DbError &e) {
            EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
        }
    }
}

// The tables with a row identifier list in its order, so an edited row keeps
// its place on every backend.
TEST_P(CodeTableServiceTest, EditedRowKeepsItsPlaceWhereTheTableHasARowId)
{
    for (const CodeTableConfig *c : renamingTables()) {
        SCOPED_TRACE(c->screenClass.toStdString());
        const CodeTableService service(db(), *c);
        for (const char *code : {"1", "2", "3"})
            service.insert(row(*c, code, "x", "0"));
        // The first row is edited because a list without a fixed order could move it to the end,
        // giving 2, 3, 1.
        service.update(row(*c, "1", "แก้แล้ว", "1"), "1");
        EXPECT_EQ(codes(service.list()), QStringList({"1", "2", "3"}));
    }
}

// A TEST_P body runs only through an instantiation, so this line is what puts the suite to work on
// the backends.
QS_INSTANTIATE_BACKENDS(CodeTableServiceTest);
