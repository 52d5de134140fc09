#pragma once

#include "payroll/RecordGridColumn.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class QTableView;
class QWidget;

// A read-only grid of rows given as column key -> value, as the period lists
// and the bank screens show their records; amounts right-aligned as money.
namespace RecordGrid {

QTableView *make(const QList<Column> &columns, const char *name, QWidget *parent);
// Shows the rows in a grid made by make, in its columns.
void fill(QTableView *grid, const QList<QVariantMap> &rows);

}
