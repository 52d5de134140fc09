#include "personnel/PersonBankService.h"

#include "data/DbError.h"
#include "data/Schema.h"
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

RowAsRead PersonBankService::asRead(const Person &shown)
{
    return RowAsRead(QStringLiteral("person"), QStringLiteral("per_id"), shown.id)
        .column("per_bank_no", shown.bankNo)
        .column("per_bank_account", shown.bankAccount);
}

void PersonBankService::save(int perId, const QString &bankCode, const QString &account, const RowAsRead &asRead) const
{
    // A code longer than the employee's column would be cut on store into
    // the code of some other bank; it is refused instead.
    const int width = Schema::table(QStringLiteral("person"))->column(QStringLiteral("per_bank_no"))->width;
    if (bankCode.size() > width)
        throw InputError(QStringLiteral("รหัสธนาคาร \"%1\" ยาวเกิน %2 ตัวอักษร จึงเก็บเป็นธนาคารของพนักงานไม่ได้ "
                                        "ให้แก้รหัสในตารางธนาคารก่อน")
                             .arg(bankCode)
                             .arg(width));
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" per_bank_no=:pper_bank_no, per_bank_account=:pper_bank_account ")
      << QStringLiteral(" where per_id =:pper_id ");
    q.bind("pper_bank_no", bankCode).bind("pper_bank_account", account).bind("pper_id", perId);

    Transaction t(m_db);
    asRead.checkUnchanged(m_db);
    q.execOneRow();
    t.commit();
}
