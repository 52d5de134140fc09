#pragma once

#include "payroll/SlipReport.h"
#include "payroll/SlipService.h"
#include "common/Shared.h"

#include <QObject>
#include <functional>

class ReportPreview;
class TRef_Pay_Easy;

// The pay slips of the pay table: "สลิปเฉพาะบุคคล" previews the slip of the
// record on screen, "สลิปทั้งหมด" the slips of the shown period, whose
// preview can also save each slip as its own PDF file. Before each preview
// the slip layout (slip_type) and the tax switch (minus_tax) are read again;
// the margins, the copies and the company heading are those the program and
// the pay table read when they opened. The pay table's record and period
// stay as they were: the slips are read for the preview alone.
class SlipPrinter : public QObject
{
    Q_OBJECT
public:
    SlipPrinter(Shared &shared, TRef_Pay_Easy *payTable);

    // Tests look at the preview instead of showing it, and choose the
    // export folder without a dialog.
    void setPreview(std::function<void(ReportPreview &)> preview) { m_preview = std::move(preview); }
    void setFolderChooser(std::function<QString()> chooser) { m_chooseFolder = std::move(chooser); }

    void printRecord(int processId);
    void printPeriod(int workId);

    // The export of the lines last previewed; shows the count written or
    // what went wrong.
    void exportEach(const QList<SlipLine> &lines);

    static QString exportCaption();

private:
    bool readSettings();
    SlipPrint print() const;
    SlipCompany company() const;
    void preview(const QList<SlipLine> &lines, bool withExport);
    QString chooseFolder();
    void noteMade(const QList<SlipLine> &lines);

    Shared &m_shared;
    TRef_Pay_Easy *m_payTable;
    std::function<void(ReportPreview &)> m_preview;
    std::function<QString()> m_chooseFolder;
};
