#pragma once

#include "data/Database.h"
#include "payroll/SlipReport.h"

#include <QList>
#include <QString>
#include <functional>

// What the pay slips are printed from: the records of a period with each
// employee's department, the company heading, the slip settings read again,
// and the export of a period's slips as one PDF file per employee.
class SlipService
{
public:
    explicit SlipService(const Database &db) : m_db(db) {}

    // The slips of period `workId` in per_no order; none for a period
    // without records.
    QList<SlipLine> period(int workId) const;
    // The slip of the record `processId` alone; none when it is gone.
    QList<SlipLine> record(int processId) const;
    // The office row (kastosys), for callers without the start-up copies.
    SlipCompany company() const;
    // slip_type, minus_tax and the margins and copies of the settings row.
    struct Settings
    {
        QString slipType;
        double minusTax = 0;
        double top = 0, left = 0;
        int copies = 0;
    };
    Settings settings() const;

    // Called after each file with the number written so far and the number
    // of slips; returning false stops the export after that file.
    using Progress = std::function<bool(int written, int total)>;
    struct ExportResult
    {
        int written = 0;
        QString error;  // empty when every file was written
        bool stopped = false;
    };
    // Writes each slip of `lines` as its own PDF file in `folder`:
    // fileName() names it. A file is written whole under its name or not at
    // all; the export ends at the first file that cannot be written.
    static ExportResult exportEach(const SlipCompany &company, const QList<SlipLine> &lines,
                                   const SlipPrint &print, const QString &folder, const Progress &progress = {});
    // exportEach, then notes that the slips of the periods of the files
    // written were made (PeriodOutputs).
    ExportResult exportAndNote(const SlipCompany &company, const QList<SlipLine> &lines, const SlipPrint &print,
                               const QString &folder, const Progress &progress = {}) const;
    // Notes that the slips of `lines` were printed or saved, in a transaction
    // of its own.
    void noteMade(const QList<SlipLine> &lines) const;

    // "slip-<work_id>-<per_no>.pdf". Characters of the employee number that
    // a file name may not hold (or that would lead out of the folder) become
    // "_"; a name already taken in this export gets "-<process_id>".
    static QString fileName(const PayRecord &record);

    // The folder cannot be made or written: the message to show.
    static QString folderError(const QString &folder);
    static QString fileError(const QString &file, const QString &reason);

private:
    QList<SlipLine> withDepartments(QList<PayRecord> records) const;
    void withPlanLines(QList<SlipLine> &lines) const;

    const Database &m_db;
};
