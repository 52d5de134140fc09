#include "payroll/screens/TToBank.h"

#include "common/Prompt.h"
#include "data/DbError.h"
#include "payroll/PayTableService.h"
#include "payroll/PayrollListReport.h"
#include "payroll/screens/RecordGrid.h"
#include "payroll/TransferableCheck.h"
#include "ui/ScreenButtons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QList<RecordGrid::Column> &columns()
{
    static const QList<RecordGrid::Column> c = {{"รหัสพนักงาน", "per_no"},
                                                {"ชื่อพนักงาน", "per_name"},
                                                {"รหัสธนาคาร", "per_bank_no"},
                                                {"เลขที่บัญชี", "account"},
                                                {"จำนวนเงิน", "grandtotal", true}};
    return c;
}

QDateEdit *dateBox(const char *name, QWidget *parent)
{
    auto *box = new QDateEdit(QDate::currentDate(), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The days of the period found; they are shown, not chosen.
    box->setReadOnly(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

}

TToBank::TToBank(Shared &shared, QWidget *parent) : ChildScreen(shared.gDataPath, QStringLiteral("d_to_bank"), parent)
{
    setWindowTitle(QStringLiteral("ToBank"));
    if (hasDatabase())
        m_service = std::make_unique<BankFileService>(db(), dataFolder());

    m_periodChoice = new QComboBox(this);
    m_periodChoice->setObjectName(QStringLiteral("period"));
    m_periodChoice->setMinimumWidth(80);
    auto *search = ScreenButtons::button(QStringLiteral("ค้นหางวดจ่ายเงิน"), "search", this);
    m_firstDay = dateBox("first_day", this);
    m_lastDay = dateBox("last_day", this);
    m_export = ScreenButtons::button(QStringLiteral("Export ข้อมูล"), "export", this);
    m_export->setEnabled(false);
    auto *quit = ScreenButtons::button(QStringLiteral("เลิก"), "quit", this);
    connect(search, &QPushButton::clicked, this, &TToBank::searchClicked);
    connect(m_export, &QPushButton::clicked, this, &TToBank::exportClicked);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("เลขที่งวด"), this));
    row->addWidget(m_periodChoice);
    row->addWidget(search);
    row->addWidget(m_firstDay);
    row->addWidget(new QLabel(QStringLiteral("ถึง"), this));
    row->addWidget(m_lastDay);
    row->addStretch(1);
    row->addWidget(m_export);
    row->addWidget(quit);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_grid = RecordGrid::make(columns(), "records", this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_caption);
    layout->addWidget(m_grid, 1);
    move(2, 2);
    resize(sizeHint());
}

TToBank::~TToBank() = default;

QSize TToBank::sizeHint() const
{
    return QSize(820, 500).expandedTo(ChildScreen::sizeHint());
}

void TToBank::firstActivation()
{
    if (!m_service)
        return;
    m_periodChoice->clear();
    try {
        for (int n : PayTableService(db()).periodNumbers())
            m_periodChoice->addItem(QString::number(n), n);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

void TToBank::searchClicked()
{
    if (!m_service)
        return;
    const int workId = m_periodChoice->currentIndex() >= 0 ? m_periodChoice->currentData().toInt() : 0;
    QList<PayRecord> records;
    try {
        records = PayTableService(db()).period(workId);
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
        return;
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return;
    }
    if (records.isEmpty()) {
        showRecords({});
        Prompt::current().information(QStringLiteral("ไม่พบข้อมูลนี้ ..."));
        return;
    }
    m_caption->setText(PayrollListReport::periodCaption(records.first()));
    m_firstDay->setDate(records.first().salaryDateBeg);
    m_lastDay->setDate(records.first().salaryDateEnd);
    showRecords(std::move(records));
}

void TToBank::showRecords(QList<PayRecord> records)
{
    m_records = std::move(records);
    QList<QVariantMap> rows;
    for (const PayRecord &r : m_records)
        rows.append({{"per_no", r.perNo},
                     {"per_name", r.perName},
                     {"per_bank_no", r.perBankNo},
                     {"account", BankFiles::groupedAccount(r.perBankAccount, QStringLiteral(" - "))},
                     {"grandtotal", r.grandTotal}});
    RecordGrid::fill(m_grid, rows);
    m_export->setEnabled(!m_records.isEmpty());
}

void TToBank::exportClicked()
{
    if (m_records.isEmpty() || !TransferableCheck::tellBeforeWriting(m_records))
        return;
    try {
        Prompt::current().information(BankFileService::exportedMessage(m_service->writeToBankFile(m_records)));
    } catch (const InputError &e) {
        Prompt::current().error(e.message());
    }
}
