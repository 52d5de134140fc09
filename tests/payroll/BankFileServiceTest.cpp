#include "PayrollFixture.h"

#include "data/DbError.h"
#include "payroll/BankFileService.h"
#include "personnel/CodeTableConfig.h"
#include "personnel/CodeTableService.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The expected files, byte for byte: CP874 (the Thai letters written as
// their code-page bytes), CR LF, the header lines and the two trailing
// one-space lines.
const QByteArray kHeaderAccountFirst =
    "\xe0""\xc5""\xa2""\xb7""\xd5""\xe8""\xba""\xd1""\xad""\xaa""\xd5"" , \xaa""\xd7""\xe8""\xcd""\xbe""\xb9""\xd1"
    "\xa1""\xa7""\xd2""\xb9"" , \xa8""\xd3""\xb9""\xc7""\xb9""\xe0""\xa7""\xd4""\xb9"" \r\n";
const QByteArray kSomchai = "\xca""\xc1""\xaa""\xd2""\xc2"" \xe3""\xa8""\xb4""\xd5"; // สมชาย ใจดี
const QByteArray kBangkok = "\xa1""\xc3""\xd8""\xa7""\xe0""\xb7""\xbe";                 // กรุงเทพ
const QByteArray kSilom = "\xca""\xd5""\xc5""\xc1";                                      // สีลม
const QByteArray kTrailer = " \r\n \r\n";

const QByteArray kPayTableAllBanks = "<Velta QuorviSTAFF 2.0>\r\n"
                                     "\xb8""\xb9""\xd2""\xa4""\xd2""\xc3""    \xca""\xd2""\xa2""\xd2""\r\n"
                                     "\r\n" +
                                     kHeaderAccountFirst +
                                     "\"1234567890\",\"" + kSomchai + "\",\"16123.45\" \r\n"
                                     "\"123456789\",\"Somsri \"\"Noi\"\"\",\"19250\" \r\n" + kTrailer;
const QByteArray kPayTableOneBank = "<Velta QuorviSTAFF 2.0>\r\n"
                                    "\xb8""\xb9""\xd2""\xa4""\xd2""\xc3"" " + kBangkok + "   \xca""\xd2""\xa2""\xd2" +
                                    kSilom + "\r\n"
                                    "\r\n" +
                                    kHeaderAccountFirst +
                                    "\"1234567890\",\"" + kSomchai + "\",\"16123.45\" \r\n" + kTrailer;
const QByteArray kToBank =
    "<Velta QuorviSTAFF 2.0>\r\n"
    "\xba""\xd1""\xad""\xaa""\xd5""\xb8""\xb9""\xd2""\xa4""\xd2""\xc3"" ..\r\n"
    "\r\n"
    "\xaa""\xd7""\xe8""\xcd""\xbe""\xb9""\xd1""\xa1""\xa7""\xd2""\xb9"" , \xe0""\xc5""\xa2""\xb7""\xd5""\xe8""\xba""\xd1"
    "\xad""\xaa""\xd5"" , \xa8""\xd3""\xb9""\xc7""\xb9""\xe0""\xa7""\xd4""\xb9"" \r\n"
    "\"" + kSomchai + "\",\"1234567890\",\"16123.45\" \r\n"
    "\"Somsri \"\"Noi\"\"\",\"123456789\",\"19250\" \r\n" + kTrailer;
const QByteArray kPayBank = "<Velta Personal & Payroll 1.0>\r\n"
                            "\r\r\n"
                            "1 , " + kBangkok + " , " + kSilom + " , " + kSomchai + " , 1234567890 , 16123.45\r\n"
                            "\r\r\n"
                            "2 , ----- , ----- , Somsri \"Noi\" , 123456789 , 19250\r\n" + kTrailer;

class BankFileServiceTest : public PayrollFixture
{
protected:
    void SetUp() override
    {
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        insert("bank", {{"bank_code", "002"}, {"bank_name", "กรุงเทพ"}, {"bank_branch", "สีลม"}});
        insert("bank", {{"bank_code", "004"}, {"bank_name", "กสิกรไทย"}, {"bank_branch", "สยาม"}});
        // Inserted out of order: the files are in per_no order.
        addRecord(1, "002", "Somsri \"Noi\"", "999", "123456789", 19250.00);
        addRecord(1, "001", "สมชาย ใจดี", "002", "1234567890", 16123.45);
        addRecord(2, "003", "มานะ อดทน", "002", "1111111111", 500);
    }
    void addRecord(int workId, const QString &perNo, const QString &name, const QString &bank,
                   const QString &account, double net)
    {
        insert("process", {{"work_id", workId}, {"per_no", perNo}, {"per_name", name}, {"per_bank_no", bank},
                           {"per_bank_account", account}, {"grandtotal", net},
                           {"salary_date_end", QDate(2026, 12, 31)}});
    }
    BankFileService service() { return BankFileService(db(), folder->path()); }
    QByteArray written(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
};

TEST_P(BankFileServiceTest, WritesTheThreeFilesByteForByte)
{
    const BankFileService s = service();
    const QList<PayRecord> period = s.periodRecords(1);
    const QString csv = QDir(folder->path()).filePath("Report_Bank.csv");

    EXPECT_EQ(s.writePayTableFile(period, {}), csv);
    EXPECT_EQ(written(csv), kPayTableAllBanks);

    const BankFiles::Bank bangkok = *s.bank("002");
    EXPECT_EQ(s.writePayTableFile(s.periodRecords(1, bangkok.code), bangkok), csv);
    EXPECT_EQ(written(csv), kPayTableOneBank);

    EXPECT_EQ(s.writeToBankFile(period), csv);
    EXPECT_EQ(written(csv), kToBank);

    const QString txt = s.writePayBankFile(s.transferRows(period));
    EXPECT_EQ(txt, QDir(folder->path()).filePath("Pay_Bank.txt"));
    EXPECT_EQ(written(txt), kPayBank);
}

TEST_P(BankFileServiceTest, ANameCp874CannotHoldStopsTheExportNamingTheEmployee)
{
    addRecord(3, "007", "Zoë", "002", "1234567890", 100);
    const BankFileService s = service();
    try {
        s.writePayTableFile(s.periodRecords(3), {});
        FAIL() << "exported";
    } catch (const InputError &e) {
        const QString message = e.message();
        EXPECT_TRUE(message.contains("007") && message.contains("Zoë") && message.contains("ë"))
            << message.toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(folder->path()).filePath("Report_Bank.csv")));
}

