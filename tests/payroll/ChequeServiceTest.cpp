#include "BackendTest.h"

#include "data/Sql.h"
#include "payroll/ChequeService.h"

class ChequeServiceTest : public BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        struct Row { const char *no, *name, *bank, *account; };
        for (const Row &r : {Row{"e03", "สมศักดิ์ มั่นคง", "002", "1112223334"}, Row{"E01", "สมหญิง รักงาน", "004", "5556667778"},
                             Row{"e02", "กมล ใจดี", "", ""}}) {
            Sql q(db(), "insert into person (per_no, per_name, per_bank_no, per_bank_account) "
                        "values (:pno, :pname, :pbank, :paccount)");
            q.bind("pno", r.no).bind("pname", r.name).bind("pbank", r.bank).bind("paccount", r.account).exec();
        }
    }
};

TEST_P(ChequeServiceTest, PayeesWithTheirAccountsInNumberOrNameOrder)
{
    ChequeService service(db());
    const QList<ChequeService::Payee> byNumber = service.payees(SearchBy::Number);
    ASSERT_EQ(byNumber.size(), 3);
    QStringList numbers;
    for (const auto &p : byNumber)
        numbers << p.perNo;
    EXPECT_EQ(numbers.first(), "E01"); // upper case sorts first on both backends' binary order
    EXPECT_EQ(service.payees(SearchBy::Name).first().perName, "กมล ใจดี");
    const int e01 = ChequeService::find(byNumber, SearchBy::Number, "E01");
    ASSERT_GE(e01, 0);
    EXPECT_EQ(byNumber[e01].bankNo, "004");
    EXPECT_EQ(byNumber[e01].bankAccount, "5556667778");
}

TEST_P(ChequeServiceTest, OffsetsAreReadAfreshFromTheSettingsRow)
{
    ChequeService service(db());
    Sql(db(), "update person_sys set cheque_top = 4.5, cheque_left = 2.25 where of_id = '1'").exec();
    EXPECT_EQ(service.offsets().top, 4.5);
    EXPECT_EQ(service.offsets().left, 2.25);
    Sql(db(), "update person_sys set cheque_top = 6.5 where of_id = '1'").exec();
    EXPECT_EQ(service.offsets().top, 6.5);
    Sql(db(), "delete from person_sys").exec();
    EXPECT_EQ(service.offsets().top, 0);
    EXPECT_EQ(service.offsets().left, 0);
}

QS_INSTANTIATE_BACKENDS(ChequeServiceTest);

// Enter on the employee page: a number must match whole, in any case; a name
// only its beginning, exactly as typed.
TEST(ChequePayeeFind, NumberWholeInAnyCaseNameByItsBeginning)
{
    const QList<ChequeService::Payee> rows = {{"E01", "สมหญิง รักงาน", {}, {}}, {"e02", "กมล ใจดี", {}, {}},
                                              {"Ab3", "Anna Smith", {}, {}}};
    struct Case { SearchBy by; const char *text; int row; };
    for (const Case &c : {Case{SearchBy::Number, "e01", 0}, Case{SearchBy::Number, "E02", 1}, Case{SearchBy::Number, "E0", -1},
                          Case{SearchBy::Number, "", -1}, Case{SearchBy::Name, "กมล", 1}, Case{SearchBy::Name, "ใจดี", -1},
                          Case{SearchBy::Name, "anna", -1}, Case{SearchBy::Name, "Ann", 2}})
        EXPECT_EQ(ChequeService::find(rows, c.by, c.text), c.row) << c.text;
}
