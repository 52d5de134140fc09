#include "app/AccountService.h"

#include "common/PasswordHash.h"
#include "data/Sql.h"

int AccountService::levelOf(const QVariant &ac1)
{
    bool ok = false;
    const int level = ac1.toString().trimmed().toInt(&ok);
    return ok && level >= 1 && level <= 5 ? level : 0;
}

AccountService::LoginResult AccountService::login(const QString &usrname, const QString &password) const
{
    if (usrname.isEmpty() && password.isEmpty())
        return {Outcome::Empty, {}};
    Sql q(m_db, QStringLiteral("select usrname, passwd, name, ac1 from market where usrname = :pusrname"));
    q.bind("pusrname", usrname).exec();
    if (!q.next())
        return {Outcome::UnknownName, {}};
    if (!PasswordHash::verify(q.string("passwd"), password))
        return {Outcome::WrongPassword, {}};
    return {Outcome::Success, {q.string("usrname"), q.string("name"), levelOf(q.value("ac1"))}};
}

QList<AccountService::Account> AccountService::accounts() const
{
    Sql q(m_db, QStringLiteral("select usrname, name, ac1 from market order by usrname"));
    q.exec();
    QList<Account> out;
    while (q.next())
        out.append({q.string("usrname"), q.string("name"), levelOf(q.value("ac1"))});
    return out;
}

void AccountService::add(const Account &a, const QString &password)
{
    Sql q(m_db);
    q << "insert into market (usrname, passwd, name, ac1)" << "values (:pusrname, :ppasswd, :pname, :pac1)";
    q.bind("pusrname", a.usrname).bind("ppasswd", PasswordHash::hash(password)).bind("pname", a.name).bind("pac1", a.level);
    q.exec();
}

void AccountService::update(const QString &oldUsrname, const Account &a, const QString &password)
{
    Sql q(m_db);
    q << "update market set usrname = :pusrname, name = :pname, ac1 = :pac1";
    if (!password.isEmpty())
        q << ", passwd = :ppasswd";
    q << "where usrname = :pold";
    q.bind("pusrname", a.usrname).bind("pname", a.name).bind("pac1", a.level).bind("pold", oldUsrname);
    if (!password.isEmpty())
        q.bind("ppasswd", PasswordHash::hash(password));
    q.execOneRow();
}
