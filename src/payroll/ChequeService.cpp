#include "payroll/ChequeService.h"

#include "data/Sql.h"

ChequeService::Offsets ChequeService::offsets() const
{
    Sql q(m_db);
    q << QStringLiteral(" select cheque_top, cheque_left from person_sys ")
      << QStringLiteral(" where of_id = :pof_id ");
    q.bind(QStringLiteral("pof_id"), QStringLiteral("1")).exec();
    if (!q.next())
        return {};
    return {q.number(QStringLiteral("cheque_top")), q.number(QStringLiteral("cheque_left"))};
}

QList<ChequeService::Payee> ChequeService::payees(SearchBy order) const
{
    Sql q(m_db);
    q << QStringLiteral(" select per_no,per_name, per_bank_no, per_bank_account from Person ");
    q.orderBy(order, QStringLiteral("per_no"), QStringLiteral("per_name"));
    q.exec();
    QList<Payee> rows;
    while (q.next())
        rows.append({q.string(QStringLiteral("per_no")), q.string(QStringLiteral("per_name")),
                     q.string(QStringLiteral("per_bank_no")), q.string(QStringLiteral("per_bank_account"))});
    return rows;
}

int ChequeService::find(const QList<Payee> &rows, SearchBy by, const QString &text)
{
    for (int i = 0; i < rows.size(); ++i) {
        const bool found = by == SearchBy::Number ? rows[i].perNo.compare(text, Qt::CaseInsensitive) == 0
                                                  : rows[i].perName.startsWith(text, Qt::CaseSensitive);
        if (found)
            return i;
    }
    return -1;
}
