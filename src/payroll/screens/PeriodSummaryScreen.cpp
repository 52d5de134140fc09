#include "payroll/screens/PeriodSummaryScreen.h"

#include "ui/ReportPreview.h"
#include "payroll/screens/PeriodSelector.h"
#include "payroll/screens/RecordGrid.h"
#include "ui/ScreenButtons.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

PeriodSummaryScreen::PeriodSummaryScreen(Shared &shared, PeriodSummary::Kind kind, QWidget *parent)
    : ChildScreen(shared.gDataPath, PeriodSummary::of(kind).alias, parent), m_summary(PeriodSummary::of(kind))
{
    setWindowTitle(m_summary.caption);
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };

    m_selector = new PeriodSelector(this);
    if (hasDatabase())
        m_selector->setDatabase(&db());
    auto *print = ScreenButtons::button(QStringLiteral("พิมพ์รายงาน"), "print", this);
    auto *quit = ScreenButtons::button(QStringLiteral("เลิก"), "quit", this);
    m_selector->addButton(print, PeriodSelector::Enabled::WhileOpen);
    m_selector->addButton(quit, PeriodSelector::Enabled::WhileClosed);
    connect(print, &QPushButton::clicked, this, &PeriodSummaryScreen::printClicked);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_selector, &PeriodSelector::opened, this, &PeriodSummaryScreen::periodOpened);
    connect(m_selector, &PeriodSelector::closed, this, &PeriodSummaryScreen::periodClosed);

    m_grid = RecordGrid::make(m_summary.grid, "records", this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_selector);
    layout->addWidget(m_grid, 1);
    move(2, 2);
    resize(sizeHint());
}

QSize PeriodSummaryScreen::sizeHint() const
{
    return QSize(1000, 520).expandedTo(ChildScreen::sizeHint());
}

void PeriodSummaryScreen::periodOpened()
{
    RecordGrid::fill(m_grid, PeriodSummary::rows(m_selector->records()));
}

void PeriodSummaryScreen::periodClosed()
{
    RecordGrid::fill(m_grid, {});
}

void PeriodSummaryScreen::printClicked()
{
    m_preview(m_summary.layout(m_selector->records()));
}
