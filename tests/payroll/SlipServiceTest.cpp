#include "PayrollFixture.h"

#include "payroll/PayPeriodService.h"
#include "payroll/SlipService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class SlipServiceTest : public PayrollFixture
{
protected:
    // Three employees of three departments with their own allowances, in a
    // period made by the pay-period service.
    int makePeriod()
    {
        const char *departments[] = {"บัญชี", "ผลิต", "ขาย"};
        for (int i = 0; i < 3; ++i) {
            const QString perNo = QStringLiteral("00%1").arg(i + 1);
            PayrollRows::addPosition(db(), "P" + perNo, perNo, "1", {{"for_posi", 100.0 * (i + 1)}});
            PayrollRows::addEmployee(db(), perNo, 10000.0 * (i + 1), "P" + perNo, "0",
                                     {{"posi_office1", QString::fromUtf8(departments[i])}});
        }
        return PayPeriodService(db()).createForAll(QDate(2026, 3, 1), QDate(2026, 3, 31))->workId;
    }
};

}

TEST_P(SlipServiceTest, APeriodsSlipsCarryEachEmployeesDepartment)
{
    const int workId = makePeriod();
    const SlipService service(db());
    const QList<SlipLine> lines = service.period(workId);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].record.perNo, "001");
    EXPECT_EQ(lines[0].department, "บัญชี");
    EXPECT_EQ(lines[2].department, "ขาย");
    EXPECT_DOUBLE_EQ(lines[1].record.forPosi, 200);
    const QList<SlipLine> one = service.record(lines[1].record.processId);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].record.perNo, "002");
    EXPECT_EQ(one[0].department, "ผลิต");
    EXPECT_TRUE(service.record(999999).isEmpty());
    EXPECT_TRUE(service.period(workId + 1).isEmpty());
}

TEST_P(SlipServiceTest, EachSlipIsItsOwnReadablePdfNamedByPeriodAndEmployee)
{
    const int workId = makePeriod();
    const SlipService service(db());
    QTemporaryDir out;
    const QString folder = out.filePath("slips/มีนาคม");
    QList<int> progress;
    const SlipService::ExportResult result =
        SlipService::exportEach(service.company(), service.period(workId), SlipPrint(), folder,
                                [&progress](int written, int total) {
                                    progress << written;
                                    EXPECT_EQ(total, 3);
                                    return true;
                                });
    EXPECT_EQ(result.written, 3);
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(progress, (QList<int>{1, 2, 3}));
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{QStringLiteral("slip-%1-001.pdf").arg(workId), QStringLiteral("slip-%1-002.pdf").arg(workId),
                                  QStringLiteral("slip-%1-003.pdf").arg(workId)}));
    for (const QString &f : files) {
        QFile pdf(QDir(folder).filePath(f));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF")) << f.toStdString();
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << f.toStdString();
    }
    // One slip of one page in each: pdfinfo reads the file when it is there.
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (!pdfinfo.isEmpty()) {
        QProcess info;
        info.start(pdfinfo, {QDir(folder).filePath(files.value(0))});
        ASSERT_TRUE(info.waitForFinished());
        EXPECT_TRUE(info.readAllStandardOutput().contains("Pages:           1"));
    }
}

TEST_P(SlipServiceTest, AStopAfterTheFirstFileAndAFolderThatCannotBeMade)
{
    const int workId = makePeriod();
    const SlipService service(db());
    QTemporaryDir out;
    const SlipService::ExportResult stopped = SlipService::exportEach(
        service.company(), service.period(workId), SlipPrint(), out.path(), [](int, int) { return false; });
    EXPECT_EQ(stopped.written, 1);
    EXPECT_TRUE(stopped.stopped);
    // A plain file where the folder should be.
    QFile blocker(out.filePath("taken"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SlipService::ExportResult refused =
        SlipService::exportEach(service.company(), service.period(workId), SlipPrint(), out.filePath("taken/x"));
    EXPECT_EQ(refused.written, 0);
    EXPECT_EQ(refused.error, SlipService::folderError(out.filePath("taken/x")));
}

QS_INSTANTIATE_BACKENDS(SlipServiceTest);

TEST(SlipFileName, TheEmployeeNumberStaysInsideTheFolder)
{
    PayRecord r;
    r.workId = 7;
    const struct
    {
        const char *perNo;
        const char *name;
    } cases[] = {{"001", "slip-7-001.pdf"}, {"../../x", "slip-7-______x.pdf"}, {"a/b\\c", "slip-7-a_b_c.pdf"},
                 {"", "slip-7-_.pdf"}, {" 12 ", "slip-7-12.pdf"}};
    for (const auto &c : cases) {
        r.perNo = QString::fromUtf8(c.perNo);
        EXPECT_EQ(SlipService::fileName(r), QString::fromUtf8(c.name)) << c.perNo;
    }
}
