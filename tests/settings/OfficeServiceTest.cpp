#include "BackendTest.h"

#include "data/Sql.h"
#include "settings/OfficeService.h"

namespace {

class OfficeServiceTest : public BackendTest {};

OfficeRecord sample(const QString &ofId)
{
    OfficeRecord r;
    r.ofId = ofId;
    r.name = QStringLiteral("บริษัท ตัวอย่าง จำกัด");
    r.taxId = QStringLiteral("0105551234567");
    r.address1 = QStringLiteral("99/1 ถนนพหลโยธิน");
    r.address2 = QStringLiteral("แขวงจตุจักร เขตจตุจักร");
    r.province = QStringLiteral("กรุงเทพมหานคร");
    r.zip = QStringLiteral("10900");
    r.tel = QStringLiteral("02-123-4567");
    r.fax = QStringLiteral("02-123-4568");
    r.email = QStringLiteral("office@example.co.th");
    r.ssoAccount = QStringLiteral("1000123456");
    r.ssoBranch = QStringLiteral("000001");
    return r;
}

}

TEST_P(OfficeServiceTest, UpdateWritesTheElevenColumnsOfTheShownRow)
{
    OfficeService service(db());
    const QString ofId = service.read().ofId;
    ASSERT_EQ(ofId, "1");
    EXPECT_EQ(service.update(sample(ofId)), 1);

    const OfficeRecord back = service.read();
    const OfficeRecord want = sample(ofId);
    EXPECT_EQ(back.name, want.name);
    EXPECT_EQ(back.taxId, want.taxId);
    EXPECT_EQ(back.address1, want.address1);
    EXPECT_EQ(back.address2, want.address2);
    EXPECT_EQ(back.province, want.province);
    EXPECT_EQ(back.zip, want.zip);
    EXPECT_EQ(back.tel, want.tel);
    EXPECT_EQ(back.fax, want.fax);
    EXPECT_EQ(back.email, want.email);
    EXPECT_EQ(back.ssoAccount, want.ssoAccount);
    EXPECT_EQ(back.ssoBranch, want.ssoBranch);
    // The company row's free-text account and branch follow the checked pair.
    EXPECT_EQ(scalar(db(), "select of_social_no || '/' || of_social_branch from kastosys"), "1000123456/000001");
    // The print columns of the row are not the screen's and stay as they were.
    EXPECT_EQ(scalar(db(), "select prn_copy from kastosys"), "1");
}

// The boxes without a limit of their own (name, address lines, e-mail) are
// cut to their column width when stored.
TEST_P(OfficeServiceTest, TextsLongerThanTheirColumnAreCutToIt)
{
    OfficeService service(db());
    OfficeRecord r = sample("1");
    r.name = QString(90, QChar(u'ก'));
    r.email = QString(60, QLatin1Char('x'));
    service.update(r);
    EXPECT_EQ(service.read().name, QString(80, QChar(u'ก')));
    EXPECT_EQ(service.read().email.size(), 50);
}

TEST_P(OfficeServiceTest, WithoutARowReadIsEmptyAndUpdateWritesNothing)
{
    Sql(db(), "delete from kastosys").exec();
    OfficeService service(db());
    const OfficeRecord r = service.read();
    EXPECT_EQ(r.ofId, "");
    EXPECT_EQ(r.name, "");
    EXPECT_EQ(service.update(sample(r.ofId)), 0);
    EXPECT_EQ(scalar(db(), "select count(*) from kastosys"), "0");
    EXPECT_EQ(scalar(db(), "select sso_account from sso_employer"), "");
}

QS_INSTANTIATE_BACKENDS(OfficeServiceTest);
