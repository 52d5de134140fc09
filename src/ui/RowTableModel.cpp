#include "ui/RowTableModel.h"

int GridTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowTotal();
}

int GridTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnTotal();
}

QVariant GridTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowTotal() || index.column() >= columnTotal())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(index.row(), index.column());
    case Qt::TextAlignmentRole: return QVariant::fromValue(alignment(index.column()));
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        const QColor c = colour(index.row(), index.column(), role);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default: return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnTotal())
        return caption(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() < rowTotal() && index.column() < columnTotal() &&
        editable(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowTotal() || index.column() >= columnTotal() ||
        !editable(index.row(), index.column()))
        return false;
    edit(index.row(), index.column(), value.toString());
    emit dataChanged(index, index);
    emit edited(index.row(), index.column());
    return true;
}

GridColumn<QVariantMap> mapColumn(const QString &caption, const QString &key, Qt::Alignment align)
{
    return {caption, [key](const QVariantMap &row) { return row.value(key).toString(); }, align};
}
