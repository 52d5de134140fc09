#include "AdminToolRun.h"
#include "TestDataFolder.h"
#include "payroll/PayrollFixture.h"

#include "data/Sql.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

ToolResult tool(const QStringList &args)
{
    return runAdminTool(args);
}

void addEmployee(const Database &db, const QString &perNo, double salary, const QString &name, const QString &idCard)
{
    PayrollRows::addHolder(db, perNo, salary, {}, {{"per_name", name}, {"per_idcard", idCard}});
}

}

TEST(IncomeTaxTool, WithholdingPrintsAndStoresAndThePnd1FileIsByteExact)
{
    TestDataFolder folder;
    addEmployee(folder.db(), "E1", 30000, QStringLiteral("นายสมชาย ใจดี"), "1101700000010");
    addEmployee(folder.db(), "E2", 50000, QStringLiteral("นางสาว มณี รัตนา"), "1101700000028");
    addEmployee(folder.db(), "E3", 15000, QStringLiteral("นางวิภา ศรีสุข"), "1101700000036");
    ASSERT_EQ(tool({"pay-period", folder.path(), "2026-01-01", "2026-01-31"}).exitCode, 0);

    const ToolResult shown = tool({"withholding", folder.path(), "1"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.out, QString("E1\t164.58\nE2\t1704.17\nE3\t0.00\n"));
    EXPECT_EQ(scalar(folder.db(), "select sum(sum_tax) from process"), "0"); // nothing stored without --apply

    const ToolResult applied = tool({"withholding", folder.path(), "1", "--apply"});
    EXPECT_EQ(applied.exitCode, 0) << applied.err.toStdString();
    EXPECT_EQ(applied.out, shown.out);
    EXPECT_EQ(scalar(folder.db(), "select grandtotal from process where per_no = 'E2'"), "47420.83"); // 49,125 - 1,704.17

    const QString file = folder.path() + "/pnd1.txt";
    const ToolResult written = tool({"pnd1-file", folder.path(), "1", file});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QStringLiteral("1|1|1101700000010|นาย|สมชาย|ใจดี|31012569|30000.00|164.58|1\r\n"
                                          "1|2|1101700000028|นางสาว|มณี|รัตนา|31012569|50000.00|1704.17|1\r\n"
                                          "1|3|1101700000036|นาง|วิภา|ศรีสุข|31012569|15000.00|0.00|1\r\n")
                               .toUtf8());
}

// A bank file made before the withholding: --apply says so on stderr and
// applies all the same.
TEST(IncomeTaxTool, ApplyingAfterTheBankFileWarnsAndStillStores)
{
    TestDataFolder folder;
    addEmployee(folder.db(), "E2", 50000, QStringLiteral("นางสาว มณี รัตนา"), "1101700000028");
    ASSERT_EQ(tool({"pay-period", folder.path(), "2026-01-01", "2026-01-31"}).exitCode, 0);
    const ToolResult quiet = tool({"withholding", folder.path(), "1", "--apply"});
    EXPECT_FALSE(quiet.err.contains(QStringLiteral("สร้างแฟ้มส่งธนาคาร"))) << quiet.err.toStdString();
    Sql(folder.db(), "update process set sum_tax = 0").exec();
    Sql(folder.db(), "delete from process_tax").exec();

    ASSERT_EQ(tool({"bank-file", folder.path(), "1", folder.path() + "/bank.csv"}).exitCode, 0);
    const ToolResult applied = tool({"withholding", folder.path(), "1", "--apply"});
    EXPECT_EQ(applied.exitCode, 0) << applied.err.toStdString();
    EXPECT_TRUE(applied.err.startsWith(QStringLiteral("งวดเลขที่ 1 มีเอกสารที่ทำไปแล้วก่อนคำนวณภาษีหัก ณ ที่จ่ายครั้งนี้ :\n"
                                                      "- สร้างแฟ้มส่งธนาคาร เมื่อ ")))
        << applied.err.toStdString();
    EXPECT_EQ(applied.out, QString("E2\t1704.17\n"));
    EXPECT_EQ(scalar(folder.db(), "select sum_tax from process"), "1704.17");
}

TEST(IncomeTaxTool, RefusalsLeaveNoFile)
{
    TestDataFolder folder;
    addEmployee(folder.db(), "E1", 30000, QStringLiteral("นายสมชาย ใจดี"), "");
    ASSERT_EQ(tool({"pay-period", folder.path(), "2026-01-01", "2026-01-31"}).exitCode, 0);
    const QString file = folder.path() + "/pnd1.txt";
    const ToolResult noTaxId = tool({"pnd1-file", folder.path(), "1", file});
    EXPECT_NE(noTaxId.exitCode, 0);
    EXPECT_TRUE(noTaxId.err.contains(QStringLiteral("ยังไม่มีเลขประจำตัวผู้เสียภาษี"))) << noTaxId.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    for (const QString &period : {QString("0"), QString("x"), QString("7")}) {
        EXPECT_NE(tool({"withholding", folder.path(), period}).exitCode, 0) << period.toStdString();
        EXPECT_NE(tool({"pnd1-file", folder.path(), period, file}).exitCode, 0) << period.toStdString();
    }
}

