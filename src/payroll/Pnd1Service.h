#pragma once

#include "data/Database.h"
#include "payroll/IncomeTaxPayee.h"

#include <QDate>
#include <QList>
#include <QString>

// The income-tax filings of the employer: the monthly return PND1 of a pay
// period (its list and the import file of the Revenue Department's
// preparation program), and for a tax year the return PND1 Kor and each
// employee's 50 Tawi certificate. Amounts paid are what the withholding
// counts as income (WithholdingService::income); the tax is sum_tax.
class Pnd1Service
{
public:
    struct Payer
    {
        QString name;
        QString taxId;
        QString address;
    };
    struct Line
    {
        int seq = 0;
        IncomeTaxPayee payee;
        QDate paid;              // the period's last day (the latest, for a year)
        double amount = 0;       // income paid
        double tax = 0;          // tax withheld
        double socialSecurity = 0;
        double providentFund = 0; // deducted (min_provident); for a year without any, as declared (ล.ย.01)
        int book = 0;             // the 50 Tawi's book and number (เล่มที่ / เลขที่), 0 until given
        int number = 0;
        // The kind of income of the return's line: "1" salary and wages of
        // section 40(1), "3" a payment made once on leaving employment (a
        // leaver's final pay: its taxable part), each on a line of its own.
        QString incomeCode = QStringLiteral("1");
        // On a 50 Tawi certificate, the final pay beside the salary of the
        // same employee's line.
        double leavingAmount = 0;
        double leavingTax = 0;
    };
    static constexpr const char *kSalaryCode = "1";
    static constexpr const char *kLeavingCode = "3";
    struct Period
    {
        int workId = 0;
        QDate first;
        QDate last;
    };

    explicit Pnd1Service(const Database &db) : m_db(db) {}

    Payer payer() const;
    QList<Period> periods() const;
    QList<int> taxYears() const;

    // One line per employee of the period, in per_no order. An empty period
    // is refused (InputError).
    QList<Line> periodLines(int workId) const;
    // One line per employee paid in the tax year (by the periods' last day).
    QList<Line> yearLines(int year) const;
    // The lines of the year's 50 Tawi certificates: yearLines() with each
    // employee's book and number, given in one transaction the first time
    // (numbered per year in per_no order, a book to each hundred) and kept.
    QList<Line> certificateLines(int year) const;
    static constexpr int kCertificatesPerBook = 100;

    // Writes the import file of the period whole (or leaves nothing); refused
    // when an employee has no valid tax id or a name holds the separator.
    void writeImportFile(int workId, const QString &file) const;

private:
    QList<Line> linesOf(const QString &where, const QVariant &first, const QVariant &last) const;

    const Database &m_db;
};
