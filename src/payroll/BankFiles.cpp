#include "payroll/BankFiles.h"

#include "common/Cp874Codec.h"
#include "common/ExportField.h"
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

// The text fields of one employee's line: a line break would split the row,
// and a leading = + - @ would run as a formula in the spreadsheet a bank
// file is often opened in. Either is refused, naming the employee.
enum class Formulas { Refused, Allowed };

void checkFields(const PayRecord &r, const QStringList &fields, Formulas formulas = Formulas::Refused)
{
    for (const QString &field : fields) {
        if (ExportField::hasLineBreak(field))
            throw InputError(QStringLiteral("ข้อมูลของพนักงาน %1 %2 มีการขึ้นบรรทัดใหม่อยู่ในชื่อหรือเลขที่บัญชี "
                                            "จึงเขียนลงแฟ้มส่งธนาคารไม่ได้ กรุณาแก้ไขข้อมูลพนักงานก่อน")
                                 .arg(r.perNo, QString(r.perName).simplified()));
        const QChar lead = ExportField::formulaLead(field);
        if (formulas == Formulas::Refused && !lead.isNull())
            throw InputError(QStringLiteral("ข้อมูล \"%1\" ของพนักงาน %2 %3 ขึ้นต้นด้วยเครื่องหมาย %4 "
                                            "ซึ่งโปรแกรมตารางคำนวณจะถือเป็นสูตร จึงเขียนลงแฟ้มส่งธนาคารไม่ได้ "
                                            "กรุณาแก้ไขข้อมูลพนักงานก่อน")
                                 .arg(field, r.perNo, r.perName, lead));
    }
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
    if (ExportField::hasLineBreak(bank.name) || ExportField::hasLineBreak(bank.branch))
        throw InputError(QStringLiteral("ชื่อหรือสาขาของธนาคารรหัส %1 มีการขึ้นบรรทัดใหม่อยู่ภายใน "
                                        "จึงเขียนลงแฟ้มส่งธนาคารไม่ได้ กรุณาแก้ไขที่ตารางธนาคารก่อน").arg(bank.code));
    lines.add(QStringLiteral("ธนาคาร ") + bank.name + QStringLiteral("   สาขา") + bank.branch);
    lines.add(QString());
    lines.add(QStringLiteral("เลขที่บัญชี , ชื่อพนักงาน , จำนวนเงิน "));
    for (const PayRecord &r : records) {
        if (!isTransferable(r))
            continue;
        checkFields(r, {r.perBankAccount, r.perName});
        lines.add(quoted(r.perBankAccount) + ',' + quoted(r.perName) + ',' + quoted(amount(r)) + ' ', &r);
    }
    return lines.finish();
}

QByteArray toBankCsv(const QList<PayRecord> &records)
{
    Lines lines;
    lines.add(QStringLiteral("<Velta QuorviSTAFF 2.0>"));
    lines.add(QStringLiteral("บัญชีธนาคาร .."));
    lines.add(QString());
    lines.add(QStringLiteral("ชื่อพนักงาน , เลขที่บัญชี , จำนวนเงิน "));
    for (const PayRecord &r : records) {
        if (!isTransferable(r))
            continue;
        checkFields(r, {r.perName, r.perBankAccount});
        lines.add(quoted(r.perName) + ',' + quoted(r.perBankAccount) + ',' + quoted(amount(r)) + ' ', &r);
    }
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
        checkFields(r, {r.perName, r.perBankAccount});
        // The bank's name and branch come from the bank table ("-----" for a
        // code not in it), not from the employee.
        checkFields(r, {row.bankName, row.bankBranch}, Formulas::Allowed);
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
