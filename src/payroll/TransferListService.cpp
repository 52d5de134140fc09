#include "payroll/TransferListService.h"

#include "data/Sql.h"
#include "payroll/SlipService.h"

#include <QHash>
#include <utility>

QString TransferListService::unknownBank()
{
    return QStringLiteral("-----");
}

TransferList TransferListService::lines(const QDate &lastDay, const QString &round) const
{
    Sql q(m_db);
    q << " Select * from process " << " where salary_date_end =:p_wk_day " << " and salary_round =:p_fg_round "
      << " order by per_no ";
    q.bind("p_wk_day", lastDay).bind("p_fg_round", round).exec();
    TransferList lines;
    while (q.next()) {
        TransferLine l;
        l.processId = q.integer("process_id");
        l.perNo = q.string("per_no");
        l.perName = q.string("per_name");
        l.posiNo = q.string("posi_no");
        l.posiName = q.string("posi_name");
        l.account = q.string("per_bank_account");
        l.amount = q.number("grandtotal");
        l.bankName = q.string("per_bank_no"); // the code until it is looked up below
        lines.append(l);
    }
    // Each bank is looked up once; most employees share a few banks.
    QHash<QString, std::pair<QString, QString>> banks;
    for (TransferLine &l : lines) {
        const QString code = std::exchange(l.bankName, QString());
        auto it = banks.constFind(code);
        if (it == banks.constEnd()) {
            Sql bank(m_db);
            bank << "select bank_code, bank_name , bank_branch from bank where bank_code =:q_t_no ";
            bank.bind("q_t_no", code).exec();
            it = banks.insert(code, bank.next() ? std::pair{bank.string("bank_name"), bank.string("bank_branch")}
                                                : std::pair{unknownBank(), unknownBank()});
        }
        l.bankName = it->first;
        l.bankBranch = it->second;
    }
    return lines;
}

SlipCompany TransferListService::company() const
{
    return SlipService(m_db).company();
}
