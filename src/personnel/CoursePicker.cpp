/*
 * Builds a search panel over a course list that is held in m_rows and mirrored in the grid. The
 * service has to be set before load(), which otherwise does nothing; load() reads the list and
 * fillGrid() copies it, so that row i of the grid stands for m_rows[i]. Clicking, searching and
 * going back all use that shared index to get from a grid row to a course, so the grid must not be
 * sorted on its own. The number or name choice decides the order at load time, the caption, the
 * text searched and the text a click copies.
 */
#include "personnel/CoursePicker.h"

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

CoursePicker::CoursePicker(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("course_picker"));
    auto *choice = new QGroupBox(QStringLiteral("  ค้นหาโดย  "), this);
    m_byNumber = new QRadioButton(QStringLiteral("รหัส"), choice);
    m_byNumber->setObjectName(QStringLiteral("course_by_number"));
    m_byName = new QRadioButton(QStringLiteral("ชื่อ"), choice);
    m_byName->setObjectName(QStringLiteral("course_by_name"));
    // Name is the starting choice. Checking it does not toggle m_byNumber, so the caption below is
    // created with the matching text.
    m_byName->setChecked(true);
    auto *choiceLayout = new QHBoxLayout(choice);
    choiceLayout->addWidget(m_byNumber);
    choiceLayout->addWidget(m_byName);
    choiceLayout->addStretch();

    m_caption = new QLabel(QStringLiteral("ชื่อที่ต้องการค้นหา"), this);
    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("course_search"));
    m_searchBox->setMinimumHeight(m_searchBox->fontMetrics().height() + 12);

    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("course_grid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), QStringLiteral("x")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->setColumnWidth(0, 80);
    m_grid->setColumnWidth(2, 28);

    m_back = new QPushButton(QStringLiteral("กลับ"), this);
    m_back->setObjectName(QStringLiteral("course_back"));
    m_back->setAutoDefault(true); // Enter after a found search goes back
    m_refresh = new QPushButton(QStringLiteral("Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("course_refresh"));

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

    // The two buttons exclude each other within their group box, so m_byNumber toggles on every
    // change of choice and one connection is enough.
    connect(m_byNumber, &QRadioButton::toggled, this, [this](bool) { choiceChanged(); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { rowClicked(row); });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &CoursePicker::searchEntered);
    connect(m_back, &QPushButton::clicked, this, &CoursePicker::backClicked);
    connect(m_refresh, &QPushButton::clicked, this, &CoursePicker::load);
}

SearchBy CoursePicker::searchBy() const
{
    return m_byNumber->isChecked() ? SearchBy::Number : SearchBy::Name;
}

const Course *CoursePicker::current() const
{
    const int row = m_grid->currentRow();
    // Both bounds matter: the row is -1 without a current cell, and while load() reports an error
    // m_rows is already empty though the grid still holds its old rows. The pointer goes into
    // m_rows and lasts only until the next load().
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

// The choice changes only the caption; the list keeps its order until the
// next Refresh.
void CoursePicker::choiceChanged()
{
    m_caption->setText(searchBy() == SearchBy::Number ? QStringLiteral("รหัสที่ต้องการค้นหา")
                                                     : QStringLiteral("ชื่อที่ต้องการค้นหา"));
}

void CoursePicker::load()
{
    if (!m_service)
        return;
    try {
        m_rows = m_service->courses(searchBy());
    } catch (const DbError &e) {
        // A failed read drops the old list too, and fillGrid() then empties the grid to match.
        m_rows.clear();
        Prompt::current().error(e.message());
    }
    fillGrid();
}

void CoursePicker::fillGrid()
{
    // The grid owns its items and deletes the ones replaced or cut off, so a refill needs no
    // clearing first.
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        m_grid->setItem(i, 0, new QTableWidgetItem(m_rows[i].courseNo));
        m_grid->setItem(i, 1, new QTableWidgetItem(m_rows[i].courseName));
        m_grid->setItem(i, 2, new QTableWidgetItem(m_rows[i].forPosition));
    }
    if (!m_rows.isEmpty())
        m_grid->selectRow(0);
}

void CoursePicker::open()
{
    // Nothing is read here; the panel shows the rows of the last load().
    if (!m_rows.isEmpty()) {
        m_grid->selectRow(0);
        m_grid->scrollToTop();
    }
    show();
    m_searchBox->clear();
    m_searchBox->setFocus();
}

void CoursePicker::rowClicked(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_searchBox->setText(searchBy() == SearchBy::Number ? m_rows[row].courseNo : m_rows[row].courseName);
}

void CoursePicker::searchEntered()
{
    // The search follows the present choice, but the rows may still be in the order of the last
    // load(), so the first match is the first as listed. Without a match the selection and the
    // focus stay as they are.
    const int row = CourseHistoryService::findCourse(m_rows, searchBy(), m_searchBox->text());
    if (row < 0)
        return;
    m_grid->selectRow(row);
    m_grid->scrollToItem(m_grid->item(row, 0));
    m_back->setFocus();
}

void CoursePicker::backClicked()
{
    // Hidden first, so receivers of either signal find the panel already closed; the course is
    // reported before the closing.
    hide();
    if (const Course *c = current())
        emit courseChosen(*c);
    emit closed();
}
