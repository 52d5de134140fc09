#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <utility>

// A column of a list shown in a grid: the caption over it, what a row shows
// in it, and how the text aligns.
template <typename Row>
struct GridColumn
{
    QString caption;
    std::function<QString(const Row &)> text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// A column that shows one value of a row read by column name, as it stands.
GridColumn<QVariantMap> mapColumn(const QString &caption, const QString &key,
                                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The read-only model behind a grid: what Qt's views ask of every list, the
// captions, the texts and their alignment, answered from the cells the row
// type's model gives.
class GridTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The text of a cell; row and column are within the list.
    virtual QString text(int row, int column) const = 0;

signals:
    // The operator typed into a cell; the row holds the text.
    void edited(int row, int column);

protected:
    virtual int rowTotal() const = 0;
    virtual int columnTotal() const = 0;
    virtual QString caption(int column) const = 0;
    virtual Qt::Alignment alignment(int column) const = 0;
    // The colour of a cell for Qt::BackgroundRole or Qt::ForegroundRole;
    // invalid where the grid's own stands.
    virtual QColor colour(int row, int column, int role) const = 0;
    virtual bool editable(int row, int column) const = 0;
    virtual void edit(int row, int column, const QString &text) = 0;
};

// A list of rows of one type shown through a table of columns.
template <typename Row>
class RowTableModel : public GridTableModel
{
public:
    using Columns = QList<GridColumn<Row>>;

    using Colour = std::function<QColor(const Row &)>;
    using Edit = std::function<void(Row &, const QString &)>;

    explicit RowTableModel(Columns columns, QObject *parent = nullptr)
        : GridTableModel(parent), m_columns(std::move(columns)), m_hooks(m_columns.size())
    {
    }

    // Where a list marks some of its rows: the colours of a column's cells
    // (an invalid colour, or none given, leaves the grid's own).
    void setColours(int column, Colour background, Colour foreground = {})
    {
        m_hooks[column].background = std::move(background);
        m_hooks[column].foreground = std::move(foreground);
    }
    // Makes a column one the operator types into: what a typed text changes
    // in the row; where only some rows take a figure, which. The other
    // columns are read-only.
    void setEdit(int column, Edit edit, std::function<bool(const Row &)> rowTakesIt = {})
    {
        m_hooks[column].edit = std::move(edit);
        m_hooks[column].rowTakesIt = std::move(rowTakesIt);
    }

    // The rows shown from now on. Rows that remain keep their place in the
    // view, so a current or selected row that is still there stays so, as
    // when a grid's items are filled again.
    void setRows(QList<Row> rows)
    {
        const int before = int(m_rows.size());
        const int after = int(rows.size());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            m_rows = std::move(rows);
            endRemoveRows();
        } else if (after > before) {
            beginInsertRows({}, before, after - 1);
            m_rows = std::move(rows);
            endInsertRows();
        } else {
            m_rows = std::move(rows);
        }
        if (after > 0 && !m_columns.isEmpty())
            emit dataChanged(index(0, 0), index(after - 1, int(m_columns.size()) - 1));
    }
    const QList<Row> &rows() const { return m_rows; }
    const Columns &columns() const { return m_columns; }

    QString text(int row, int column) const override { return m_columns[column].text(m_rows[row]); }

protected:
    int rowTotal() const override { return int(m_rows.size()); }
    int columnTotal() const override { return int(m_columns.size()); }
    QString caption(int column) const override { return m_columns[column].caption; }
    Qt::Alignment alignment(int column) const override { return m_columns[column].align; }
    QColor colour(int row, int column, int role) const override
    {
        const Colour &of = role == Qt::BackgroundRole ? m_hooks[column].background : m_hooks[column].foreground;
        return of ? of(m_rows[row]) : QColor();
    }
    bool editable(int row, int column) const override
    {
        const Hooks &h = m_hooks[column];
        return h.edit && (!h.rowTakesIt || h.rowTakesIt(m_rows[row]));
    }
    void edit(int row, int column, const QString &text) override { m_hooks[column].edit(m_rows[row], text); }

private:
    struct Hooks
    {
        Colour background;
        Colour foreground;
        Edit edit;
        std::function<bool(const Row &)> rowTakesIt;
    };

    Columns m_columns;
    QList<Hooks> m_hooks;
    QList<Row> m_rows;
};
