#include "payroll/BankFileService.h"

#include "common/WholeFile.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "payroll/PayPeriodService.h"
#include "payroll/PeriodOutputs.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

QList<int> workIdsOf(const QList<PayRecord> &records)
{
    QList<int> workIds;
    for (const PayRecord &r : records)
        workIds << r.workId;
    return workIds;
}

}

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
    writeNoted(path, BankFiles::payTableCsv(records, bank), workIdsOf(records));
    return path;
}

QString BankFileService::writeToBankFile(const QList<PayRecord> &records) const
{
    const QString path = pathOf(reportFileName());
    writeNoted(path, BankFiles::toBankCsv(records), workIdsOf(records));
    return path;
}

QString BankFileService::writePayBankFile(const QList<BankFiles::TransferRow> &rows) const
{
    const QString path = pathOf(payBankFileName());
    QList<int> workIds;
    for (const BankFiles::TransferRow &row : rows)
        workIds << row.record.workId;
    writeNoted(path, BankFiles::payBankText(rows), workIds);
    return path;
}

void BankFileService::writeWhole(const QString &path, const QByteArray &bytes)
{
    const WholeFile::Outcome outcome = WholeFile::write(path, bytes);
    if (outcome.kind == WholeFile::Outcome::Kind::Refused)
        throw InputError(outcome.message);
    if (!outcome.written())
        throw InputError(QStringLiteral("ไม่สามารถเขียนแฟ้ม %1 ได้ แฟ้มเดิมยังคงอยู่ไม่เปลี่ยนแปลง : %2")
                             .arg(QDir::toNativeSeparators(path), outcome.message));
}

void BankFileService::writePayTableFileTo(const QString &path, const QList<PayRecord> &records,
                                          const BankFiles::Bank &bank) const
{
    writeNoted(path, BankFiles::payTableCsv(records, bank), workIdsOf(records));
}

void BankFileService::writeNoted(const QString &path, const QByteArray &bytes, const QList<int> &workIds) const
{
    Transaction tx(m_db);
    PeriodOutputs::record(m_db, workIds, PeriodOutputs::Kind::BankFile);
    writeWhole(path, bytes);
    tx.commit();
}

QString BankFileService::exportedMessage(const QString &path)
{
    return QStringLiteral("Export ข้อมูล TO : %1 เรียบร้อยแล้ว...").arg(QDir::toNativeSeparators(path));
}

QString BankFileService::pathOf(const QString &fileName) const
{
    return QFileInfo(QDir(m_dataFolder).filePath(fileName)).absoluteFilePath();
}
