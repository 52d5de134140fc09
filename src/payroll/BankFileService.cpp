#include "payroll/BankFileService.h"

#include "common/FileModes.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "payroll/PayPeriodService.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

QList<BankFiles::Bank> BankFileService::banks() const
{
    Sql q(m_db);
    q << " select bank_code, bank_name, bank_branch from bank " << " order by bank_code ";
    q.exec();
    QList<BankFiles::Bank> out;
    while (q.next())
        out.append({q.string("bank_code"), q.string("bank_name"), q.string("bank_branch")});
    return out;
}

std::optional<BankFiles::Bank> BankFileService::bank(const QString &code) const
{
    Sql q(m_db);
    q << "select bank_code, bank_name , bank_branch from bank where bank_code =:q_t_no ";
    q.bind("q_t_no", code).exec();
    if (!q.next())
        return std::nullopt;
    return BankFiles::Bank{q.string("bank_code"), q.string("bank_name"), q.string("bank_branch")};
}

QList<PayRecord> BankFileService::periodRecords(int workId, const std::optional<QString> &bankCode) const
{
    QList<PayRecord> records = PayPeriodService(m_db).records(workId);
    if (bankCode)
        records.removeIf([&](const PayRecord &r) { return r.perBankNo != *bankCode; });
    return records;
}

QList<BankFiles::TransferRow> BankFileService::transferRows(const QList<PayRecord> &records) const
{
    QHash<QString, BankFiles::Bank> byCode;
    for (const BankFiles::Bank &b : banks())
        if (!byCode.contains(b.code))
            byCode.insert(b.code, b);
    QList<BankFiles::TransferRow> rows;
    rows.reserve(records.size());
    for (const PayRecord &r : records) {
        const auto it = byCode.constFind(r.perBankNo);
        if (it == byCode.constEnd())
            rows.append({r, BankFiles::kUnknownBank, BankFiles::kUnknownBank});
        else
            rows.append({r, it->name, it->branch});
    }
    return rows;
}

QString BankFileService::writePayTableFile(const QList<PayRecord> &records, const BankFiles::Bank &bank) const
{
    const QString path = pathOf(reportFileName());
    writeWhole(path, BankFiles::payTableCsv(records, bank));
    return path;
}

QString BankFileService::writeToBankFile(const QList<PayRecord> &records) const
{
    const QString path = pathOf(reportFileName());
    writeWhole(path, BankFiles::toBankCsv(records));
    return path;
}

QString BankFileService::writePayBankFile(const QList<BankFiles::TransferRow> &rows) const
{
    const QString path = pathOf(payBankFileName());
    writeWhole(path, BankFiles::payBankText(rows));
    return path;
}

void BankFileService::writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && FileModes::restrict(file) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw InputError(QStringLiteral("ไม่สามารถเขียนแฟ้ม %1 ได้ แฟ้มเดิมยังคงอยู่ไม่เปลี่ยนแปลง : %2")
                             .arg(QDir::toNativeSeparators(path), reason));
    }
}

QString BankFileService::exportedMessage(const QString &path)
{
    return QStringLiteral("Export ข้อมูล TO : %1 เรียบร้อยแล้ว...").arg(QDir::toNativeSeparators(path));
}

QString BankFileService::pathOf(const QString &fileName) const
{
    return QFileInfo(QDir(m_dataFolder).filePath(fileName)).absoluteFilePath();
}
