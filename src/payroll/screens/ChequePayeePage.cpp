#include "payroll/screens/ChequePayeePage.h"

#include "common/Prompt.h"
#include "data/DbError.h"
#include "payroll/screens/ChequeChoiceGroup.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

enum Choice { ByNumber, ByName };

RowTableModel<ChequeService::Payee>::Columns payeeColumns()
{
    using Payee = ChequeService::Payee;
    return {{QStringLiteral("รหัส"), [](const Payee &p) { return p.perNo; }},
            {QStringLiteral("ชื่อ"), [](const Payee &p) { return p.perName; }},
            {QStringLiteral("ธนาคาร"), [](const Payee &p) { return p.bankNo; }},
            {QStringLiteral("เลขที่บัญชี"), [](const Payee &p) { return p.bankAccount; }}};
}

}

ChequePayeePage::ChequePayeePage(QWidget *parent) : QWidget(parent)
{
    m_choice = new ChequeChoiceGroup(QStringLiteral("  ค้นหาโดย  "), {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")},
                                     "search_by", this, Qt::Horizontal);
    m_choice->setIndex(ByName);
    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("search_text"));
    m_searchBox->setAccessibleName(QStringLiteral("ข้อมูลที่ต้องการค้นหา"));
    m_use = ScreenButtons::button(QStringLiteral("ใช้ข้อมูลนี้"), "use_payee", this, {}, 100);
    m_cancel = ScreenButtons::button(QStringLiteral("ยกเลิก"), "cancel_payee", this, {}, 100);
    // A found employee puts the focus here: Enter again takes him.
    m_use->setAutoDefault(true);

    m_rows = new RowTableModel<ChequeService::Payee>(payeeColumns(), this);
    m_grid = GridView::readOnly(QStringLiteral("payee_list"), m_rows, this);
    m_grid->setColumnWidth(0, 110);
    m_grid->setColumnWidth(1, 300);
    m_grid->setColumnWidth(2, 80);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_choice);
    searchRow->addWidget(new QLabel(QStringLiteral("ข้อมูลที่ต้องการค้นหา"), this));
    searchRow->addWidget(m_searchBox, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_use);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    connect(m_choice, &ChequeChoiceGroup::indexChanged, this, [this] { load(); });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &ChequePayeePage::searchEntered);
    connect(m_use, &QPushButton::clicked, this, &ChequePayeePage::useClicked);
    connect(m_grid, &QTableView::doubleClicked, this, &ChequePayeePage::useClicked);
    connect(m_cancel, &QPushButton::clicked, this, &ChequePayeePage::cancelled);
}

SearchBy ChequePayeePage::searchBy() const
{
    return m_choice->index() == ByNumber ? SearchBy::Number : SearchBy::Name;
}

void ChequePayeePage::start()
{
    load();
    m_searchBox->clear();
    m_searchBox->setFocus();
}

void ChequePayeePage::load()
{
    QList<ChequeService::Payee> payees;
    if (m_loader) {
        try {
            payees = m_loader(searchBy());
        } catch (const DbError &e) {
            Prompt::current().error(e.message());
        }
    }
    m_rows->setRows(payees);
    if (!payees.isEmpty())
        m_grid->selectRow(0);
}

void ChequePayeePage::searchEntered()
{
    const int row = ChequeService::find(m_rows->rows(), searchBy(), m_searchBox->text());
    if (row < 0) {
        Prompt::current().information(QStringLiteral("ไม่พบรายการที่ค้นหา"));
        m_searchBox->setFocus();
        return;
    }
    m_grid->selectRow(row);
    m_grid->scrollTo(m_rows->index(row, 0));
    m_searchBox->setText(m_rows->rows()[row].perName);
    m_use->setFocus();
}

void ChequePayeePage::useClicked()
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_rows->rows().size()) {
        Prompt::current().information(QStringLiteral("ยังไม่ได้เลือกพนักงาน"));
        return;
    }
    emit payeeChosen(m_rows->rows()[row]);
}
