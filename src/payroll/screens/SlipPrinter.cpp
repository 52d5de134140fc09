#include "payroll/screens/SlipPrinter.h"

#include "common/Prompt.h"
#include "ui/ReportPreview.h"
#include "data/DbError.h"
#include "payroll/screens/TRef_Pay_Easy.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QStyle>
#include <QToolBar>

namespace {

const QString kNoRecord = QStringLiteral("ไม่มีรายการ...");

}

SlipPrinter::SlipPrinter(Shared &shared, TRef_Pay_Easy *payTable)
    : QObject(payTable), m_shared(shared), m_payTable(payTable)
{
    setObjectName(QStringLiteral("slipPrinter"));
    m_preview = [](ReportPreview &p) { p.exec(); };
    connect(payTable, &TRef_Pay_Easy::personalSlipRequested, this, &SlipPrinter::printRecord);
    connect(payTable, &TRef_Pay_Easy::periodSlipsRequested, this, &SlipPrinter::printPeriod);
}

QString SlipPrinter::exportCaption()
{
    return QStringLiteral("บันทึกสลิปแยกรายคนเป็น PDF");
}

bool SlipPrinter::readSettings()
{
    if (!m_payTable->hasDatabase())
        return false;
    try {
        const SlipService::Settings s = SlipService(m_payTable->db()).settings();
        m_shared.gMinusTax = s.minusTax;
        m_shared.gSlipType = s.slipType;
        return true;
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return false;
    }
}

SlipPrint SlipPrinter::print() const
{
    SlipPrint p;
    p.layout = SlipReport::layoutFor(m_shared.gSlipType);
    p.top = m_shared.gPrintTop;
    p.left = m_shared.gPrintLeft;
    p.copies = m_shared.gPrintCopies;
    p.payDate = QDate::currentDate();
    return p;
}

// The large slip heads with the company data the program read at start-up;
// the compact one names the company as the pay table read it.
SlipCompany SlipPrinter::company() const
{
    SlipCompany c{m_shared.gOfficeName, m_shared.gOfficeAddress1, m_shared.gOfficeAddress2,
                  m_shared.gOfficeAddress4, m_shared.gOfficeZip, m_shared.gOfficeTel,
                  m_shared.gOfficeFax, m_shared.gOfficeEmail};
    if (SlipReport::layoutFor(m_shared.gSlipType) == SlipLayout::Compact)
        c.name = m_payTable->companyName();
    return c;
}

void SlipPrinter::printRecord(int processId)
{
    if (!readSettings())
        return;
    QList<SlipLine> lines;
    try {
        lines = SlipService(m_payTable->db()).record(processId);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return;
    }
    if (lines.isEmpty()) {
        Prompt::current().information(kNoRecord);
        return;
    }
    preview(lines, false);
}

void SlipPrinter::printPeriod(int workId)
{
    if (!readSettings())
        return;
    QList<SlipLine> lines;
    try {
        lines = SlipService(m_payTable->db()).period(workId);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return;
    }
    preview(lines, true);
}

void SlipPrinter::preview(const QList<SlipLine> &lines, bool withExport)
{
    ReportPreview preview(SlipReport::layout(company(), lines, print()), m_payTable);
    if (withExport && !lines.isEmpty()) {
        auto *action = new QAction(preview.dialog()->style()->standardIcon(QStyle::SP_DirOpenIcon), exportCaption(),
                                   preview.dialog());
        action->setObjectName(QStringLiteral("exportEachAction"));
        connect(action, &QAction::triggered, this, [this, lines] { exportEach(lines); });
        if (QToolBar *toolBar = preview.dialog()->findChild<QToolBar *>())
            toolBar->addAction(action);
        else
            preview.dialog()->addAction(action);
    }
    // Printed (the preview is accepted only by its print button) or saved as
    // a PDF: the slips count as made.
    bool saved = false;
    connect(&preview, &ReportPreview::pdfSaved, this, [&saved] { saved = true; });
    m_preview(preview);
    if (saved || preview.dialog()->result() == QDialog::Accepted)
        noteMade(lines);
}

void SlipPrinter::noteMade(const QList<SlipLine> &lines)
{
    try {
        SlipService(m_payTable->db()).noteMade(lines);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

QString SlipPrinter::chooseFolder()
{
    if (m_chooseFolder)
        return m_chooseFolder();
    return QFileDialog::getExistingDirectory(m_payTable, exportCaption(), QDir::homePath());
}

void SlipPrinter::exportEach(const QList<SlipLine> &lines)
{
    const QString folder = chooseFolder();
    if (folder.isEmpty())
        return;
    QProgressDialog progress(QStringLiteral("กำลังบันทึกสลิป ..."), QStringLiteral("ยกเลิก"), 0, int(lines.size()),
                             m_payTable);
    progress.setWindowTitle(exportCaption());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    SlipService::ExportResult result;
    try {
        result = SlipService(m_payTable->db()).exportAndNote(company(), lines, print(), folder,
                                                              [&progress](int written, int) {
                                                                  progress.setValue(written);
                                                                  return !progress.wasCanceled();
                                                              });
    } catch (const DbError &e) {
        progress.reset();
        Prompt::current().error(e.message());
        return;
    }
    progress.reset();
    const QString count = QString::number(result.written);
    if (!result.error.isEmpty())
        Prompt::current().error(result.error + QStringLiteral("\nบันทึกแล้ว ") + count + QStringLiteral(" ไฟล์"));
    else if (result.stopped)
        Prompt::current().information(QStringLiteral("หยุดการบันทึกสลิป บันทึกแล้ว ") + count + QStringLiteral(" ไฟล์ จาก ") +
                                      QString::number(lines.size()) + QStringLiteral(" ไฟล์"));
    else
        Prompt::current().information(QStringLiteral("บันทึกสลิปเป็นไฟล์ PDF แล้ว ") + count + QStringLiteral(" ไฟล์ ที่ ") +
                                      QDir::toNativeSeparators(folder));
}
