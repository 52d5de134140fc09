/*
 * Runs the pay table service against a real database: rows are inserted, saved through one of the
 * two editing screens and read back through the service. A save takes the amounts typed on a
 * screen, keeps those the screen may edit, and recomputes the sums, total and net from the whole
 * stored row. Most tests therefore first add a record, then save with its process_id, then compare
 * what stored() returns. The remaining ones cover a record deleted before the save, the list of
 * periods, and the settings.
 */
#include "PayrollFixture.h"

#include "data/DbError.h"
#include "payroll/PayPeriodService.h"
#include "payroll/PayTableService.h"

#include <QDate>

namespace {

// The stored row of a record, as the service reads it.
PayRecord stored(PayTableService &service, int workId, const QString &perNo)
{
    // Reads the whole period and returns the first match, so numbers must be unique within a
    // period for the answer to be meaningful. If none matches, the test is marked failed and an
    // empty record is returned, which lets the caller run on without a crash.
    for (const PayRecord &r : service.period(workId))
        if (r.perNo == perNo)
            return r;
    ADD_FAILURE() << "no record " << perNo.toStdString();
    return {};
}

}

class PayTableServiceTest : public PayrollFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first, because it provides the database that db() hands to the
        // service. When it skips the test, there is nothing to build the service on.
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        service = std::make_unique<PayTableService>(db());
    }

    // A record of period 1 with these stored columns; returns its process_id.
    int addRecord(const QString &perNo, const QVariantMap &columns)
    {
        // The fixed columns are inserted after the caller's, so a key such as work_id or per_no in
        // columns is overwritten.
        QVariantMap values = columns;
        values.insert("work_id", 1);
        values.insert("per_no", perNo);
        values.insert("per_name", QStringLiteral("พนักงาน ") + perNo);
        values.insert("salary_date_beg", QDate(2026, 1, 1));
        values.insert("salary_date_end", QDate(2026, 1, 31));
        insert("process", values);
        // The new row is found as the one with the highest process_id, which relies on ids that
        // grow with each insert and on no one else inserting meanwhile.
        return scalar(db(), QStringLiteral("select max(process_id) from process")).toInt();
    }

    // Created anew in SetUp() for each test; it stays null when the test is skipped.
    std::unique_ptr<PayTableService> service;
};
QS_INSTANTIATE_BACKENDS(PayTableServiceTest);

TEST_P(PayTableServiceTest, PayTableSaveComputesTheTotals)
{
    // row holds the columns as stored before the save, typed the amounts entered on the screen by
    // column name, and the doubles what must be read back.
    struct Case
    {
        const char *name;
        QVariantMap row;
        QHash<QString, double> typed;
        double sumPiece, sumPlus, sumMin, total, grandTotal;
    };
    const Case cases[] = {
        {"overtime, lateness, allowance and tax",
         {{"salary", 20000}, {"aft_public", 19250}},
         {{"ot_1", 500}, {"min_late", 100}, {"for_posi", 1000}, {"sum_tax", 50}},
         0, 1500, 100, 20650, 20600},
        {"piece work at 12.5 by 100",
         {{"salary", 0}, {"aft_public", 0}},
         {{"per_piece", 12.5}, {"qty_piece", 100}},
         1250, 0, 0, 1250, 1250},
        // The position's social security deduction counts once saved, and
        // amounts are stored to the satang.
        {"a fixed deduction and a typed fraction of a satang",
         {{"salary", 10000}, {"aft_public", 10000}, {"min_social", 750}},
         {{"commission", 100.005}},
         0, 0, 750, 9350.01, 9350.01},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The first ten characters of the case name serve as the employee number. They must differ
        // between cases, since the rows pile up in period 1 and stored() takes the first match.
        const int id = addRecord(QString::fromLatin1(c.name).left(10), c.row);
        service->save(PayEdit::PayTable, id, c.typed);
        const PayRecord r = stored(*service, 1, QString::fromLatin1(c.name).left(10));
        EXPECT_DOUBLE_EQ(r.sumPiece, c.sumPiece);
        EXPECT_DOUBLE_EQ(r.sumPlus, c.sumPlus);
        EXPECT_DOUBLE_EQ(r.sumMin, c.sumMin);
        EXPECT_DOUBLE_EQ(r.total, c.total);
        EXPECT_DOUBLE_EQ(r.grandTotal, c.grandTotal);
    }
    // The typed 100.005 is itself stored rounded, not just the total made from it: 10000 + 100.01
    // - 750 = 9350.01.
    EXPECT_DOUBLE_EQ(stored(*service, 1, "a fixed de").commission, 100.01);
}

