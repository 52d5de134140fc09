// The slips and bank files of a period noted as made, and the warning the
// withholding gives when they were made before it is applied.
#include "PayrollFixture.h"

#include "data/AuditActor.h"
#include "data/DbError.h"
#include "payroll/BankFileService.h"
#include "payroll/PayPeriodService.h"
#include "payroll/PeriodClosingService.h"
#include "payroll/PeriodOutputs.h"
#include "payroll/SlipService.h"
#include "payroll/WithholdingService.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PeriodOutputsTest : public PayrollFixture
{
protected:
    void SetUp() override
    {
        PayrollFixture::SetUp();
        if (IsSkipped())
            return;
        addHolder("001", 30000);
        addHolder("002", 50000);
        january = PayPeriodService(db()).createForAll({2026, 1, 1}, {2026, 1, 31})->workId;
        february = PayPeriodService(db()).createForAll({2026, 2, 1}, {2026, 2, 28})->workId;
    }
    QString warning(int workId) { return WithholdingService(db()).madeBeforeWarning(workId); }
    QList<PeriodOutputs::Kind> kindsMade(int workId)
    {
        QList<PeriodOutputs::Kind> kinds;
        for (const PeriodOutputs::Made &m : PeriodOutputs::lastMade(db(), workId))
            kinds << m.kind;
        return kinds;
    }

    int january = 0, february = 0;
};
QS_INSTANTIATE_BACKENDS(PeriodOutputsTest);

TEST_P(PeriodOutputsTest, TheBankFileAndTheSlipsAreNotedForTheirOwnPeriodOnly)
{
    using Kind = PeriodOutputs::Kind;
    EXPECT_EQ(warning(january), QString());
    const BankFileService bank(db(), folder->path());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    bank.writePayTableFile(bank.periodRecords(january), {});
    EXPECT_EQ(kindsMade(january), QList<Kind>{Kind::BankFile});
    EXPECT_EQ(kindsMade(february), QList<Kind>{});

    QTemporaryDir out;
    const SlipService slips(db());
    const auto exported = slips.exportAndNote(slips.company(), slips.period(january), SlipPrint(), out.path());
    EXPECT_EQ(exported.written, 2);
    EXPECT_EQ(kindsMade(january), (QList<Kind>{Kind::Slips, Kind::BankFile}));
    const QList<PeriodOutputs::Made> made = PeriodOutputs::lastMade(db(), january);
    EXPECT_GE(made[0].at, before);
    EXPECT_LE(made[0].at, QDateTime::currentDateTime());
    EXPECT_EQ(made[0].by, AuditActor::who());

    // Named with the day (Buddhist year) and time each was made.
    const QString text = warning(january);
    const QString when = made[1].at.toString("dd/MM/") + QString::number(made[1].at.date().year() + 543) +
                         made[1].at.toString(" HH:mm");
    EXPECT_TRUE(text.startsWith(QStringLiteral("งวดเลขที่ %1 มีเอกสารที่ทำไปแล้วก่อนคำนวณภาษีหัก ณ ที่จ่ายครั้งนี้").arg(january)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- พิมพ์สลิปเงินเดือน เมื่อ "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- สร้างแฟ้มส่งธนาคาร เมื่อ ") + when)) << text.toStdString();
    EXPECT_EQ(warning(february), QString());

    // Pay_Bank.txt is noted for the periods of its rows.
    bank.writePayBankFile(bank.transferRows(bank.periodRecords(february)));
    EXPECT_EQ(kindsMade(february), QList<Kind>{Kind::BankFile});
}

TEST_P(PeriodOutputsTest, AFileNotWrittenIsNotNotedAndADeletedPeriodForgetsItsOwn)
{
    QTemporaryDir out;
    const QString blocked = QDir(out.path()).filePath("taken");
    ASSERT_TRUE(QDir().mkpath(QDir(blocked).filePath("Report_Bank.csv"))); // a folder where the file would go
    const BankFileService bank(db(), blocked);
    EXPECT_THROW(bank.writePayTableFile(bank.periodRecords(january), {}), InputError);
    EXPECT_EQ(scalar(db(), "select count(*) from pay_output"), "0");

    // An export stopped after its first file notes the period all the same.
    const SlipService slips(db());
    const auto stopped = slips.exportAndNote(slips.company(), slips.period(february), SlipPrint(), out.path(),
                                             [](int, int) { return false; });
    EXPECT_EQ(stopped.written, 1);
    EXPECT_EQ(kindsMade(february), QList<PeriodOutputs::Kind>{PeriodOutputs::Kind::Slips});
    PayPeriodService(db()).deletePeriod(february);
    EXPECT_EQ(scalar(db(), "select count(*) from pay_output"), "0");
}

TEST_P(PeriodOutputsTest, AClosedPeriodIsRefusedNotWarnedAbout)
{
    SlipService(db()).noteMade(SlipService(db()).period(january));
    ASSERT_FALSE(warning(january).isEmpty());
    PeriodClosingService(db()).close(january, {QStringLiteral("somchai"), 2});
    EXPECT_EQ(warning(january), QString());
    EXPECT_THROW(WithholdingService(db()).fillPeriod(january), InputError);
}