TEST_P(BankFileServiceTest, AFolderThatCannotBeWrittenLeavesNoFileAndSaysWhy)
{
    const QString gone = folder->path() + "/vanished";
    const BankFileService s(db(), gone);
    try {
        s.writePayTableFile(s.periodRecords(1), {});
        FAIL() << "exported";
    } catch (const InputError &e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(gone + "/Report_Bank.csv")));
    }
    EXPECT_FALSE(QDir(gone).exists());
    EXPECT_TRUE(QDir(folder->path()).entryList({"Report_Bank*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// A net of 0 or below is no transfer: every file leaves it out, and the
// message lists it (number, name, net) for the operator before the file is
// written. The record itself is left as it is.
TEST_P(BankFileServiceTest, ANetOfZeroOrLessIsLeftOutOfEveryFileAndListed)
{
    addRecord(1, "004", "ติดลบ มาก", "002", "2222222222", -500);
    addRecord(1, "005", "ศูนย์ พอดี", "002", "3333333333", 0);
    addRecord(1, "006", "เศษ สตางค์", "002", "4444444444", 0.004);
    const BankFileService s = service();
    const QList<PayRecord> period = s.periodRecords(1);
    ASSERT_EQ(period.size(), 5);
    const QString csv = QDir(folder->path()).filePath("Report_Bank.csv");

    s.writePayTableFile(period, {});
    EXPECT_EQ(written(csv), kPayTableAllBanks);
    s.writeToBankFile(period);
    EXPECT_EQ(written(csv), kToBank);
    s.writePayBankFile(s.transferRows(period));
    EXPECT_EQ(written(QDir(folder->path()).filePath("Pay_Bank.txt")), kPayBank);

    EXPECT_EQ(BankFiles::notTransferable(period).size(), 3);
    const QString message = BankFiles::notTransferableMessage(period);
    for (const char *line : {"004  ติดลบ มาก  ยอดสุทธิ -500.00", "005  ศูนย์ พอดี  ยอดสุทธิ 0.00", "006  เศษ สตางค์"})
        EXPECT_TRUE(message.contains(QString::fromUtf8(line))) << message.toStdString();
    EXPECT_FALSE(message.contains("สมชาย"));
    EXPECT_TRUE(BankFiles::notTransferableMessage(s.periodRecords(2)).isEmpty());
    EXPECT_EQ(scalar(db(), "select grandtotal from process where per_no = '004'").toDouble(), -500);
}

// Renaming a bank's code while a period is open moves that period's records
// with the employees, so its transfer file is still made per bank.
TEST_P(BankFileServiceTest, ARenamedBankCodeMovesTheRecordsOfAnOpenPeriod)
{
    const CodeTableService banks(db(), CodeTables::bank());
    banks.update({"012", "กรุงเทพ", "สีลม", {}}, "002");
    const BankFileService s = service();
    EXPECT_TRUE(s.periodRecords(1, QStringLiteral("002")).isEmpty());
    const QList<PayRecord> moved = s.periodRecords(1, QStringLiteral("012"));
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].perNo, "001");
    EXPECT_EQ(s.periodRecords(2, QStringLiteral("012")).size(), 1);
    EXPECT_EQ(s.periodRecords(1, QStringLiteral("999")).size(), 1); // another bank's record stays
    EXPECT_EQ(s.transferRows(moved)[0].bankName, "กรุงเทพ");

    // Nothing moves when the rename fails.
    Sql(db(), QStringLiteral("alter table process rename to process_away")).exec();
    EXPECT_THROW(banks.update({"013", "กรุงเทพ", "สีลม", {}}, "012"), DbError);
    Sql(db(), QStringLiteral("alter table process_away rename to process")).exec();
    EXPECT_TRUE(s.bank(QStringLiteral("012")).has_value());
    EXPECT_EQ(s.periodRecords(1, QStringLiteral("012")).size(), 1);
}

TEST(BankAccountText, GroupsOnlyTenCharacters)
{
    EXPECT_EQ(BankFiles::groupedAccount("1234567890", " - "), "123 - 4 - 56789 - 0");
    EXPECT_EQ(BankFiles::groupedAccount("123456789", " - "), "");
    EXPECT_EQ(BankFiles::maskedAccount("1234567890"), "123-4-56789-0");
    EXPECT_EQ(BankFiles::maskedAccount("123456789"), "123456789");
}

QS_INSTANTIATE_BACKENDS(BankFileServiceTest);

}