TEST_P(PayTableServiceTest, PieceRateSaveAddsPiecesAndCommissionToThePay)
{
    // The typed values mix amounts this screen edits with min_social, which it must ignore. Row
    // 001 gives 20 x 150 = 3000 for the pieces and 3500 with the commission.
    struct Case
    {
        const char *perNo;
        QVariantMap row;
        QHash<QString, double> typed;
        double sumPiece, grandTotal;
    };
    const Case cases[] = {
        {"001", {{"salary", 0}, {"aft_public", 0}}, {{"per_piece", 20}, {"qty_piece", 150}, {"commission", 500}}, 3000, 3500},
        // A fixed amount stored with the record still counts.
        {"002", {{"salary", 10000}, {"aft_public", 10000}, {"min_social", 750}}, {}, 0, 9250},
        // The contribution is deducted once, through aft_public: an amount
        // typed for "เงินหักประกันสังคม" is no second way of deducting it.
        {"003", {{"salary", 10000}, {"aft_public", 10000}}, {{"min_social", 750}}, 0, 10000},
        {"004", {{"salary", 10000}, {"aft_public", 9500}}, {{"min_social", 750}}, 0, 9500},
        // Every amount of a record is kept to the satang: 0.375 is 0.38.
        {"005", {{"salary", 0}, {"aft_public", 0}}, {{"per_piece", 0.125}, {"qty_piece", 3}}, 0.38, 0.38},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.perNo);
        service->save(PayEdit::PieceRate, addRecord(c.perNo, c.row), c.typed);
        const PayRecord r = stored(*service, 1, c.perNo);
        EXPECT_DOUBLE_EQ(r.sumPiece, c.sumPiece);
        EXPECT_DOUBLE_EQ(r.grandTotal, c.grandTotal);
    }
}

// Piece-rate pay edits only its own amounts; the overtime, the deductions per
// kind and the tax typed on the pay table stay and still count, so the row
// agrees with itself (net = total - tax) on every slip and list.
TEST_P(PayTableServiceTest, PieceRateSaveKeepsAndCountsThePayTableAmounts)
{
    const int id = addRecord("001", {{"salary", 0}, {"aft_public", 0}, {"ot_1", 200}, {"min_late", 50},
                                     {"sum_tax", 30}});
    // ot_1 and sum_tax are typed as 9999 although this screen does not edit them; had either been
    // taken over, the checks below would show it.
    service->save(PayEdit::PieceRate, id,
                  {{"per_piece", 10}, {"qty_piece", 100}, {"ot_1", 9999}, {"sum_tax", 9999}});
    const PayRecord r = stored(*service, 1, "001");
    EXPECT_DOUBLE_EQ(r.ot[0], 200);
    EXPECT_DOUBLE_EQ(r.sumTax, 30);
    // Pieces 10 x 100, plus the stored overtime, less the stored lateness: 1150, and 1120 after
    // the tax of 30.
    EXPECT_DOUBLE_EQ(r.total, 1000 + 200 - 50);
    EXPECT_DOUBLE_EQ(r.grandTotal, r.total - r.sumTax);
}

