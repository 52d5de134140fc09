#include "personnel/screens/CoursePicker.h"

#include "common/Prompt.h"
#include "data/DbError.h"

#include <QHeaderView>
#include <QTableView>

CoursePicker::CoursePicker(QWidget *parent)
    : LookUpPanel(QStringLiteral("course"), QStringLiteral("  ค้นหาโดย  "),
                  {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), QStringLiteral("x")}, parent)
{
    grid()->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid()->setColumnWidth(0, 80);
    grid()->setColumnWidth(2, 28);
}

const Course *CoursePicker::current() const
{
    const int row = currentRow();
    return row >= 0 ? &m_rows[row] : nullptr;
}

void CoursePicker::load()
{
    if (!m_service)
        return;
    try {
        m_rows = m_service->courses(searchBy());
    } catch (const DbError &e) {
        m_rows.clear();
        Prompt::current().error(e.message());
    }
    QList<QStringList> cells;
    for (const Course &c : m_rows)
        cells << QStringList{c.courseNo, c.courseName, c.forPosition};
    fillGrid(cells);
}

void CoursePicker::open()
{
    if (!m_rows.isEmpty()) {
        grid()->selectRow(0);
        grid()->scrollToTop();
    }
    showWithEmptySearch();
}

QString CoursePicker::searchText(int row) const
{
    return searchBy() == SearchBy::Number ? m_rows[row].courseNo : m_rows[row].courseName;
}

int CoursePicker::findRow(const QString &text) const
{
    return CourseHistoryService::findCourse(m_rows, searchBy(), text);
}

void CoursePicker::rowChosen(int row)
{
    emit courseChosen(m_rows[row]);
}
