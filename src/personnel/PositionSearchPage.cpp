/*
 * Lets the user find a position by the beginning of its number or name and hands its number back
 * through a signal. The list is read from the service in the order of the current choice and kept
 * in m_rows, which the grid mirrors row by row. Clicking a row only copies its text to the search
 * box; Enter and the back button both search m_rows for what the box holds. The service has to be
 * set before the first load, as without one the list stays as it is.
 */
#include "personnel/PositionSearchPage.h"

#include "common/Prompt.h"
#include "data/DbError.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using SearchBy = PositionService::SearchBy;

PositionSearchPage::PositionSearchPage(QWidget *parent) : QWidget(parent)
{
    auto *choice = new QGroupBox(QStringLiteral("  ค้นหาตำแหน่งโดย  "), this);
    m_byNumber = new QRadioButton(QStringLiteral("เลขที่ตำแหน่ง"), choice);
    m_byName = new QRadioButton(QStringLiteral("ชื่อตำแหน่ง"), choice);
    // Set before the signals are connected, so building the page does not start a load. The
    // caption below is worded for this choice.
    m_byName->setChecked(true);
    auto *choiceLayout = new QHBoxLayout(choice);
    choiceLayout->addWidget(m_byNumber);
    choiceLayout->addWidget(m_byName);
    choiceLayout->addStretch();

    m_caption = new QLabel(QStringLiteral("ชื่อที่ต้องการค้นหา"), this);
    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("search_text"));
    m_back = new QPushButton(QStringLiteral("กลับ"), this);
    m_back->setObjectName(QStringLiteral("search_back"));
    m_back->setAutoDefault(true); // Enter on the focused button goes back, as after a found search

    // Row i of the grid must stay entry i of m_rows, as clicks and searches use one index for
    // both. Sorting the grid by itself would break that.
    m_grid = new QTableWidget(0, 2, this);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("เลขที่ตำแหน่ง"), QStringLiteral("ชื่อตำแหน่ง")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 140);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_caption);
    searchRow->addWidget(m_searchBox, 1);
    searchRow->addWidget(m_back);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(choice);
    layout->addLayout(searchRow);
    layout->addWidget(m_grid, 1);

    // The two buttons exclude each other, so this one toggles whichever is picked. Connecting the
    // other as well would load the list twice per change.
    connect(m_byNumber, &QRadioButton::toggled, this, [this](bool) { choiceChanged(); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &PositionSearchPage::searchEntered);
    connect(m_back, &QPushButton::clicked, this, &PositionSearchPage::backClicked);
}

SearchBy PositionSearchPage::searchBy() const
{
    return m_byNumber->isChecked() ? SearchBy::Number : SearchBy::Name;
}

void PositionSearchPage::start(SearchBy by)
{
    // Selecting the other choice reloads through choiceChanged(); the list is
    // read again in any case, so positions saved since the last search are found.
    const QSignalBlocker blocker(m_byNumber);
    (by == SearchBy::Number ? m_byNumber : m_byName)->setChecked(true);
    // With the signal of m_byNumber blocked above, this call does the only load, whether or not
    // the choice changed.
    choiceChanged();
    m_searchBox->clear();
    m_searchBox->setFocus();
}

// The caption and the order of the list both depend on the choice, so they are renewed together.
void PositionSearchPage::choiceChanged()
{
    m_caption->setText(searchBy() == SearchBy::Number ? QStringLiteral("รหัสที่ต้องการค้นหา")
                                                      : QStringLiteral("ชื่อที่ต้องการค้นหา"));
    load();
}

void PositionSearchPage::load()
{
    if (!m_service)
        return;
    try {
        m_rows = m_service->searchList(searchBy());
    } catch (const DbError &e) {
        // After a failed read the old rows are dropped, so the grid is emptied below and no search
        // runs on a list from an earlier choice.
        m_rows.clear();
        Prompt::current().error(e.message());
    }
    fillGrid();
}

void PositionSearchPage::fillGrid()
{
    // The row count comes first because QTableWidget takes items only for rows that exist. The
    // table owns the items and deletes the ones replaced.
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(m_rows[i].posiNo));
        m_grid->setItem(i, 1, new QTableWidgetItem(m_rows[i].posiName));
    }
}

void PositionSearchPage::rowClicked(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Fills in the column being searched. This text, and not the clicked row, is what
    // backClicked() goes by.
    m_searchBox->setText(searchBy() == SearchBy::Number ? m_rows[row].posiNo : m_rows[row].posiName);
}

// A negative index means no match; the focus then returns to the box for another try.
void PositionSearchPage::searchEntered()
{
    const int row = PositionService::findPrefix(m_rows, searchBy(), m_searchBox->text());
    if (row < 0) {
        Prompt::current().information(QStringLiteral("ไม่พบข้อมูลที่ค้นหา"));
        m_searchBox->setFocus();
        return;
    }
    m_grid->selectRow(row);
    m_grid->scrollToItem(m_grid->item(row, 0));
    // Moves the focus on, so that a second Enter presses the back button and returns the position
    // found.
    m_back->setFocus();
}

// Searches again from the text in the box, so it works without Enter having been pressed and
// follows any edit made since. The grid's selection plays no part.
void PositionSearchPage::backClicked()
{
    const int row = PositionService::findPrefix(m_rows, searchBy(), m_searchBox->text());
    emit backRequested(row < 0 ? QString() : m_rows[row].posiNo);
}
