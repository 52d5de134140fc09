#include "ui/PrefixSearchPage.h"

#include "common/Prompt.h"
#include "data/DbError.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

PrefixSearchPage::PrefixSearchPage(const Texts &texts, QWidget *parent) : QWidget(parent), m_texts(texts)
{
    auto *choice = new QGroupBox(texts.choiceTitle, this);
    m_byNumber = new QRadioButton(texts.numberChoice, choice);
    m_byNumber->setObjectName(QStringLiteral("search_by_no"));
    m_byName = new QRadioButton(texts.nameChoice, choice);
    m_byName->setObjectName(QStringLiteral("search_by_name"));
    m_byName->setChecked(true);
    auto *choiceLayout = new QHBoxLayout(choice);
    choiceLayout->addWidget(m_byNumber);
    choiceLayout->addWidget(m_byName);
    choiceLayout->addStretch();

    m_caption = new QLabel(texts.nameCaption, this);
    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("search_text"));
    m_back = new QPushButton(texts.backCaption, this);
    m_back->setObjectName(QStringLiteral("search_back"));
    m_back->setAutoDefault(true); // Enter on the focused button goes back, as after a found search

    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("search_list"));
    m_grid->setHorizontalHeaderLabels({texts.numberChoice, texts.nameChoice});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, texts.numberColumnWidth);

    auto *searchRow = m_searchRow = new QHBoxLayout;
    searchRow->addWidget(m_caption);
    searchRow->addWidget(m_searchBox, 1);
    searchRow->addWidget(m_back);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(choice);
    layout->addLayout(searchRow);
    layout->addWidget(m_grid, 1);

    connect(m_byNumber, &QRadioButton::toggled, this, [this](bool) { choiceChanged(); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &PrefixSearchPage::searchEntered);
    connect(m_back, &QPushButton::clicked, this, [this] {
        const int row = findPrefix(m_rows, searchBy(), m_searchBox->text());
        emit backRequested(searchBy(), m_searchBox->text(), row < 0 ? QString() : m_rows[row].number);
    });
}

int PrefixSearchPage::findPrefix(const QList<Row> &rows, SearchBy by, const QString &text)
{
    return ::findPrefix(rows, by, text, &Row::number, &Row::name);
}

SearchBy PrefixSearchPage::searchBy() const
{
    return m_byNumber->isChecked() ? SearchBy::Number : SearchBy::Name;
}

std::optional<PrefixSearchPage::Row> PrefixSearchPage::selectedRow() const
{
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size() || !m_grid->item(row, 0) || !m_grid->item(row, 0)->isSelected())
        return std::nullopt;
    return m_rows[row];
}

bool PrefixSearchPage::selectNumber(const QString &number, Qt::CaseSensitivity cs)
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].number.compare(number, cs) == 0) {
            selectRow(i);
            return true;
        }
    return false;
}

void PrefixSearchPage::addButton(QWidget *button)
{
    m_searchRow->addWidget(button);
}

void PrefixSearchPage::selectRow(int row)
{
    m_grid->selectRow(row);
    m_grid->scrollToItem(m_grid->item(row, 0));
}

void PrefixSearchPage::start(SearchBy by)
{
    // The list is read again in any case, so rows saved since the last
    // search are found.
    const QSignalBlocker blocker(m_byNumber);
    (by == SearchBy::Number ? m_byNumber : m_byName)->setChecked(true);
    choiceChanged();
    m_searchBox->clear();
}

void PrefixSearchPage::choiceChanged()
{
    m_caption->setText(searchBy() == SearchBy::Number ? m_texts.numberCaption : m_texts.nameCaption);
    load();
    m_searchBox->setFocus();
}

void PrefixSearchPage::load()
{
    if (!m_loader)
        return;
    try {
        m_rows = m_loader(searchBy());
    } catch (const DbError &e) {
        m_rows.clear();
        Prompt::current().error(e.message());
    }
    fillGrid();
}

void PrefixSearchPage::fillGrid()
{
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(m_rows[i].number));
        m_grid->setItem(i, 1, new QTableWidgetItem(m_rows[i].name));
    }
}

void PrefixSearchPage::rowClicked(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_searchBox->setText(searchBy() == SearchBy::Number ? m_rows[row].number : m_rows[row].name);
}

void PrefixSearchPage::searchEntered()
{
    const int row = findPrefix(m_rows, searchBy(), m_searchBox->text());
    if (row < 0) {
        Prompt::current().information(QStringLiteral("ไม่พบข้อมูลที่ค้นหา"));
        m_searchBox->setFocus();
        return;
    }
    selectRow(row);
    m_back->setFocus();
}
