#pragma once

#include <QString>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace GridView {

// A grid that shows a list and lets one row be chosen: read-only, whole rows
// selected, no row numbers.
QTableView *readOnly(const QString &objectName, QAbstractItemModel *model, QWidget *parent = nullptr);

// A grid whose editable columns (those given an edit) are typed into, a
// cell at a time; no row numbers.
QTableView *editable(const QString &objectName, QAbstractItemModel *model, QWidget *parent = nullptr);

// The text of a cell as the grid shows it.
QString text(const QTableView *grid, int row, int column);

}
