#include "ui/LookUpPanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

LookUpPanel::LookUpPanel(const QString &namePrefix, const QString &choiceTitle, const QStringList &headers,
                         QWidget *parent)
    : QWidget(parent)
{
    const auto name = [&namePrefix](const char *part) { return namePrefix + QLatin1Char('_') + QLatin1String(part); };
    setObjectName(name("picker"));
    auto *choice = new QGroupBox(choiceTitle, this);
    m_byNumber = new QRadioButton(QStringLiteral("รหัส"), choice);
    m_byNumber->setObjectName(name("by_number"));
    m_byName = new QRadioButton(QStringLiteral("ชื่อ"), choice);
    m_byName->setObjectName(name("by_name"));
    m_byName->setChecked(true);
    auto *choiceLayout = new QHBoxLayout(choice);
    choiceLayout->addWidget(m_byNumber);
    choiceLayout->addWidget(m_byName);
    choiceLayout->addStretch();

    m_caption = new QLabel(QStringLiteral("ชื่อที่ต้องการค้นหา"), this);
    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(name("search"));
    m_searchBox->setMinimumHeight(m_searchBox->fontMetrics().height() + 12);

    m_grid = new QTableWidget(0, int(headers.size()), this);
    m_grid->setObjectName(name("grid"));
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();

    m_back = new QPushButton(QStringLiteral("กลับ"), this);
    m_back->setObjectName(name("back"));
    m_back->setAutoDefault(true); // Enter after a found search goes back
    m_refresh = new QPushButton(QStringLiteral("Refresh"), this);
    m_refresh->setObjectName(name("refresh"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_refresh);
    buttons->addStretch();
    buttons->addWidget(m_back);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(choice);
    layout->addWidget(m_caption);
    layout->addWidget(m_searchBox);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    connect(m_byNumber, &QRadioButton::toggled, this, [this](bool) { choiceChanged(); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &LookUpPanel::searchEntered);
    connect(m_back, &QPushButton::clicked, this, &LookUpPanel::backClicked);
    connect(m_refresh, &QPushButton::clicked, this, [this] { load(); });
}

SearchBy LookUpPanel::searchBy() const
{
    return m_byNumber->isChecked() ? SearchBy::Number : SearchBy::Name;
}

int LookUpPanel::currentRow() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_rowCount ? row : -1;
}

// The choice changes only the caption; the list keeps its order until it is
// read again.
void LookUpPanel::choiceChanged()
{
    m_caption->setText(searchBy() == SearchBy::Number ? QStringLiteral("รหัสที่ต้องการค้นหา")
                                                     : QStringLiteral("ชื่อที่ต้องการค้นหา"));
}

void LookUpPanel::fillGrid(const QList<QStringList> &cells)
{
    m_rowCount = int(cells.size());
    m_grid->setRowCount(m_rowCount);
    for (int i = 0; i < m_rowCount; ++i)
        for (int c = 0; c < cells[i].size(); ++c)
            m_grid->setItem(i, c, new QTableWidgetItem(cells[i][c]));
    if (m_rowCount > 0)
        m_grid->selectRow(0);
}

void LookUpPanel::showWithEmptySearch()
{
    show();
    m_searchBox->clear();
    m_searchBox->setFocus();
}

void LookUpPanel::rowClicked(int row)
{
    if (row < 0 || row >= m_rowCount)
        return;
    m_searchBox->setText(searchText(row));
}

void LookUpPanel::searchEntered()
{
    const int row = findRow(m_searchBox->text());
    if (row < 0)
        return;
    m_grid->selectRow(row);
    m_grid->scrollToItem(m_grid->item(row, 0));
    m_back->setFocus();
}

void LookUpPanel::backClicked()
{
    hide();
    if (const int row = currentRow(); row >= 0)
        rowChosen(row);
    emit closed();
}
