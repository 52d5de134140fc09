#include "payroll/screens/PeriodListScreen.h"

#include "common/Prompt.h"
#include "common/ThaiDateText.h"
#include "data/DbError.h"
#include "gui/RecordErrors.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

RowTableModel<PayPeriodService::Period>::Columns periodColumns()
{
    using Period = PayPeriodService::Period;
    return {{QStringLiteral("เลขที่งวด"), [](const Period &p) { return QString::number(p.workId); }},
            {QStringLiteral("วันเริ่มต้น"), [](const Period &p) { return ThaiDateText(p.first); }},
            {QStringLiteral("วันสิ้นสุด"), [](const Period &p) { return ThaiDateText(p.last); }}};
}

}

PeriodListScreen::PeriodListScreen(const QString &dataFolder, const QString &alias, const Buttons &buttons,
                                   QWidget *parent)
    : ChildScreen(dataFolder, alias, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_print = ScreenButtons::button(QStringLiteral("พิมพ์รายงาน"), "print", this, buttons.printHint, 110);
    m_file = ScreenButtons::button(buttons.fileCaption, "write_file", this, buttons.fileHint, buttons.fileWidth);
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", this, QStringLiteral("เลิกการทำงาน"), 84);
    for (QPushButton *b : {m_print, m_file, m_close})
        bar->addWidget(b);
    bar->addStretch();
    layout->addLayout(bar);

    m_choices = new QVBoxLayout;
    layout->addLayout(m_choices);

    layout->addWidget(new QLabel(QStringLiteral("งวดการจ่ายเงิน"), this));
    m_periods = new RowTableModel<PayPeriodService::Period>(periodColumns(), this);
    m_grid = GridView::readOnly(QStringLiteral("periods"), m_periods, this);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 90);
    m_grid->setColumnWidth(1, 140);
    layout->addWidget(m_grid, 1);

    connect(m_print, &QPushButton::clicked, this, [this] { runOnChosen([this](int workId) { print(workId); }); });
    connect(m_file, &QPushButton::clicked, this, [this] { runOnChosen([this](int workId) { writeFile(workId); }); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_grid, &QTableView::doubleClicked, this,
            [this] { runOnChosen([this](int workId) { print(workId); }); });
}

PeriodListScreen::~PeriodListScreen() = default;

void PeriodListScreen::firstActivation()
{
    m_grid->setFocus();
}

void PeriodListScreen::reactivated()
{
    loadPeriods();
}

void PeriodListScreen::loadPeriods()
{
    if (!hasDatabase())
        return;
    const int currentRow = m_grid->currentIndex().row();
    const int shown = currentRow >= 0 && currentRow < m_periods->rows().size() ? m_periods->rows()[currentRow].workId : 0;
    QList<PayPeriodService::Period> periods;
    try {
        periods = PayPeriodService(db()).periods();
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    int current = int(periods.size()) - 1; // the latest period, unless one was chosen
    for (int r = 0; r < int(periods.size()); ++r)
        if (periods[r].workId == shown)
            current = r;
    m_periods->setRows(periods);
    if (current >= 0)
        m_grid->selectRow(current);
}

int PeriodListScreen::chosenPeriod()
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_periods->rows().size()) {
        Prompt::current().warning(QStringLiteral("กรุณาเลือกงวดการจ่ายเงินที่ต้องการก่อน"));
        return 0;
    }
    return m_periods->rows()[row].workId;
}

void PeriodListScreen::runOnChosen(const std::function<void(int)> &work)
{
    if (!hasDatabase())
        return;
    const int workId = chosenPeriod();
    if (workId <= 0)
        return;
    RecordErrors::runTellingRefusal([&] { work(workId); });
}
