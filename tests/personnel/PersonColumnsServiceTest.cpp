// The saves of the bank-account editor and of the per-unit amounts: each
// writes its own columns of one employee and nothing else of the row.
#include "BackendTest.h"

#include "data/DbError.h"
#include "data/Sql.h"
#include "personnel/PersonBankService.h"
#include "personnel/PersonCfgService.h"
#include "personnel/PersonService.h"

#include <QVariantMap>

namespace {

void exec(const Database &db, const QString &statement) { Sql(db, statement).exec(); }

QVariantMap row(const Database &db, int perId)
{
    Sql q(db, "select * from person where per_id = :pid");
    q.bind("pid", perId).exec();
    const QList<QVariantMap> rows = q.rows();
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// Every column of the row before and after, but for the ones a save may change.
void expectOnlyChanged(const QVariantMap &before, const QVariantMap &after, const QStringList &changed)
{
    ASSERT_EQ(before.keys(), after.keys());
    for (const QString &column : before.keys())
        if (!changed.contains(column)) {
            EXPECT_EQ(after.value(column), before.value(column)) << column.toStdString();
        }
}

}

class PersonColumnsServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        // One employee with a value in every column, and a second one that no save may touch.
        exec(db(), "insert into person (per_no, per_pass, per_pict, per_idcard, per_name, per_nation, per_religion,"
                   " per_birth, per_sex, per_status, per_add1, per_tel, card_begin, card_end, cfg_late, cfg_leave,"
                   " cfg_lost, cfg_etc1, cfg_etc2, cfg_etc3, cfg_ot1, cfg_ot2, cfg_ot3, cfg_ot4, cfg_ot5, cfg_ot6,"
                   " pay_type, round_no, per_bank_no, per_bank_account, posi_no, posi_name, salary, person_in)"
                   " values ('E001', 'hash', 'E001.jpg', '3100100123456', 'สมหญิง รักงาน', '01', '02',"
                   " '1985-03-05', 'หญิง', 'สมรส', '12/3 ถนนสุขุมวิท', '02-123-4567', '2011-01-02', '2014-01-01',"
                   " 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.25, '1', '2', '002', '1112223334', 'P01', 'พนักงานขาย',"
                   " 15500.75, '2010-06-01')");
        exec(db(), "insert into person (per_no, per_name, per_bank_no, per_bank_account, cfg_late)"
                   " values ('E002', 'มานี มีนา', '004', '9998887776', 3)");
        perId = scalar(db(), "select per_id from person where per_no = 'E001'").toInt();
        otherId = scalar(db(), "select per_id from person where per_no = 'E002'").toInt();
    }

    int perId = 0;
    int otherId = 0;
};

TEST_P(PersonColumnsServiceTest, BankSaveWritesOnlyTheBankAndTheAccount)
{
    const QVariantMap before = row(db(), perId);
    const QVariantMap other = row(db(), otherId);
    PersonBankService(db()).save(perId, "014", "1234567890");
    const QVariantMap after = row(db(), perId);
    EXPECT_EQ(after.value("per_bank_no").toString(), "014");
    EXPECT_EQ(after.value("per_bank_account").toString(), "1234567890");
    expectOnlyChanged(before, after, {"per_bank_no", "per_bank_account"});
    expectOnlyChanged(other, row(db(), otherId), {});

    // No bank chosen and no account typed stores empty texts.
    PersonBankService(db()).save(perId, "", PersonBankService::accountDigits("   -  -     - "));
    EXPECT_EQ(row(db(), perId).value("per_bank_no").toString(), "");
    EXPECT_EQ(row(db(), perId).value("per_bank_account").toString(), "");
}

TEST_P(PersonColumnsServiceTest, CfgSaveWritesOnlyTheTwelveAmounts)
{
    const QVariantMap before = row(db(), perId);
    const QVariantMap other = row(db(), otherId);
    const PersonCfgService::Amounts amounts = {0.25, 10, 20, 0, 1234.56, 7, 100.5, 150, 200, 250, 300, 0.01};
    PersonCfgService(db()).save(perId, amounts);
    const QVariantMap after = row(db(), perId);
    const QStringList &columns = PersonService::cfgColumns();
    for (int i = 0; i < Person::cfgCount; ++i)
        EXPECT_DOUBLE_EQ(after.value(columns[i]).toDouble(), amounts[i]) << columns[i].toStdString();
    expectOnlyChanged(before, after, columns);
    expectOnlyChanged(other, row(db(), otherId), {});
}

TEST_P(PersonColumnsServiceTest, TwoBranchesOfOneBankKeepTheirOwnCodes)
{
    exec(db(), "insert into bank (bank_code, bank_name, bank_branch) values ('012', 'ธนาคารกรุงไทย', 'สาขาสีลม')");
    exec(db(), "insert into bank (bank_code, bank_name, bank_branch) values ('002', 'ธนาคารกรุงเทพ', 'สำนักงานใหญ่')");
    exec(db(), "insert into bank (bank_code, bank_name, bank_branch) values ('011', 'ธนาคารกรุงไทย', 'สาขาบางรัก')");
    const QList<PersonBankService::Branch> branches = PersonBankService(db()).branches();
    ASSERT_EQ(branches.size(), 3);
    EXPECT_EQ(branches[0].code, "002"); // in code order
    EXPECT_EQ(branches[1].code, "011");
    EXPECT_EQ(branches[1].branch, "สาขาบางรัก");
    EXPECT_EQ(branches[2].code, "012");
    EXPECT_EQ(branches[2].name, branches[1].name);

    // The second branch of the bank stays the second branch.
    PersonBankService(db()).save(perId, branches[2].code, "1234567890");
    EXPECT_EQ(row(db(), perId).value("per_bank_no").toString(), "012");
}

TEST_P(PersonColumnsServiceTest, ASaveOfAGoneRowOrOfATooLongCodeWritesNothing)
{
    const QVariantMap before = row(db(), perId);
    EXPECT_THROW(PersonBankService(db()).save(perId, "0021", "1234567890"), InputError);
    EXPECT_EQ(row(db(), perId), before);

    exec(db(), "delete from person where per_no = 'E001'");
    try {
        PersonCfgService(db()).save(perId, {});
        FAIL() << "a deleted row was saved";
    } catch (const DbError &e) {
        EXPECT_EQ(e.kind(), DbError::Kind::DeletedByOther);
    }
    EXPECT_THROW(PersonBankService(db()).save(perId, "002", ""), DbError);
    EXPECT_EQ(scalar(db(), "select count(*) from person"), "1");
}

TEST(PersonBankService, TheAccountIsStoredAsItsDigits)
{
    EXPECT_EQ(PersonBankService::accountDigits("123-4-56789-0"), "1234567890");
    EXPECT_EQ(PersonBankService::accountDigits("12 -4-5    -  "), "1245");
    EXPECT_EQ(PersonBankService::accountDigits("   -  -     - "), "");
}

QS_INSTANTIATE_BACKENDS(PersonColumnsServiceTest);
