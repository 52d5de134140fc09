#include "BackendTest.h"

#include "data/DbError.h"
#include "data/Sql.h"
#include "settings/SystemSettingsService.h"

namespace {

class SystemSettingsServiceTest : public BackendTest {};

SystemSettings changed(SystemSettings s)
{
    s.minusPublic = 0;
    for (int i = 0; i < SystemSettings::TimeCount; ++i)
        s.times[i] = QTime(6 + i, 5 * i, i);
    s.prnTop = 75;
    s.prnLeft = 12.5;
    s.chequeTop = 3.25;
    s.chequeLeft = -2;
    s.comPort = 3;
    s.cardType = 2;
    s.slipType = 1;
    return s;
}

}

TEST_P(SystemSettingsServiceTest, ReadsTheDefaultsOfANewDataFolder)
{
    const auto s = SystemSettingsService(db()).read();
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->times[SystemSettings::Begin], QTime(8, 0));
    EXPECT_EQ(s->times[SystemSettings::EndHoliday], QTime(17, 0));
    EXPECT_EQ(s->times[SystemSettings::OtEndWeekday], QTime(20, 0));
    EXPECT_EQ(s->minusPublic, 5.0);
    EXPECT_EQ(s->minuteDay, 480);
    EXPECT_EQ(s->comPort, 0);
}

// Every edited column comes back as written: a 0 percentage (no deduction),
// a margin beyond its caption's range, every time in its own column.
TEST_P(SystemSettingsServiceTest, SaveWritesEveryColumnOfTheRow)
{
    SystemSettingsService service(db());
    const SystemSettings want = changed(*service.read());
    EXPECT_EQ(service.save(want), 1);

    const SystemSettings back = *service.read();
    EXPECT_EQ(back.minusPublic, 0.0);
    for (int i = 0; i < SystemSettings::TimeCount; ++i)
        EXPECT_EQ(back.times[i], want.times[i]) << SystemSettingsService::timeColumns()[i].toStdString();
    EXPECT_EQ(back.prnTop, 75.0);
    EXPECT_EQ(back.prnLeft, 12.5);
    EXPECT_EQ(back.chequeTop, 3.25);
    EXPECT_EQ(back.chequeLeft, -2.0);
    EXPECT_EQ(scalar(db(), "select com_port from person_sys"), "3");
    EXPECT_EQ(scalar(db(), "select card_type from person_sys"), "2");
    EXPECT_EQ(scalar(db(), "select slip_type from person_sys"), "1");
    EXPECT_EQ(scalar(db(), "select minus_public from person_sys"), "0");
}

TEST_P(SystemSettingsServiceTest, HiddenMinutesAndSkinSurviveAndOtherRowsAreUntouched)
{
    Sql(db(), "update person_sys set minute_day = 450, skin1 = '1'").exec();
    Sql(db(), "insert into person_sys (of_id, minute_day, skin1) values ('2', 1, 'x')").exec();
    SystemSettingsService service(db());
    service.save(changed(*service.read()));
    service.save(changed(*service.read()));
    EXPECT_EQ(scalar(db(), "select minute_day from person_sys where of_id = '1'"), "450");
    EXPECT_EQ(scalar(db(), "select skin1 from person_sys where of_id = '1'"), "1");
    EXPECT_EQ(scalar(db(), "select skin1 from person_sys where of_id = '2'"), "x");
}

TEST_P(SystemSettingsServiceTest, SkinOtherThanOneIsWrittenAsZeroAndMissingMinutesStayEmpty)
{
    Sql(db(), "update person_sys set minute_day = null, skin1 = '7'").exec();
    SystemSettingsService service(db());
    const SystemSettings read = *service.read();
    EXPECT_FALSE(read.minuteDay.has_value());
    service.save(read);
    EXPECT_EQ(scalar(db(), "select skin1 from person_sys"), "0");
    EXPECT_EQ(scalar(db(), "select count(*) from person_sys where minute_day is null"), "1");
}

TEST_P(SystemSettingsServiceTest, WithoutTheSettingsRowNothingIsReadOrWritten)
{
    Sql(db(), "update person_sys set of_id = '9'").exec();
    SystemSettingsService service(db());
    EXPECT_FALSE(service.read().has_value());
    EXPECT_EQ(service.save(SystemSettings{}), 0);
    EXPECT_EQ(scalar(db(), "select minute_day from person_sys"), "480");
}

// Another workstation holds the write lock: the save fails as a lock and
// leaves the row as it was.
TEST_P(SystemSettingsServiceTest, SaveAgainstALockFailsAsLockAndWritesNothing)
{
    auto other = folder->open("d_other");
    Sql(*other, folder->isPostgres() ? "BEGIN" : "BEGIN IMMEDIATE").exec();
    if (folder->isPostgres())
        Sql(*other, "LOCK TABLE person_sys IN EXCLUSIVE MODE").exec();
    Sql(*other, "update kastosys set of_name = 'x'").exec();

    auto screen = folder->open("d_person_sys");
    SystemSettingsService service(*screen);
    const SystemSettings want = changed(*service.read());
    try {
        service.save(want);
        FAIL() << "the save went through the lock";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLock()) << e.message().toStdString();
    }
    Sql(*other, "ROLLBACK").exec();
    EXPECT_EQ(scalar(*screen, "select minus_public from person_sys"), "5");
}

QS_INSTANTIATE_BACKENDS(SystemSettingsServiceTest);
