#include "data/SsoEmployer.h"

#include "data/Sql.h"

namespace SsoEmployer {
namespace {

const QString kRow = QStringLiteral("1");

QString digitsOnly(const QString &text)
{
    QString d;
    for (QChar c : text) {
        if (c == u'-' || c == u' ' || c == u'/')
            continue;
        if (c < u'0' || c > u'9')
            return {};
        d += c;
    }
    return d;
}

}

bool hasDigits(const QString &text, int digits)
{
    if (text.size() != digits)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

Account read(const Database &db)
{
    Sql q(db, QStringLiteral(" select sso_account, sso_branch from sso_employer where of_id =:pof_id "));
    q.bind("pof_id", kRow).exec();
    Account a;
    if (q.next()) {
        a.account = q.string("sso_account");
        a.branch = q.string("sso_branch");
    }
    return a;
}

void write(const Database &db, const Account &values)
{
    Sql update(db);
    update << " update sso_employer set sso_account =:psso_account, sso_branch =:psso_branch "
           << " where of_id =:pof_id ";
    update.bind("psso_account", values.account).bind("psso_branch", values.branch).bind("pof_id", kRow).exec();
    if (update.rowsAffected() > 0)
        return;
    Sql insert(db);
    insert << " insert into sso_employer (of_id, sso_account, sso_branch) "
           << " values (:pof_id, :psso_account, :psso_branch) ";
    insert.bind("pof_id", kRow).bind("psso_account", values.account).bind("psso_branch", values.branch).exec();
}

void insertFirstRow(const Database &db)
{
    Account a;
    Sql office(db, QStringLiteral(" select of_social_no, of_social_branch from kastosys "));
    office.exec();
    if (office.next()) {
        const QString account = digitsOnly(office.string("of_social_no"));
        const QString branch = digitsOnly(office.string("of_social_branch"));
        if (account.size() == 10)
            a.account = account;
        if (!branch.isEmpty() && branch.size() <= 6)
            a.branch = branch.rightJustified(6, QLatin1Char('0'));
    }
    write(db, a);
}

}
