#include "settings/OfficeService.h"

#include "data/Sql.h"
#include "data/SsoEmployer.h"
#include "data/Transaction.h"

OfficeRecord OfficeService::read() const
{
    Sql q(m_db, QStringLiteral("select * from kastosys"));
    q.exec();
    OfficeRecord r;
    if (!q.first())
        return r;
    r.ofId = q.string("of_id");
    r.name = q.string("of_name");
    r.taxId = q.string("of_taxid");
    r.socialNo = q.string("of_social_no");
    r.socialBranch = q.string("of_social_branch");
    r.address1 = q.string("of_add1");
    r.address2 = q.string("of_add2");
    r.province = q.string("of_add4");
    r.zip = q.string("of_zip");
    r.tel = q.string("of_tel");
    r.fax = q.string("of_fax");
    r.email = q.string("of_email");
    const SsoEmployer::Account sso = SsoEmployer::read(m_db);
    r.ssoAccount = sso.account;
    r.ssoBranch = sso.branch;
    return r;
}

// A screen on an empty table has no row to compare with: nothing is checked
// (and the update writes nothing).
RowAsRead OfficeService::asRead(const OfficeRecord &r)
{
    if (r.ofId.isEmpty())
        return {};
    return RowAsRead(QStringLiteral("kastosys"), QStringLiteral("of_id"), r.ofId)
        .columns({{"of_name", r.name},         {"of_taxid", r.taxId},     {"of_social_no", r.socialNo},
                  {"of_social_branch", r.socialBranch}, {"of_add1", r.address1}, {"of_add2", r.address2},
                  {"of_add4", r.province},     {"of_zip", r.zip},         {"of_tel", r.tel},
                  {"of_fax", r.fax},           {"of_email", r.email}});
}

int OfficeService::update(const OfficeRecord &record, const RowAsRead &asRead) const
{
    Transaction tx(m_db);
    asRead.checkUnchanged(m_db);
    Sql q(m_db);
    q << " update kastosys "
      << " set "
      << " of_name=:pof_name, of_taxid=:pof_taxid, of_social_no=:pof_social_no,"
      << " of_social_branch=:pof_social_branch, of_add1=:pof_add1, of_add2=:pof_add2, "
      << " of_add4=:pof_add4,of_zip=:pof_zip,of_tel=:pof_tel, "
      << " of_fax=:pof_fax,of_email=:pof_email "
      << " where of_id =:pof_id ";
    q.bind("pof_name", record.name)
        .bind("pof_taxid", record.taxId)
        .bind("pof_social_no", record.socialNo)
        .bind("pof_social_branch", record.socialBranch)
        .bind("pof_add1", record.address1)
        .bind("pof_add2", record.address2)
        .bind("pof_add4", record.province)
        .bind("pof_zip", record.zip)
        .bind("pof_tel", record.tel)
        .bind("pof_fax", record.fax)
        .bind("pof_email", record.email)
        .bind("pof_id", record.ofId);
    q.exec();
    const int written = q.rowsAffected();
    if (written > 0)
        SsoEmployer::write(m_db, {record.ssoAccount, record.ssoBranch});
    tx.commit();
    return written;
}
