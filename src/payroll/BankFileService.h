#pragma once

#include "data/Database.h"
#include "payroll/BankFiles.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The operations of the bank-file screens (the export page of the pay table,
// TToBank, Tgen_bank) and of `quorvistaff-admin bank-file`: the records they
// list, the banks, and the files, written whole into the data folder, each
// noted as made for its periods (PeriodOutputs).
//
// A file is written under a temporary name beside it and renamed over the
// old one only when every byte is on disk (QSaveFile): a full disk or a
// vanished folder leaves the previous file as it was. A failure throws
// InputError with the Thai message to show, naming the file.
class BankFileService
{
public:
    BankFileService(const Database &db, QString dataFolder) : m_db(db), m_dataFolder(std::move(dataFolder)) {}

    // Every bank in bank_code order.
    QList<BankFiles::Bank> banks() const;
    // The bank of a code; none when the code is not in the table.
    std::optional<BankFiles::Bank> bank(const QString &code) const;

    // The records of a period in per_no order, of every bank or of one.
    QList<PayRecord> periodRecords(int workId, const std::optional<QString> &bankCode = std::nullopt) const;
    // The records with their banks' names and branches.
    QList<BankFiles::TransferRow> transferRows(const QList<PayRecord> &records) const;

    // Writes Report_Bank.csv of the pay table (all banks when `bank` has
    // no code), Report_Bank.csv of TToBank, or Pay_Bank.txt; returns the
    // full path written.
    QString writePayTableFile(const QList<PayRecord> &records, const BankFiles::Bank &bank) const;
    QString writeToBankFile(const QList<PayRecord> &records) const;
    QString writePayBankFile(const QList<BankFiles::TransferRow> &rows) const;

    // The pay table's file written to any path, as `quorvistaff-admin
    // bank-file` writes it.
    static void writeWhole(const QString &path, const QByteArray &bytes);
    // The pay table's file of `records` written to `path`, noted as made
    // like the files written into the data folder.
    void writePayTableFileTo(const QString &path, const QList<PayRecord> &records, const BankFiles::Bank &bank) const;

    static QString reportFileName() { return QStringLiteral("Report_Bank.csv"); }
    static QString payBankFileName() { return QStringLiteral("Pay_Bank.txt"); }
    // "Export ข้อมูล TO : PATH เรียบร้อยแล้ว...".
    static QString exportedMessage(const QString &path);

private:
    QString pathOf(const QString &fileName) const;
    // Writes the file and notes, in the same transaction, that the bank file
    // of the records' periods was made (PeriodOutputs): a file not written
    // is not noted.
    void writeNoted(const QString &path, const QByteArray &bytes, const QList<int> &workIds) const;

    const Database &m_db;
    QString m_dataFolder;
};
