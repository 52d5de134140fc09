#include "personnel/screens/PersonnelReportScreen.h"

#include "common/TypedDate.h"
#include "common/report/ReportNumberFormat.h"
#include "gui/RecordErrors.h"
#include "ui/ReportPreview.h"
#include "ui/ScreenButtons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

PersonnelReportScreen::PersonnelReportScreen(Shared &shared, const QString &alias, QWidget *parent)
    : ChildScreen(shared.gDataPath, alias, parent), m_shared(shared)
{
    if (hasDatabase())
        m_service = std::make_unique<PersonnelReportService>(db());
}

PersonnelReportScreen::~PersonnelReportScreen() = default;

QSize PersonnelReportScreen::sizeHint() const
{
    return m_openingSize;
}

int PersonnelReportScreen::currentRow() const
{
    const QModelIndex current = m_grid ? m_grid->currentIndex() : QModelIndex();
    return current.isValid() ? current.row() : -1;
}

QButtonGroup *PersonnelReportScreen::addChoice(QBoxLayout *layout, const QString &title, const QStringList &items,
                                               const char *name, std::function<void()> clicked, int preset)
{
    auto *box = new QGroupBox(title, this);
    box->setObjectName(QString::fromLatin1(name));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    auto *group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        radio->setChecked(i == preset);
        group->addButton(radio, i);
        column->addWidget(radio);
    }
    column->addStretch(1);
    connect(group, &QButtonGroup::idClicked, this, [clicked](int) { clicked(); });
    layout->addWidget(box);
    return group;
}

QPushButton *PersonnelReportScreen::addButton(QBoxLayout *layout, const QString &caption, const char *name,
                                              std::function<void()> clicked)
{
    QPushButton *button = ScreenButtons::button(caption, name, this);
    connect(button, &QPushButton::clicked, this, [clicked] { clicked(); });
    layout->addWidget(button);
    return button;
}

QWidget *PersonnelReportScreen::buildGrid(const QList<GridColumn> &columns, const QString &countCaption,
                                          const QString &emptyCount)
{
    m_columns = columns;
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);

    m_model = new QStandardItemModel(0, int(columns.size()), this);
    QStringList titles;
    for (const GridColumn &c : columns)
        titles << c.title;
    m_model->setHorizontalHeaderLabels(titles);
    m_grid = new QTableView(holder);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(24);
    m_grid->setAlternatingRowColors(true);
    for (int i = 0; i < columns.size(); ++i)
        m_grid->setColumnWidth(i, columns[i].width);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { currentRowChanged(current.isValid() ? current.row() : -1); });
    layout->addWidget(m_grid, 1);

    auto *countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(countCaption, holder));
    m_count = new QLabel(emptyCount, holder);
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setMinimumWidth(60);
    countRow->addWidget(m_count);
    countRow->addStretch(1);
    layout->addLayout(countRow);
    return holder;
}

bool PersonnelReportScreen::run(const std::function<void()> &read)
{
    return m_service && RecordErrors::runTellingRefusal(read);
}

QString PersonnelReportScreen::cellText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return TypedDate::text(value.toDate());
    if (value.typeId() == QMetaType::Double)
        return ReportNumberFormat::format(value.toDouble(), ReportNumberFormat::amount);
    return value.toString();
}

void PersonnelReportScreen::showRows(PersonnelRows rows)
{
    m_rows = std::move(rows);
    m_model->setRowCount(0);
    m_model->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < m_columns.size(); ++c) {
            auto *item = new QStandardItem(cellText(m_rows[r].value(m_columns[c].column)));
            if (m_rows[r].value(m_columns[c].column).typeId() == QMetaType::Double)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_model->setItem(r, c, item);
        }
    m_count->setText(QString::number(m_rows.size()));
    if (!m_rows.isEmpty())
        m_grid->setCurrentIndex(m_model->index(0, 0));
    else
        currentRowChanged(-1);
}

void PersonnelReportScreen::preview(PageModel model)
{
    if (m_previewer) {
        m_previewer(model);
        return;
    }
    ReportPreview preview(std::move(model), this);
    preview.exec();
}

QString PersonnelReportScreen::printedDate()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