TEST(IncomeTaxTool, TaxCapsListsAndSetsACapFromATaxYear)
{
    TestDataFolder folder;
    const ToolResult list = tool({"tax-caps", folder.path()});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_TRUE(list.out.contains(QStringLiteral("life_ins  2017  100000.00  เบี้ยประกันชีวิต\n"))) << list.out.toStdString();
    const ToolResult set = tool({"tax-caps", folder.path(), "health_ins", "2027", "30000", QStringLiteral("เบี้ยประกันสุขภาพ")});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_TRUE(set.out.contains(QStringLiteral("health_ins  2027  30000.00  เบี้ยประกันสุขภาพ\n")));
    const ToolResult added = tool({"tax-caps", folder.path(), "donation", "2027", "none", QStringLiteral("เงินบริจาค")});
    EXPECT_TRUE(added.out.endsWith(QStringLiteral("donation  2027  none  เงินบริจาค\n"))) << added.out.toStdString();
    EXPECT_NE(tool({"tax-caps", folder.path(), "Bad Code", "2027", "1", "x"}).exitCode, 0);
    EXPECT_NE(tool({"tax-caps", folder.path(), "x", "2027", "-1", "x"}).exitCode, 0);

    // A share of the year's wages beside the cap, a group and its cap.
    const ToolResult shared = tool({"tax-caps", folder.path(), "pvd2", "2027", "5000", QStringLiteral("กองทุนใหม่"),
                                    "--share", "10", "--group", "retire"});
    EXPECT_EQ(shared.exitCode, 0) << shared.err.toStdString();
    EXPECT_TRUE(shared.out.endsWith(QStringLiteral("pvd2  2027  5000.00  กองทุนใหม่\n    --share 10.00 --group retire\n")))
        << shared.out.toStdString();
    const ToolResult group = tool({"tax-caps", folder.path(), "--group-cap", "insurance", "2027", "90000"});
    EXPECT_EQ(group.exitCode, 0) << group.err.toStdString();
    EXPECT_TRUE(group.out.startsWith(QStringLiteral("group insurance  2017  100000.00\ngroup insurance  2027  90000.00\n")))
        << group.out.toStdString();
    for (const QStringList &bad : {QStringList{"x", "2027", "1", "x", "--share"}, QStringList{"x", "2027", "1", "x", "--share", "101"},
                                   QStringList{"x", "2027", "1", "x", "--group", "Bad Group"},
                                   QStringList{"--group-cap", "insurance", "2027"}, QStringList{"--group-cap", "g", "2027", "-5"}})
        EXPECT_NE(tool(QStringList{"tax-caps", folder.path()} + bad).exitCode, 0) << bad.join(' ').toStdString();
}

TEST(IncomeTaxTool, WithholdingExplainsItsFiguresAndOpeningBringsAmountsForward)
{
    TestDataFolder folder;
    addEmployee(folder.db(), "E1", 50000, QStringLiteral("นายสมชาย ใจดี"), "1101700000010");
    ASSERT_EQ(tool({"opening", folder.path(), "2026", "E1", "550000", "18745.87", "9625"}).exitCode, 0);
    ASSERT_EQ(tool({"pay-period", folder.path(), "2026-12-01", "2026-12-31"}).exitCode, 0);
    const ToolResult explained = tool({"withholding", folder.path(), "1", "--explain", "E1"});
    EXPECT_EQ(explained.exitCode, 0) << explained.err.toStdString();
    EXPECT_EQ(explained.out, QString("A0\t600000.00\nA1\t600000.00\ntax_A0\t20450.00\ntax_A1\t20450.00\n"
                                     "withheld_before\t18745.87\npayments_left\t1\nwithholding\t1704.13\n"));
    EXPECT_NE(tool({"withholding", folder.path(), "1", "--explain", "E9"}).exitCode, 0);
    EXPECT_NE(tool({"withholding", folder.path(), "1", "--bogus"}).exitCode, 0);
    EXPECT_NE(tool({"opening", folder.path(), "2026", "E9", "1", "0", "0"}).exitCode, 0);
    EXPECT_NE(tool({"opening", folder.path(), "2026", "E1", "-1", "0", "0"}).exitCode, 0);
}

// The title comes from the register (a name that starts with one gives it
// where the register has none); a record with nothing paid or withheld is
// left out; a tax id whose check digit is wrong is refused naming the
// employee.
TEST(IncomeTaxTool, ThePnd1FileTakesTheRegistersTitleAndRefusesAWrongCheckDigit)
{
    TestDataFolder folder;
    PayrollRows::addHolder(folder.db(), "E1", 30000, {},
                           {{"per_name", QStringLiteral("สุดา ดีงาม")}, {"per_idcard", "1101700000010"},
                            {"per_title", QStringLiteral("นางสาว")}});
    PayrollRows::addHolder(folder.db(), "E2", 50000, {},
                           {{"per_name", QStringLiteral("นายมานะ ขยัน")}, {"per_idcard", "1101700000028"}});
    PayrollRows::addHolder(folder.db(), "E3", 0, {},
                           {{"per_name", QStringLiteral("ว่าง เปล่า")}, {"per_idcard", "1101700000011"}});
    ASSERT_EQ(tool({"pay-period", folder.path(), "2026-01-01", "2026-01-31"}).exitCode, 0);
    ASSERT_EQ(tool({"withholding", folder.path(), "1", "--apply"}).exitCode, 0);
    const QString file = folder.path() + "/pnd1.txt";
    const ToolResult written = tool({"pnd1-file", folder.path(), "1", file});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QStringLiteral("1|1|1101700000010|นางสาว|สุดา|ดีงาม|31012569|30000.00|164.58|1\r\n"
                                          "1|2|1101700000028|นาย|มานะ|ขยัน|31012569|50000.00|1704.17|1\r\n")
                               .toUtf8());
    f.close();

    Sql(folder.db(), "update person set per_idcard = '1101700000011' where per_no = 'E2'").exec();
    const QString second = folder.path() + "/pnd1-again.txt";
    const ToolResult refused = tool({"pnd1-file", folder.path(), "1", second});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("หลักสุดท้ายไม่ตรงกับเลขตรวจสอบ"))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("รหัส E2"))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(second));
}
