#include "payroll/BankFiles.h"

#include "common/Cp874Codec.h"
#include "common/MoneyFormat.h"
#include "data/DbError.h"

#include <QStringList>

namespace BankFiles {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The lines of one file, each encoded as it is added so that a character
// CP874 cannot hold is reported with the employee whose line holds it.
class Lines
{
public:
    void add(const QString &line, const PayRecord *of = nullptr)
    {
        try {
            m_bytes += Cp874Codec::encode(line);
        } catch (const Cp874Error &e) {
            if (!of)
                throw InputError(e.message());
            throw InputError(QStringLiteral("ไม่สามารถเขียนข้อมูลของพนักงาน %1 %2 ลงแฟ้มส่งธนาคารได้ : %3")
                                 .arg(of->perNo, of->perName, e.message()));
        }
        m_bytes += kLineEnd;
    }
    QByteArray finish()
    {
        add(QStringLiteral(" "));
        add(QStringLiteral(" "));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

// A CSV field: in double quotes, a quote inside doubled.
QString quoted(const QString &text)
{
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString amount(const PayRecord &r)
{
    return MoneyFormat::plainDecimal(r.grandTotal);
}

}

bool isTransferable(const PayRecord &record)
{
    return MoneyFormat::roundedToSatang(record.grandTotal) > 0;
}

QList<PayRecord> notTransferable(const QList<PayRecord> &records)
{
    QList<PayRecord> out;
    for (const PayRecord &r : records)
        if (!isTransferable(r))
            out.append(r);
    return out;
}

QString notTransferableMessage(const QList<PayRecord> &records)
{
    QStringList lines;
    for (const PayRecord &r : notTransferable(records))
        lines << QStringLiteral("%1  %2  ยอดสุทธิ %3").arg(r.perNo, r.perName, MoneyFormat::money(r.grandTotal));
    if (lines.isEmpty())
        return {};
    return QStringLiteral("รายการต่อไปนี้มียอดสุทธิ 0 หรือติดลบ จึงไม่ได้เขียนลงแฟ้มส่งธนาคาร "
                          "(สลิปเงินเดือนยังแสดงตามจริง) :\n") +
           lines.join(QLatin1Char('\n'));
}

QByteArray payTableCsv(const QList<PayRecord> &records, const Bank &bank)
{
    Lines lines;
    lines.add(QStringLiteral("<Velta QuorviSTAFF 2.0>"));
    lines.add(QStringLiteral("ธนาคาร ") + bank.name + QStringLiteral("   สาขา") + bank.branch);
    lines.add(QString());
    lines.add(QStringLiteral("เลขที่บัญชี , ชื่อพนักงาน , จำนวนเงิน "));
    for (const PayRecord &r : records)
        if (isTransferable(r))
            lines.add(quoted(r.perBankAccount) + ',' + quoted(r.perName) + ',' + quoted(amount(r)) + ' ', &r);
    return lines.finish();
}

QByteArray toBankCsv(const QList<PayRecord> &records)
{
    Lines lines;
    lines.add(QStringLiteral("<Velta QuorviSTAFF 2.0>"));
    lines.add(QStringLiteral("บัญชีธนาคาร .."));
    lines.add(QString());
    lines.add(QStringLiteral("ชื่อพนักงาน , เลขที่บัญชี , จำนวนเงิน "));
    for (const PayRecord &r : records)
        if (isTransferable(r))
            lines.add(quoted(r.perName) + ',' + quoted(r.perBankAccount) + ',' + quoted(amount(r)) + ' ', &r);
    return lines.finish();
}

QByteArray payBankText(const QList<TransferRow> &rows)
{
    Lines lines;
    lines.add(QStringLiteral("<Velta Personal & Payroll 1.0>"));
    int number = 0;
    for (const TransferRow &row : rows) {
        const PayRecord &r = row.record;
        if (!isTransferable(r))
            continue;
        // Each record is preceded by a line holding a lone carriage return,
        // which the phone and PDA readers of this file expect.
        lines.add(QStringLiteral("\r"));
        const QStringList fields = {QString::number(++number), row.bankName, row.bankBranch, r.perName,
                                    r.perBankAccount, amount(r)};
        lines.add(fields.join(QStringLiteral(" , ")), &r);
    }
    return lines.finish();
}

QString groupedAccount(const QString &account, const QString &separator)
{
    if (account.size() != 10)
        return {};
    return QStringList{account.left(3), account.mid(3, 1), account.mid(4, 5), account.mid(9, 1)}.join(separator);
}

QString maskedAccount(const QString &account)
{
    return account.size() == 10 ? groupedAccount(account, QStringLiteral("-")) : account;
}

}
