#include "payroll/TransferListService.h"

#include "data/Sql.h"
#include "payroll/SlipService.h"

#include <QHash>
#include <utility>

QString TransferListService::unknownBank()
{
    return QStringLiteral("-----");
}

TransferList TransferListService::lines(const QList<PayRecord> &records) const
{
    TransferList lines;
    for (const PayRecord &r : records) {
        TransferLine l;
        l.processId = r.processId;
        l.perNo = r.perNo;
        l.perName = r.perName;
        l.posiNo = r.posiNo;
        l.posiName = r.posiName;
        l.account = r.perBankAccount;
        l.amount = r.grandTotal;
        l.bankName = r.perBankNo; // the code until it is looked up below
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

QString TransferListService::maskedAccount(const QString &account)
{
    const QString mask = QStringLiteral("###-#-#####-#");
    const QString text = account.trimmed();
    if (text.size() > mask.count(QLatin1Char('#')))
        return text;
    QString out;
    int next = 0;
    for (const QChar m : mask)
        out += m == QLatin1Char('#') ? (next < text.size() ? text[next++] : QLatin1Char('_')) : m;
    return out;
}

SlipCompany TransferListService::company() const
{
    return SlipService(m_db).company();
}
