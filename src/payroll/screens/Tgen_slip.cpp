#include "payroll/screens/Tgen_slip.h"

#include "common/MoneyFormat.h"
#include "common/Prompt.h"
#include "ui/ReportPreview.h"
#include "data/DbError.h"
#include "payroll/PaymentVoucherReport.h"
#include "payroll/screens/PeriodSelector.h"
#include "payroll/SlipTransferListReport.h"
#include "payroll/TransferListService.h"
#include "settings/CompanyLogo.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

const QString kNoRecord = QStringLiteral("ไม่มีรายการ...");

// The columns of the list and their widths.
const QList<GridColumn<TransferLine>> &lineColumns()
{
    static const QList<GridColumn<TransferLine>> columns = {
        {QStringLiteral("เลขที่พนักงาน"), [](const TransferLine &l) { return l.perNo; }},
        {QStringLiteral("ชื่อพนักงาน"), [](const TransferLine &l) { return l.perName; }},
        {QStringLiteral("ชื่อธนาคาร"), [](const TransferLine &l) { return l.bankName; }},
        {QStringLiteral("สาขา"), [](const TransferLine &l) { return l.bankBranch; }},
        {QStringLiteral("เลขที่บัญชี"), [](const TransferLine &l) { return TransferListService::maskedAccount(l.account); }},
        {QStringLiteral("จำนวนเงิน"), [](const TransferLine &l) { return MoneyFormat::money(l.amount); },
         Qt::AlignRight | Qt::AlignVCenter}};
    return columns;
}
const int kWidths[] = {100, 230, 200, 160, 130, 120};

}

Tgen_slip::Tgen_slip(Shared &shared, QWidget *parent)
    : ChildScreen(shared.gDataPath, QStringLiteral("d_gen_slip"), parent), m_shared(shared)
{
    setWindowTitle(QStringLiteral(" สร้างรายงานเงินเดือน - พิมพ์ Slip เงินเดือน"));
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };

    m_selector = new PeriodSelector(this);
    if (hasDatabase())
        m_selector->setDatabase(&db());
    m_report = ScreenButtons::button(QStringLiteral("พิมพ์รายงาน"), "print_report", this);
    m_voucher = ScreenButtons::button(QStringLiteral("พิมพ์ SLIP "), "print_voucher", this);
    m_selector->addButton(m_report, PeriodSelector::Enabled::WhileOpen);
    m_selector->addButton(m_voucher, PeriodSelector::Enabled::WhileOpen);

    m_shown = new RowTableModel<TransferLine>(lineColumns(), this);
    m_list = GridView::readOnly(QStringLiteral("period_list"), m_shown, this);
    for (int c = 0; c < int(std::size(kWidths)); ++c)
        m_list->setColumnWidth(c, kWidths[c]);
    m_list->horizontalHeader()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_selector);
    layout->addWidget(m_list, 1);

    connect(m_selector, &PeriodSelector::opened, this, &Tgen_slip::showLines);
    connect(m_selector, &PeriodSelector::closed, this, &Tgen_slip::clearLines);
    connect(m_report, &QPushButton::clicked, this, &Tgen_slip::reportClicked);
    connect(m_voucher, &QPushButton::clicked, this, &Tgen_slip::voucherClicked);
    connect(m_list, &QTableView::doubleClicked, this, &Tgen_slip::voucherClicked);
    resize(1060, 560);
}

QStringList Tgen_slip::columnCaptions()
{
    QStringList out;
    for (const GridColumn<TransferLine> &c : lineColumns())
        out << c.caption;
    return out;
}

// The company data are read when the screen opens, as the voucher prints
// them.
void Tgen_slip::firstActivation()
{
    if (!hasDatabase())
        return;
    try {
        m_company = TransferListService(db()).company();
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void Tgen_slip::showLines()
{
    try {
        m_lines = TransferListService(db()).lines(m_selector->records());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        m_selector->close();
        return;
    }
    m_shown->setRows(m_lines);
    if (!m_lines.isEmpty())
        m_list->selectRow(0);
}

void Tgen_slip::clearLines()
{
    m_lines.clear();
    m_shown->setRows({});
}

void Tgen_slip::reportClicked()
{
    m_preview(SlipTransferListReport::layout(m_lines, m_selector->lastDay()));
}

// A missing or unreadable logo does not stop the voucher: it prints without
// one, and the user is told why.
QImage Tgen_slip::readLogo()
{
    CompanyLogo logo(m_shared.gDataPath);
    const QImage image = logo.load();
    if (image.isNull())
        Prompt::current().warning(QStringLiteral("ไม่พบโลโก้ของบริษัท ใบสำคัญจ่ายจะพิมพ์โดยไม่มีโลโก้ : ") +
                                  (logo.error().isEmpty() ? logo.fileName() : logo.error()));
    return image;
}

void Tgen_slip::voucherClicked()
{
    const int row = m_list->currentIndex().row();
    if (row < 0 || row >= m_lines.size()) {
        Prompt::current().information(kNoRecord);
        return;
    }
    const TransferLine &line = m_lines[row];
    // The words of a negative net would read "ศูนย์บาทถ้วน" beside the figure.
    if (MoneyFormat::roundedToSatang(line.amount) < 0) {
        Prompt::current().warning(QStringLiteral("ยอดเงินสุทธิติดลบ ไม่สามารถพิมพ์ใบสำคัญจ่ายได้ : ") + line.perNo);
        return;
    }
    try {
        PaymentVoucherReport::amountInWords(line.amount);
    } catch (const std::exception &e) {
        Prompt::current().error(QString::fromUtf8(e.what()));
        return;
    }
    m_preview(PaymentVoucherReport::layout(line, m_company, readLogo()));
}
