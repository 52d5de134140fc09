#include "payroll/screens/AuditLogScreen.h"

#include "common/Prompt.h"
#include "common/WholeFile.h"
#include "data/DbError.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kEveryone = QStringLiteral("(ทั้งหมด)");

using Line = AuditLogService::Line;

QTableView *grid(QAbstractItemModel *model, const char *name, QWidget *parent)
{
    QTableView *t = GridView::readOnly(QString::fromLatin1(name), model, parent);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QString shownTime(const QString &iso)
{
    return QString(iso).replace(QLatin1Char('T'), QLatin1Char(' '));
}

RowTableModel<Line>::Columns lineColumns()
{
    return {{QStringLiteral("เวลา"), [](const Line &l) { return shownTime(l.changedAt); }},
            {QStringLiteral("ผู้ใช้"), [](const Line &l) { return l.who; }},
            {QStringLiteral("เครื่อง"), [](const Line &l) { return l.workstation; }},
            {QStringLiteral("ตาราง"), [](const Line &l) { return l.table; }},
            {QStringLiteral("รายการ"), [](const Line &l) { return l.rowKey; }},
            {QStringLiteral("รหัสพนักงาน"), [](const Line &l) { return l.perNo; }},
            {QStringLiteral("งวด"), [](const Line &l) { return l.workId > 0 ? QString::number(l.workId) : QString(); }},
            {QStringLiteral("ช่อง"), [](const Line &l) { return l.columnText(); }},
            {QStringLiteral("ค่าเดิม"), [](const Line &l) { return l.oldValue; }},
            {QStringLiteral("ค่าใหม่"), [](const Line &l) { return l.newValue; }}};
}

RowTableModel<Line>::Columns rowChangeColumns()
{
    return {{QStringLiteral("เวลา"), [](const Line &l) { return shownTime(l.changedAt); }},
            {QStringLiteral("ผู้ใช้"), [](const Line &l) { return l.who; }},
            {QStringLiteral("ช่อง"), [](const Line &l) { return l.columnText(); }},
            {QStringLiteral("ค่าเดิม"), [](const Line &l) { return l.oldValue; }},
            {QStringLiteral("ค่าใหม่"), [](const Line &l) { return l.newValue; }}};
}

}

AuditLogScreen::AuditLogScreen(Shared &shared, QWidget *parent)
    : ChildScreen(shared.gDataPath, QStringLiteral("d_audit_log"), parent), m_shared(shared)
{
    setWindowTitle(QStringLiteral(" บันทึกการเปลี่ยนแปลงข้อมูล"));
    if (hasDatabase())
        m_service = std::make_unique<AuditLogService>(db());
    m_chooseFile = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Export บันทึกการเปลี่ยนแปลง"), suggested,
                                            QStringLiteral("แฟ้ม CSV (*.csv)"));
    };

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_show = ScreenButtons::button(QStringLiteral("แสดง"), "show", this, QStringLiteral("แสดงรายการตามที่เลือก"), 84);
    m_export = ScreenButtons::button(QStringLiteral("Export"), "export", this,
                                     QStringLiteral("เขียนรายการที่แสดงเป็นแฟ้ม CSV"), 84);
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", this, QStringLiteral("เลิกการทำงาน"), 84);
    for (QPushButton *b : {m_show, m_export, m_close})
        bar->addWidget(b);
    bar->addStretch();
    layout->addLayout(bar);
    layout->addWidget(buildFilters());

    m_count = new QLabel(this);
    layout->addWidget(m_count);
    m_lineRows = new RowTableModel<Line>(lineColumns(), this);
    m_lines = grid(m_lineRows, "lines", this);
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8})
        m_lines->setColumnWidth(c, QList<int>{140, 110, 90, 110, 80, 90, 50, 110, 120}[c]);
    layout->addWidget(m_lines, 3);

    m_rowCaption = new QLabel(QStringLiteral("การเปลี่ยนแปลงของรายการที่เลือก"), this);
    layout->addWidget(m_rowCaption);
    m_rowChanges = new RowTableModel<Line>(rowChangeColumns(), this);
    m_row = grid(m_rowChanges, "row_changes", this);
    for (int c : {0, 1, 2, 3})
        m_row->setColumnWidth(c, QList<int>{140, 110, 120, 260}[c]);
    layout->addWidget(m_row, 2);

    connect(m_show, &QPushButton::clicked, this, &AuditLogScreen::showClicked);
    connect(m_export, &QPushButton::clicked, this, &AuditLogScreen::exportClicked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_lines->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &AuditLogScreen::lineChosen);

    move(2, 2);
    resize(1040, 620);
}

AuditLogScreen::~AuditLogScreen() = default;

