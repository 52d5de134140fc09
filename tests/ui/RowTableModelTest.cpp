#include "ui/GridView.h"
#include "ui/RowTableModel.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

struct Pay
{
    QString perNo;
    double amount = 0;
};

RowTableModel<Pay>::Columns payColumns()
{
    return {{QStringLiteral("รหัส"), [](const Pay &p) { return p.perNo; }},
            {QStringLiteral("จำนวนเงิน"), [](const Pay &p) { return QString::number(p.amount, 'f', 2); },
             Qt::AlignRight | Qt::AlignVCenter}};
}

}

// The grid shows the column table: captions over the columns, each row's
// texts through the accessors, amounts to the right.
TEST(RowTableModel, ShowsTheRowsThroughTheColumnTable)
{
    RowTableModel<Pay> model(payColumns());
    model.setRows({{"E1", 100}, {"E2", 2500.5}});
    QTableView *grid = GridView::readOnly("pay_grid", &model);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "จำนวนเงิน");
    EXPECT_EQ(GridView::text(grid, 1, 0), "E2");
    EXPECT_EQ(GridView::text(grid, 1, 1), "2500.50");
    EXPECT_EQ(model.index(1, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(model.index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(model.index(2, 0).data().isValid());
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    delete grid;
}

// Filling the list again keeps the current row where it is still there, as a
// grid whose items are filled again does; a shorter list drops it.
TEST(RowTableModel, FillingAgainKeepsTheCurrentRowThatRemains)
{
    RowTableModel<Pay> model(payColumns());
    QTableView grid;
    grid.setModel(&model);
    model.setRows({{"E1", 1}, {"E2", 2}, {"E3", 3}});
    grid.setCurrentIndex(model.index(1, 0));
    for (const QList<Pay> &again : {QList<Pay>{{"E1", 1}, {"E2", 20}, {"E3", 3}}, QList<Pay>{{"E1", 1}, {"E2", 20}, {"E3", 3}, {"E4", 4}}}) {
        model.setRows(again);
        EXPECT_EQ(grid.currentIndex().row(), 1);
        EXPECT_EQ(GridView::text(&grid, 1, 1), "20.00");
    }
    model.setRows({{"E9", 9}});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_NE(grid.currentIndex().row(), 1);
    model.setRows({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(grid.currentIndex().isValid());
}

// A typed column changes its row and tells the screen; the other columns, and
// the rows the column does not take a figure of, stay read-only. Colours are given per column and row; none leaves the grid's own.
TEST(RowTableModel, TypedColumnsAndMarkedRows)
{
    RowTableModel<Pay> model(payColumns());
    model.setRows({{"E1", 100}, {"E2", 0}});
    model.setEdit(
        1, [](Pay &p, const QString &typed) { p.amount = typed.toDouble(); },
        [](const Pay &p) { return p.perNo != "E2"; });
    model.setColours(1, [](const Pay &p) { return p.amount == 0 ? QColor(Qt::gray) : QColor(); },
                     [](const Pay &) { return QColor(Qt::darkGray); });
    QList<int> edited;
    QObject::connect(&model, &GridTableModel::edited, [&](int row, int column) { edited << row << column; });

    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 0), "E9"));
    EXPECT_EQ(model.rows()[0].perNo, "E1");
    ASSERT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(model.index(0, 1).data(Qt::EditRole).toString(), "100.00");
    EXPECT_TRUE(model.setData(model.index(0, 1), "250"));
    EXPECT_DOUBLE_EQ(model.rows()[0].amount, 250);
    EXPECT_EQ(edited, QList<int>({0, 1}));
    EXPECT_FALSE(model.setData(model.index(5, 1), "1")); // no such row
    EXPECT_FALSE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable); // a row that takes no figure
    EXPECT_FALSE(model.setData(model.index(1, 1), "7"));
    EXPECT_DOUBLE_EQ(model.rows()[1].amount, 0);

    EXPECT_FALSE(model.index(0, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_EQ(model.index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGray));
    EXPECT_FALSE(model.index(1, 0).data(Qt::BackgroundRole).isValid());
}