TEST_P(PayTableServiceTest, ASaveWithoutChangesChangesNoFigureOfAGeneratedRecord)
{
    // The percentage has to be set before the period is generated, because generation puts the
    // contribution into the records.
    setPercentage(5);
    addHolder("001", 20000, {{"for_posi", 1000}, {"for_etc3", 300}, {"min_social", 750}, {"min_etc1", 33.33}});
    const int workId = PayPeriodService(db()).createForAll(QDate(2026, 1, 1), QDate(2026, 1, 31))->workId;
    const PayRecord before = stored(*service, workId, "001");
    // With nothing typed, both screens still recompute and write the row. The second save starts
    // from the result of the first, so a figure that drifts in either one shows in the comparison.
    service->save(PayEdit::PayTable, before.processId, {});
    service->save(PayEdit::PieceRate, before.processId, {});
    const PayRecord after = stored(*service, workId, "001");
    // Going through the field table also covers the columns that have no check of their own below.
    for (const PayField &f : PayFields::all())
        EXPECT_DOUBLE_EQ(f.value(after), f.value(before)) << f.column;
    // for_etc3 is kept in the row and counted nowhere.
    EXPECT_DOUBLE_EQ(after.forEtc3, 300);
    EXPECT_DOUBLE_EQ(after.sumPlus, 1000);
    // The position's fixed 750 is not copied beside the 5 % contribution.
    EXPECT_DOUBLE_EQ(after.minSocial, 0);
    EXPECT_DOUBLE_EQ(after.sumMin, 33.33);
}

TEST_P(PayTableServiceTest, AScreenWritesOnlyTheAmountsItEdits)
{
    const int id = addRecord("001", {{"salary", 20000}, {"aft_public", 19250}, {"min_social", 750}, {"for_etc3", 300}});
    // The four columns are not editable on the pay table, so the typed 1 must be dropped without
    // an error and the stored amounts kept.
    service->save(PayEdit::PayTable, id, {{"salary", 1}, {"aft_public", 1}, {"min_social", 1}, {"for_etc3", 1}});
    const PayRecord r = stored(*service, 1, "001");
    EXPECT_DOUBLE_EQ(r.salary, 20000);
    EXPECT_DOUBLE_EQ(r.aftPublic, 19250);
    EXPECT_DOUBLE_EQ(r.minSocial, 750);
    EXPECT_DOUBLE_EQ(r.forEtc3, 300);
}

TEST_P(PayTableServiceTest, ARecordDeletedMeanwhileIsReportedAndNothingIsWritten)
{
    const int id = addRecord("001", {{"salary", 20000}, {"aft_public", 19250}});
    // The row goes after its id was taken, as when another workstation deletes it while the screen
    // is open.
    Sql(db(), QStringLiteral("delete from process")).exec();
    try {
        service->save(PayEdit::PayTable, id, {{"ot_1", 500}});
        // Reached only if save() returns normally. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "saved a deleted record";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }
    // The count proves that the save did not bring the record back by inserting it.
    EXPECT_EQ(processRows(), 0);
}

TEST_P(PayTableServiceTest, PeriodsAreListedLowestFirstAndNumberZeroIsRefused)
{
    // Number 3 is inserted twice and out of order, so the list has to be both sorted and free of
    // duplicates.
    for (int n : {3, 1, 3})
        insert("process", {{"work_id", n}, {"per_no", QString::number(n)}});
    EXPECT_EQ(service->periodNumbers(), (QList<int>{1, 3}));
    EXPECT_EQ(service->period(3).size(), 2);
    // A number without records gives an empty list; 0 is refused with an exception instead.
    EXPECT_TRUE(service->period(2).isEmpty());
    try {
        service->period(0);
        FAIL() << "period 0 was read";
    } catch (const InputError &e) {
        EXPECT_EQ(e.message(), "ไม่มีรายการเลขที่  หรือข้อมูลไม่ถูกต้อง...");
    }
}

TEST_P(PayTableServiceTest, SettingsAndCompanyNameAreRead)
{
    // An update, not an insert: the settings row with of_id '1' must already be in the test
    // database, or the values below would never arrive.
    Sql(db(), QStringLiteral("update person_sys set prn_top = 12.5, prn_left = 3, prn_copy = 2, minus_tax = 1,"
                             " slip_type = '1' where of_id = '1'")).exec();
    Sql(db(), QStringLiteral("update kastosys set of_name = 'บริษัท ทดสอบ จำกัด'")).exec();
    const PayTableService::Settings s = service->settings();
    EXPECT_DOUBLE_EQ(s.printTop, 12.5);
    EXPECT_DOUBLE_EQ(s.printLeft, 3);
    EXPECT_EQ(s.printCopies, 2);
    EXPECT_DOUBLE_EQ(s.minusTax, 1);
    EXPECT_EQ(s.slipType, "1");
    EXPECT_EQ(service->companyName(), "บริษัท ทดสอบ จำกัด");
}