QWidget *AuditLogScreen::buildFilters()
{
    auto *box = new QWidget(this);
    auto *g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    auto dateBox = [box](const QDate &date, const char *name) {
        auto *d = new QDateEdit(date, box);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    m_since = dateBox(QDate::currentDate().addMonths(-1), "since");
    m_until = dateBox(QDate::currentDate(), "until");
    m_who = new QComboBox(box);
    m_who->setObjectName(QStringLiteral("who"));
    m_who->setMinimumWidth(140);
    m_table = new QComboBox(box);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setMinimumWidth(140);
    m_perNo = new QLineEdit(box);
    m_perNo->setObjectName(QStringLiteral("per_no"));
    m_perNo->setMaxLength(10);
    m_period = new QLineEdit(box);
    m_period->setObjectName(QStringLiteral("work_id"));
    m_period->setMaxLength(9);
    g->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่"), box), 0, 0);
    g->addWidget(m_since, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), box), 0, 2);
    g->addWidget(m_until, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("ผู้ใช้"), box), 0, 4);
    g->addWidget(m_who, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("รหัสพนักงาน"), box), 1, 0);
    g->addWidget(m_perNo, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("เลขที่งวด"), box), 1, 2);
    g->addWidget(m_period, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("ตาราง"), box), 1, 4);
    g->addWidget(m_table, 1, 5);
    g->setColumnStretch(6, 1);
    return box;
}

void AuditLogScreen::firstActivation()
{
    fillChoices();
    showClicked();
}

void AuditLogScreen::fillChoices()
{
    if (!m_service)
        return;
    try {
        for (auto [combo, values] : {std::pair{m_who, m_service->users()}, std::pair{m_table, m_service->tables()}}) {
            const QString chosen = combo->currentText();
            combo->clear();
            combo->addItem(kEveryone);
            combo->addItems(values);
            combo->setCurrentText(chosen.isEmpty() ? kEveryone : chosen);
        }
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

AuditLogService::Filter AuditLogScreen::filter() const
{
    AuditLogService::Filter f;
    f.since = m_since->date();
    f.until = m_until->date();
    if (m_who->currentIndex() > 0)
        f.who = m_who->currentText();
    if (m_table->currentIndex() > 0)
        f.table = m_table->currentText();
    f.perNo = m_perNo->text().trimmed();
    f.workId = m_period->text().trimmed().toInt();
    return f;
}

void AuditLogScreen::showClicked()
{
    if (!m_service)
        return;
    if (!m_period->text().trimmed().isEmpty() && m_period->text().trimmed().toInt() < 1) {
        Prompt::current().warning(QStringLiteral("เลขที่งวดต้องเป็นตัวเลขตั้งแต่ 1 ขึ้นไป"));
        return;
    }
    try {
        m_shown = m_service->lines(filter());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return;
    }
    m_lineRows->setRows(m_shown);
    m_count->setText(QStringLiteral("%1 รายการ").arg(m_shown.size()));
    if (!m_shown.isEmpty())
        m_lines->selectRow(0);
    // The first line may have been the chosen one before: its changes are
    // read from what is shown now either way.
    lineChosen();
}

// Every change of the chosen line's row within what is shown, oldest first.
void AuditLogScreen::lineChosen()
{
    const int chosen = m_lines->currentIndex().row();
    m_rowChanges->setRows({});
    if (chosen < 0 || chosen >= m_shown.size())
        return;
    const AuditLogService::Line &of = m_shown[chosen];
    m_rowCaption->setText(QStringLiteral("การเปลี่ยนแปลงของ %1 รายการ %2").arg(of.table, of.rowKey));
    QList<Line> changes;
    for (const AuditLogService::Line &l : std::as_const(m_shown))
        if (l.table == of.table && l.rowKey == of.rowKey)
            changes << l;
    m_rowChanges->setRows(changes);
}

void AuditLogScreen::exportClicked()
{
    if (m_shown.isEmpty()) {
        Prompt::current().information(QStringLiteral("ไม่มีรายการ..."));
        return;
    }
    const QString suggested =
        QDir(QDir::homePath()).filePath(QStringLiteral("audit-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString path = m_chooseFile(suggested);
    if (path.isEmpty())
        return;
    const WholeFile::Outcome outcome = WholeFile::write(path, AuditLogService::csv(m_shown));
    if (outcome.kind == WholeFile::Outcome::Kind::Refused)
        Prompt::current().warning(outcome.message);
    else if (!outcome.written())
        Prompt::current().error(QStringLiteral("เขียนแฟ้ม %1 ไม่ได้ : %2").arg(QDir::toNativeSeparators(path), outcome.message));
    else
        Prompt::current().information(QStringLiteral("เขียนแฟ้ม %1 แล้ว (%2 รายการ)")
                                          .arg(QDir::toNativeSeparators(path))
                                          .arg(m_shown.size()));
}
