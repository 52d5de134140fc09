#include "payroll/screens/BankExportPage.h"

#include "common/Prompt.h"
#include "data/DbError.h"
#include "payroll/screens/RecordGrid.h"
#include "payroll/screens/TRef_Pay_Easy.h"
#include "payroll/TransferableCheck.h"
#include "ui/ScreenButtons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QList<RecordGrid::Column> &recordColumns()
{
    static const QList<RecordGrid::Column> c = {{"รหัสธนาคาร", "per_bank_no"},
                                                {"เลขที่บัญชี", "per_bank_account"},
                                                {"ชื่อบัญชี", "per_name"},
                                                {"จำนวนเงิน", "grandtotal", true}};
    return c;
}

const QList<RecordGrid::Column> &bankColumns()
{
    static const QList<RecordGrid::Column> c = {
        {"รหัส", "bank_code"}, {"ชื่อธนาคาร", "bank_name"}, {"สาขา", "bank_branch"}};
    return c;
}

const QString kAllCaption = QStringLiteral("Export จากธนาคารทั้งหมด");
const QString kOneCaption = QStringLiteral("Export จากธนาคารที่กำหนด");

}

BankExportPage::BankExportPage(const Database &db, const QString &dataFolder, QWidget *parent)
    : QWidget(parent), m_service(db, dataFolder)
{
    setObjectName(QStringLiteral("bank_export_page"));
    auto *title = new QLabel(QStringLiteral("ข้อมูลที่พร้อม  EXPORT  ส่งธนาคาร"), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);

    m_grid = RecordGrid::make(recordColumns(), "export_records", this);

    auto *choice = new QGroupBox(QStringLiteral(" เลือกธนาคาร  "), this);
    auto *choiceRow = new QHBoxLayout(choice);
    m_all = new QRadioButton(QStringLiteral("ทั้งหมด"), choice);
    m_all->setObjectName(QStringLiteral("all_banks"));
    m_one = new QRadioButton(QStringLiteral("เฉพาะธนาคาร"), choice);
    m_one->setObjectName(QStringLiteral("one_bank"));
    m_all->setChecked(true);
    choiceRow->addWidget(m_all);
    choiceRow->addWidget(m_one);
    connect(m_all, &QRadioButton::toggled, this, &BankExportPage::choiceChanged);

    auto *bankCaption = new QLabel(QStringLiteral("รายชื่อธนาคาร"), this);
    m_banks = RecordGrid::make(bankColumns(), "bank_list", this);
    m_show = ScreenButtons::button(QStringLiteral("แสดงข้อมูล"), "show_export", this);
    m_export = ScreenButtons::button(kAllCaption, "export", this);
    m_back = ScreenButtons::button(QStringLiteral("กลับ"), "back", this);
    connect(m_show, &QPushButton::clicked, this, &BankExportPage::showClicked);
    connect(m_export, &QPushButton::clicked, this, &BankExportPage::exportClicked);
    connect(m_back, &QPushButton::clicked, this, [this] {
        open(m_workId);
        emit backRequested();
    });

    auto *side = new QVBoxLayout;
    side->addWidget(choice);
    side->addWidget(bankCaption);
    side->addWidget(m_banks, 1);
    side->addWidget(m_show);
    side->addWidget(m_export);
    side->addWidget(m_back);
    auto *body = new QHBoxLayout;
    body->addWidget(m_grid, 3);
    body->addLayout(side, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(body, 1);
    choiceChanged();
}

BankExportPage::~BankExportPage() = default;

BankExportPage *BankExportPage::attachTo(TRef_Pay_Easy *payTable)
{
    if (!payTable->hasDatabase())
        return nullptr;
    auto *page = new BankExportPage(payTable->db(), payTable->dataFolder(), payTable->pages());
    const int recordPage = payTable->pages()->currentIndex();
    payTable->pages()->addWidget(page);
    QObject::connect(payTable, &TRef_Pay_Easy::bankExportRequested, page, [payTable, page](int workId) {
        page->open(workId);
        payTable->pages()->setCurrentWidget(page);
    });
    QObject::connect(page, &BankExportPage::backRequested, payTable,
                     [payTable, recordPage] { payTable->pages()->setCurrentIndex(recordPage); });
    return page;
}

void BankExportPage::open(int workId)
{
    m_workId = workId;
    m_all->setChecked(true);
    try {
        showRecords(m_service.periodRecords(workId), {});
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void BankExportPage::choiceChanged()
{
    const bool one = m_one->isChecked();
    m_banks->setEnabled(one);
    m_export->setText(one ? kOneCaption : kAllCaption);
    if (!one)
        return;
    try {
        m_bankRows = m_service.banks();
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        m_bankRows.clear();
    }
    QList<QVariantMap> rows;
    for (const BankFiles::Bank &b : m_bankRows)
        rows.append({{"bank_code", b.code}, {"bank_name", b.name}, {"bank_branch", b.branch}});
    RecordGrid::fill(m_banks, rows);
    if (!rows.isEmpty())
        m_banks->selectRow(0);
}

std::optional<BankFiles::Bank> BankExportPage::selectedBank() const
{
    const int row = m_banks->currentIndex().row();
    if (row < 0 || row >= m_bankRows.size())
        return std::nullopt;
    return m_bankRows[row];
}

void BankExportPage::showClicked()
{
    try {
        if (m_all->isChecked()) {
            showRecords(m_service.periodRecords(m_workId), {});
            return;
        }
        const std::optional<BankFiles::Bank> bank = selectedBank();
        if (!bank)
            return;
        showRecords(m_service.periodRecords(m_workId, bank->code), *bank);
        m_export->setText(QStringLiteral("Export จากธนาคาร ") + bank->code + ' ' + bank->name +
                          QStringLiteral("   สาขา") + bank->branch);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void BankExportPage::showRecords(QList<PayRecord> records, const BankFiles::Bank &bank)
{
    m_shown = std::move(records);
    m_shownBank = bank;
    QList<QVariantMap> rows;
    for (const PayRecord &r : m_shown)
        rows.append({{"per_bank_no", r.perBankNo},
                     {"per_bank_account", r.perBankAccount},
                     {"per_name", r.perName},
                     {"grandtotal", r.grandTotal}});
    RecordGrid::fill(m_grid, rows);
}

void BankExportPage::exportClicked()
{
    if (m_shown.isEmpty() || !TransferableCheck::tellBeforeWriting(m_shown))
        return;
    try {
        Prompt::current().information(
            BankFileService::exportedMessage(m_service.writePayTableFile(m_shown, m_shownBank)));
    } catch (const InputError &e) {
        Prompt::current().error(e.message());
    }
}
