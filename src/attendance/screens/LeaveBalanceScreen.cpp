#include "attendance/screens/LeaveBalanceScreen.h"

#include "attendance/LeaveBalanceReport.h"
#include "attendance/LeaveBalanceService.h"
#include "attendance/screens/LeavePolicyDialog.h"
#include "common/Prompt.h"
#include "ui/ReportPreview.h"
#include "data/DbError.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int kBuddhistEra = 543;

struct ColumnDef
{
    const char *caption;
    const char *key;
    int width;
    bool number;
};

const ColumnDef kGrid[] = {
    {"รหัสพนักงาน", "per_no", 90, false},   {"ชื่อ - สกุล", "per_name", 200, false},
    {"ประเภทการลา", "kind", 150, false},    {"ลาแล้ว\n(วัน)", "taken", 60, true},
    {"สิทธิ์ได้รับ\nค่าจ้าง", "entitlement", 90, true}, {"ได้รับ\nค่าจ้างแล้ว", "paid", 70, true},
    {"ไม่ได้รับ\nค่าจ้าง", "unpaid", 70, true}, {"คงเหลือ", "remaining", 60, true},
    {"หมายเหตุ", "note", 320, false},
};

}

LeaveBalanceScreen::LeaveBalanceScreen(Shared &shared, const QString &perNo, QWidget *parent)
    : ChildScreen(shared.gDataPath, QStringLiteral("d_leave_balance"), parent), m_shared(shared), m_openOn(perNo)
{
    setWindowTitle(QStringLiteral(" วันลาและสิทธิ์การลา"));
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };

    m_year = new QSpinBox(this);
    m_year->setObjectName(QStringLiteral("year"));
    m_year->setRange(2400, 2800);
    m_year->setValue(QDate::currentDate().year() + kBuddhistEra);
    m_employee = new QComboBox(this);
    m_employee->setObjectName(QStringLiteral("employee"));
    m_employee->setMinimumWidth(280);
    auto *show = ScreenButtons::button(QStringLiteral("แสดง"), "show", this);
    auto *print = ScreenButtons::button(QStringLiteral("พิมพ์รายงาน"), "print", this);
    auto *policy = ScreenButtons::button(QStringLiteral("กำหนดสิทธิ์การลา"), "policy", this,
                                         QStringLiteral("จำนวนวันลาที่บริษัทจ่ายค่าจ้าง (ไม่น้อยกว่ากฎหมาย)"));
    auto *quit = ScreenButtons::button(QStringLiteral("เลิก"), "quit", this);
    ScreenButtons::closesScreen(quit, this);
    connect(show, &QPushButton::clicked, this, &LeaveBalanceScreen::load);
    connect(print, &QPushButton::clicked, this, &LeaveBalanceScreen::printClicked);
    connect(policy, &QPushButton::clicked, this, &LeaveBalanceScreen::policyClicked);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("ปี พ.ศ."), this));
    bar->addWidget(m_year);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("พนักงาน"), this));
    bar->addWidget(m_employee);
    for (QPushButton *b : {show, print, policy, quit})
        bar->addWidget(b);
    bar->addStretch();

    RowTableModel<QVariantMap>::Columns columns;
    for (const ColumnDef &c : kGrid)
        columns << mapColumn(QString::fromUtf8(c.caption), QString::fromLatin1(c.key),
                             c.number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_rows = new RowTableModel<QVariantMap>(columns, this);
    m_grid = GridView::readOnly(QStringLiteral("balances"), m_rows, this);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < int(std::size(kGrid)); ++i)
        m_grid->setColumnWidth(i, kGrid[i].width);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_summary);
    move(2, 2);
    resize(sizeHint());
}

QSize LeaveBalanceScreen::sizeHint() const
{
    return QSize(1180, 560).expandedTo(ChildScreen::sizeHint());
}

void LeaveBalanceScreen::firstActivation()
{
    if (!hasDatabase())
        return;
    fillEmployees();
    connect(m_employee, &QComboBox::currentIndexChanged, this, &LeaveBalanceScreen::load);
    load();
}

void LeaveBalanceScreen::fillEmployees()
{
    m_employee->clear();
    m_employee->addItem(QStringLiteral("พนักงานทุกคน"), QString());
    try {
        for (const LeaveBalanceService::Employee &e : LeaveBalanceService(db()).employees())
            m_employee->addItem(e.perNo + QStringLiteral("  ") + e.perName, e.perNo);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    const int at = m_employee->findData(m_openOn);
    m_employee->setCurrentIndex(at < 0 ? 0 : at);
}

int LeaveBalanceScreen::year() const
{
    return m_year->value() - kBuddhistEra;
}

QString LeaveBalanceScreen::perNo() const
{
    return m_employee->currentData().toString();
}

void LeaveBalanceScreen::load()
{
    if (!hasDatabase())
        return;
    try {
        m_balances = LeaveBalanceService(db()).balances(year(), perNo());
    } catch (const DbError &e) {
        m_balances.clear();
        Prompt::current().error(e.message());
    }
    QList<QVariantMap> rows;
    for (const auto &balance : std::as_const(m_balances))
        rows << LeaveBalanceReport::row(balance);
    m_rows->setRows(rows);
    m_summary->setText(m_balances.isEmpty() ? QStringLiteral("ไม่มีการลาในปี พ.ศ. %1").arg(m_year->value())
                                            : QStringLiteral("วันลาที่ได้รับค่าจ้างตามกฎหมายคุ้มครองแรงงานไม่ถูกหัก"
                                                             "ค่าจ้าง ส่วนที่เกินสิทธิ์หรือไม่ได้รับค่าจ้างจะถูกหัก"
                                                             "เมื่อนำเวลาทำงานเข้าเงินเดือน"));
}

void LeaveBalanceScreen::printClicked()
{
    if (m_balances.isEmpty()) {
        Prompt::current().information(QStringLiteral("ไม่พบข้อมูลนี้ ..."));
        return;
    }
    m_preview(LeaveBalanceReport(year()).layout(m_balances));
}

void LeaveBalanceScreen::policyClicked()
{
    if (!hasDatabase())
        return;
    LeavePolicyDialog dialog(db(), this);
    dialog.exec();
    load();
}
