#include "payroll/screens/RecordGrid.h"

#include "common/MoneyFormat.h"
#include "ui/GridView.h"
#include "ui/RowTableModel.h"

#include <QHeaderView>
#include <QTableView>

namespace RecordGrid {

namespace {

using Model = RowTableModel<QVariantMap>;

GridColumn<QVariantMap> gridColumn(const Column &c)
{
    if (!c.amount)
        return mapColumn(c.caption, c.key);
    return {c.caption, [key = c.key](const QVariantMap &row) { return MoneyFormat::money(row.value(key).toDouble()); },
            Qt::AlignRight | Qt::AlignVCenter};
}

}

QTableView *make(const QList<Column> &columns, const char *name, QWidget *parent)
{
    Model::Columns shown;
    for (const Column &c : columns)
        shown << gridColumn(c);
    auto *grid = GridView::readOnly(QString::fromLatin1(name), nullptr, parent);
    grid->setModel(new Model(shown, grid));
    grid->verticalHeader()->show(); // the lines are numbered
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void fill(QTableView *grid, const QList<QVariantMap> &rows)
{
    static_cast<Model *>(grid->model())->setRows(rows);
    grid->resizeColumnsToContents();
}

}
