#include "personnel/screens/VacantPositionPicker.h"

#include "common/Prompt.h"
#include "data/DbError.h"

#include <QHeaderView>
#include <QTableView>

VacantPositionPicker::VacantPositionPicker(QWidget *parent)
    : LookUpPanel(QStringLiteral("vacant"), QStringLiteral("   ค้นหาตำแหน่งว่าง โดย   "),
                  {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, parent)
{
    grid()->horizontalHeader()->setStretchLastSection(true);
    grid()->setColumnWidth(0, 90);
}

const Position *VacantPositionPicker::current() const
{
    const int row = currentRow();
    return row >= 0 ? &m_rows[row] : nullptr;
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
    QList<QStringList> cells;
    for (const Position &p : m_rows)
        cells << QStringList{p.posiNo, p.posiName};
    fillGrid(cells);
}

// Another workstation may have taken or freed positions since the list was
// last read: every opening reads it again.
void VacantPositionPicker::open()
{
    load();
    showWithEmptySearch();
}

QString VacantPositionPicker::searchText(int row) const
{
    return searchBy() == SearchBy::Number ? m_rows[row].posiNo : m_rows[row].posiName;
}

int VacantPositionPicker::findRow(const QString &text) const
{
    return AppointmentService::findPrefix(m_rows, searchBy(), text);
}

void VacantPositionPicker::rowChosen(int row)
{
    emit positionChosen(m_rows[row]);
}
