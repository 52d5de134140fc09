/*
 * Lists the bank transfers of one pay period and offers them as a printed report or as an export
 * file. The period selector drives the screen: when it opens a period, the rows are read once
 * through the service and kept, and the grid, the report and the file are all made from that kept
 * list, so they agree with each other. Closing the period drops the list. The service and the
 * selector receive their database in the same step, so without one neither is set up.
 */
#include "payroll/screens/Tgen_bank.h"

#include "common/Prompt.h"
#include "ui/ReportPreview.h"
#include "data/DbError.h"
#include "payroll/screens/PeriodSelector.h"
#include "payroll/screens/RecordGrid.h"
#include "payroll/TransferListReport.h"
#include "payroll/TransferableCheck.h"
#include "ui/ScreenButtons.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Tgen_bank::Tgen_bank(Shared &shared, QWidget *parent)
    : ChildScreen(shared.gDataPath, QStringLiteral("d_gen_bank"), parent)
{
    setWindowTitle(QStringLiteral(" สร้างรายงานเงินเดือน / ค่าจ้าง  ส่งธนาคาร"));
    // The default shows the pages in a modal dialog; setPreview can put another function in its
    // place, and printClicked calls whichever is held.
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };

    m_selector = new PeriodSelector(this);
    if (hasDatabase()) {
        m_service = std::make_unique<BankFileService>(db(), dataFolder());
        m_selector->setDatabase(&db());
    }
    auto *print = ScreenButtons::button(QStringLiteral("พิมพ์รายงาน"), "print", this);
    m_writeFile = ScreenButtons::button(QStringLiteral("สร้างแฟ้มส่งธนาคาร"), "write_file", this);
    auto *quit = ScreenButtons::button(QStringLiteral("เลิก"), "quit", this);
    m_selector->addButton(print, PeriodSelector::Enabled::WhileOpen);
    m_selector->addButton(m_writeFile, PeriodSelector::Enabled::WhileOpen);
    m_selector->addButton(quit, PeriodSelector::Enabled::Always);
    connect(print, &QPushButton::clicked, this, &Tgen_bank::printClicked);
    connect(m_writeFile, &QPushButton::clicked, this, &Tgen_bank::writeFileClicked);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_selector, &PeriodSelector::opened, this, &Tgen_bank::periodOpened);
    connect(m_selector, &PeriodSelector::closed, this, &Tgen_bank::periodClosed);

    m_grid = RecordGrid::make(TransferListReport::gridColumns(), "records", this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_selector);
    layout->addWidget(m_grid, 1);
    move(2, 2);
    resize(sizeHint());
}

Tgen_bank::~Tgen_bank() = default;

QSize Tgen_bank::sizeHint() const
{
    return QSize(1100, 520).expandedTo(ChildScreen::sizeHint());
}

void Tgen_bank::periodOpened()
{
    try {
        m_transfers = m_service->transferRows(m_selector->records());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        // A failed read must not leave the selector open on a period whose rows were not loaded.
        m_selector->close();
        return;
    }
    RecordGrid::fill(m_grid, TransferListReport::rows(m_transfers));
    // An empty period has no file to offer.
    m_writeFile->setEnabled(!m_transfers.isEmpty());
}

void Tgen_bank::periodClosed()
{
    m_transfers.clear();
    RecordGrid::fill(m_grid, {});
}

void Tgen_bank::printClicked()
{
    m_preview(TransferListReport::layout(m_transfers));
}

void Tgen_bank::writeFileClicked()
{
    // The check takes plain pay records, so they are taken out of the transfer rows; the export
    // itself still gets the whole rows.
    QList<PayRecord> records;
    for (const BankFiles::TransferRow &row : std::as_const(m_transfers))
        records.append(row.record);
    // A false answer from the check ends the export before anything is announced or written.
    if (m_transfers.isEmpty() || !TransferableCheck::tellBeforeWriting(records))
        return;
    Prompt::current().information(QStringLiteral("กำลังเขียนข้อมูลลงแฟ้ม Pay_Bank.txt\nสามารถนำเข้าโทรศัพท์มือถือ / PDA ได้"));
    try {
        Prompt::current().information(BankFileService::exportedMessage(m_service->writePayBankFile(m_transfers)));
    } catch (const InputError &e) {
        Prompt::current().error(e.message());
    }
}
