#include "personnel/VacantPositionPicker.h"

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

VacantPositionPicker::VacantPositionPicker(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("vacant_position_picker"));
    auto *choice = new QGroupBox(QStringLiteral("   ค้นหาตำแหน่งว่าง โดย   "), this);
    m_byNumber = new QRadioButton(QStringLiteral("รหัส"), choice);
    m_byNumber->setObjectName(QStringLiteral("vacant_by_number"));
    m_byName = new QRadioButton(QStringLiteral("ชื่อ"), choice);
    m_byName->setObjectName(QStringLiteral("vacant_by_name"));
    m_byName->setChecked(true);
    auto *choiceLayout = new QHBoxLayout(choice);
    choiceLayout->addWidget(m_byNumber);
    choiceLayout->addWidget(m_byName);
    choiceLayout->addStretch();

    m_caption = new QLabel(QStringLiteral("ชื่อที่ต้องการค้นหา"), this);
    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("vacant_search"));
    m_searchBox->setMinimumHeight(m_searchBox->fontMetrics().height() + 12);

    m_grid = new QTableWidget(0, 2, this);
    m_grid->setObjectName(QStringLiteral("vacant_grid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 90);

    m_back = new QPushButton(QStringLiteral("กลับ"), this);
    m_back->setObjectName(QStringLiteral("vacant_back"));
    m_back->setAutoDefault(true); // Enter after a found search goes back
    m_refresh = new QPushButton(QStringLiteral("Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("vacant_refresh"));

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
    connect(m_searchBox, &QLineEdit::returnPressed, this, &VacantPositionPicker::searchEntered);
    connect(m_back, &QPushButton::clicked, this, &VacantPositionPicker::backClicked);
    connect(m_refresh, &QPushButton::clicked, this, &VacantPositionPicker::load);
}

SearchBy VacantPositionPicker::searchBy() const
{
    return m_byNumber->isChecked() ? SearchBy::Number : SearchBy::Name;
}

const Position *VacantPositionPicker::current() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

// The choice changes only the caption; the list keeps its order until the
// next Refresh.
void VacantPositionPicker::choiceChanged()
{
    m_caption->setText(searchBy() == SearchBy::Number ? QStringLiteral("รหัสที่ต้องการค้นหา")
                                                     : QStringLiteral("ชื่อที่ต้องการค้นหา"));
}

void VacantPositionPicker::load()
{
    if (!m_service)
        return;
    try {
        m_rows = m_service->vacantPositions(searchBy());
    } catch (const DbError &e) {
        m_rows.clear();
        Prompt::current().error(e.message());
    }
    fillGrid();
}

void VacantPositionPicker::fillGrid()
{
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(m_rows[i].posiNo));
        m_grid->setItem(i, 1, new QTableWidgetItem(m_rows[i].posiName));
    }
    if (!m_rows.isEmpty())
        m_grid->selectRow(0);
}

// Another workstation may have taken or freed positions since the list was
// last read: every opening reads it again.
void VacantPositionPicker::open()
{
    load();
    show();
    m_searchBox->clear();
    m_searchBox->setFocus();
}

void VacantPositionPicker::rowClicked(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_searchBox->setText(searchBy() == SearchBy::Number ? m_rows[row].posiNo : m_rows[row].posiName);
}

void VacantPositionPicker::searchEntered()
{
    const int row = AppointmentService::findPrefix(m_rows, searchBy(), m_searchBox->text());
    if (row < 0)
        return;
    m_grid->selectRow(row);
    m_grid->scrollToItem(m_grid->item(row, 0));
    m_back->setFocus();
}

void VacantPositionPicker::backClicked()
{
    hide();
    if (const Position *p = current())
        emit positionChosen(*p);
    emit closed();
}
