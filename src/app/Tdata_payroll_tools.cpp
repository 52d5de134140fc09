#include "app/Tdata_payroll_tools.h"

#include "common/Prompt.h"
#include "settings/OfficeService.h"
#include "ui/ScreenButtons.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDone = QStringLiteral("เสร็จแล้ว ...");

}

Tdata_payroll_tools::Tdata_payroll_tools(Shared &shared, QWidget *parent)
    : ChildScreen(shared.gDataPath, QStringLiteral("d_payroll_tools"), parent)
{
    setWindowTitle(QStringLiteral(" Velta Data Tools"));
    m_compact = ScreenButtons::button(QStringLiteral("Compact"), "compact", this, {}, 120);
    m_repair = ScreenButtons::button(QStringLiteral("Repair"), "repair", this, {}, 120);
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", this, QStringLiteral("เลิกการทำงาน"), 120);
    m_companyName = new QLineEdit(this);
    m_companyName->setObjectName(QStringLiteral("of_name"));
    m_companyName->setAccessibleName(QStringLiteral("สถานประกอบการ"));
    m_companyName->setReadOnly(true);
    m_companyName->setMinimumWidth(420);
    m_working = new QLabel(this);
    m_working->setObjectName(QStringLiteral("working"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_compact, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("สำหรับแก้ไขฐานข้อมูลที่มีขนาดโตผิดปกติ"), this), 0, 1);
    grid->addWidget(m_repair, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("สำหรับแก้ไขฐานข้อมูลที่มีปัญหา Index ไม่สามารถค้นหาข้อมูลได้"), this), 1, 1);
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("สถานประกอบการ"), this));
    layout->addWidget(m_companyName);
    layout->addWidget(m_working);
    layout->addStretch();
    layout->addWidget(m_close, 0, Qt::AlignRight);

    connect(m_compact, &QPushButton::clicked, this, &Tdata_payroll_tools::compactClicked);
    connect(m_repair, &QPushButton::clicked, this, &Tdata_payroll_tools::repairClicked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // Without a database there is nothing to compact or repair until the
    // screen is opened again.
    setButtonsEnabled(hasDatabase());
    move(150, 50);
    resize(620, 300);
}

void Tdata_payroll_tools::firstActivation()
{
    m_compact->setFocus();
}

void Tdata_payroll_tools::setButtonsEnabled(bool enabled)
{
    m_compact->setEnabled(enabled);
    m_repair->setEnabled(enabled);
}

void Tdata_payroll_tools::compactClicked()
{
    run(DatabaseMaintenance::Operation::Compact);
}

void Tdata_payroll_tools::repairClicked()
{
    run(DatabaseMaintenance::Operation::Repair);
}

void Tdata_payroll_tools::run(DatabaseMaintenance::Operation operation)
{
    setButtonsEnabled(false);
    if (!hasDatabase())
        return;
    // The engine gives no progress of its own: the screen says what runs
    // until it is done.
    m_working->setText(QStringLiteral("กำลัง %1 ฐานข้อมูล ... กรุณารอสักครู่").arg(DatabaseMaintenance::name(operation)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QString log;
    QString failure;
    try {
        const DatabaseMaintenance maintenance(db());
        if (operation == DatabaseMaintenance::Operation::Compact)
            log = maintenance.compact();
        else
            log = maintenance.repair();
    } catch (const DbError &e) {
        failure = DatabaseMaintenance::failureMessage(operation, e);
    }
    QApplication::restoreOverrideCursor();
    m_working->clear();
    if (!failure.isEmpty()) {
        Prompt::current().error(failure);
    } else if (!log.isEmpty()) {
        Prompt::current().error(log);
        Prompt::current().information(log);
    } else {
        Prompt::current().information(kDone);
    }
    setButtonsEnabled(true);
    showCompanyName();
}

void Tdata_payroll_tools::showCompanyName()
{
    try {
        m_companyName->setText(OfficeService(db()).read().name);
    } catch (const DbError &e) {
        m_companyName->clear();
        Prompt::current().error(e.message());
    }
}
