#include "personnel/PersonBankService.h"

#include "data/Sql.h"
#include "data/Transaction.h"

QString PersonBankService::accountDigits(const QString &maskedText)
{
    QString digits;
    for (const QChar c : maskedText)
        if (c.isDigit())
            digits += c;
    return digits;
}

QList<PersonBankService::Branch> PersonBankService::branches() const
{
    Sql q(m_db, QStringLiteral(" select bank_code, bank_name, bank_branch from bank order by bank_code "));
    q.exec();
    QList<Branch> rows;
    while (q.next())
        rows.append({q.string("bank_code"), q.string("bank_name"), q.string("bank_branch")});
    return rows;
}

void PersonBankService::save(int perId, const QString &bankCode, const QString &account) const
{
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" per_bank_no=:pper_bank_no, per_bank_account=:pper_bank_account ")
      << QStringLiteral(" where per_id =:pper_id ");
    q.bind("pper_bank_no", bankCode).bind("pper_bank_account", account).bind("pper_id", perId);

    Transaction t(m_db);
    q.execOneRow();
    t.commit();
}
