/*
 * Creates pay periods, for all employees at once or one employee at a time, and edits the records
 * of the period on show. Commands that change data call the service inside an error helper and,
 * once done, showPeriod, which reads the rows again and sets the caption, panels and buttons to
 * match. Period number 0 means that none is chosen. The employee picker serves three tasks:
 * openPicker stores the purpose and the days, and the save handler later acts on those stored
 * values. The calendars supply the days of a new period, after the confirm methods have accepted
 * them.
 */
#include "payroll/screens/Tgen_pay.h"

#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "data/DbError.h"
#include "ui/GridView.h"
#include "ui/PrefixSearchPage.h"
#include "gui/RecordErrors.h"
#include "ui/ScreenButtons.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNumberAnnouncement = QStringLiteral("กำลังสร้างตารางเลขที่งวด :");

// The last column takes up the spare width, so callers set widths only for the columns before it.
QTableView *grid(QAbstractItemModel *model, const char *name, QWidget *parent)
{
    QTableView *g = GridView::readOnly(QString::fromLatin1(name), model, parent);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The column widths in buildGridArea refer to this order by index: 0 is the period number, and 4,
// the employee name, gets no fixed width.
RowTableModel<PayRecord>::Columns recordColumns()
{
    return {{QStringLiteral("เลขที่งวด"), [](const PayRecord &r) { return QString::number(r.workId); }},
            {QStringLiteral("วันเริ่มต้น"), [](const PayRecord &r) { return TypedDate::text(r.salaryDateBeg); }},
            {QStringLiteral("วันสิ้นสุด"), [](const PayRecord &r) { return TypedDate::text(r.salaryDateEnd); }},
            {QStringLiteral("เลขที่พนักงาน"), [](const PayRecord &r) { return r.perNo; }},
            {QStringLiteral("ชื่อพนักงาน"), [](const PayRecord &r) { return r.perName; }}};
}

RowTableModel<PayPeriodService::Period>::Columns periodColumns()
{
    using Period = PayPeriodService::Period;
    return {{QStringLiteral("เลขที่"), [](const Period &p) { return QString::number(p.workId); }},
            {QStringLiteral("วันที่เริ่มต้น"), [](const Period &p) { return TypedDate::text(p.first); }},
            {QStringLiteral("วันที่สิ้นสุด"), [](const Period &p) { return TypedDate::text(p.last); }}};
}

QCalendarWidget *calendar(const char *name, QWidget *parent)
{
    auto *c = new QCalendarWidget(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c->setGridVisible(true);
    // Thai month and day names; the year stays in the Christian era, as in
    // every date box of the program.
    c->setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
    // Set after the locale, so that Sunday holds whatever first day of the week the locale brings.
    c->setFirstDayOfWeek(Qt::Sunday);
    c->setMinimumSize(300, 210);
    c->setSelectedDate(QDate::currentDate());
    return c;
}

}

Tgen_pay::Tgen_pay(Shared &shared, QWidget *parent) : ChildScreen(shared.gDataPath, QStringLiteral("d_gen_pay"), parent)
{
    setWindowTitle(QStringLiteral(" สร้างตารางเงินเดือน / ค่าจ้าง"));
    // Without a database the service stays null. The create and find buttons are then kept
    // disabled, and with no rows loaded the row buttons stay hidden.
    if (hasDatabase())
        m_service = std::make_unique<PayPeriodService>(db());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTop());
    layout->addWidget(buildGridArea(), 1);
    resize(1060, 640);
    move(2, 2);
}

Tgen_pay::~Tgen_pay() = default;

QString Tgen_pay::helpVideo()
{
    return QStringLiteral("help_person/ps_gen_pay.mp4");
}

QWidget *Tgen_pay::buildTop()
{
    auto *top = new QWidget(this);
    auto *row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ScreenButtons::helpVideo(helpVideo(), top), 0, Qt::AlignTop);

    m_firstDay = calendar("first_day", top);
    m_lastDay = calendar("last_day", top);
    for (auto [caption, box] : {std::pair{"วันเริ่มต้น", m_firstDay}, std::pair{"วันสิ้นสุด", m_lastDay}}) {
        auto *group = new QGroupBox(QString::fromUtf8(caption), top);
        auto *g = new QVBoxLayout(group);
        g->addWidget(box);
        row->addWidget(group);
    }

    auto *buttons = new QGridLayout;
    m_createAll = ScreenButtons::button(QStringLiteral("สร้างตารางงวดใหม่พร้อมพนักงานทั้งหมด"), "create_all", top);
    m_createOneByOne =
        ScreenButtons::button(QStringLiteral("สร้างตารางงวดใหม่กำหนดนักงานรายบุคคล"), "create_one_by_one", top);
    m_find = ScreenButtons::button(QStringLiteral("ค้นหาตารางงวด"), "find_period", top);
    m_deletePeriod = ScreenButtons::button(QStringLiteral("ลบทั้งตาราง"), "delete_period", top);
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", top);
    buttons->addWidget(m_createAll, 0, 0, 1, 2);
    buttons->addWidget(m_createOneByOne, 1, 0, 1, 2);
    buttons->addWidget(m_find, 2, 0);
    buttons->addWidget(m_deletePeriod, 2, 1);
    buttons->addWidget(m_close, 3, 1);
    buttons->setRowStretch(4, 1);
    row->addLayout(buttons, 1);

    connect(m_createAll, &QPushButton::clicked, this, &Tgen_pay::createForAllClicked);
    connect(m_createOneByOne, &QPushButton::clicked, this, &Tgen_pay::createOneByOneClicked);
    connect(m_find, &QPushButton::clicked, this, &Tgen_pay::findPeriodClicked);
    connect(m_deletePeriod, &QPushButton::clicked, this, &Tgen_pay::deletePeriodClicked);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    return top;
}

QWidget *Tgen_pay::buildGridArea()
{
    auto *area = new QWidget(this);
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    auto *left = new QVBoxLayout;
    m_periodCaption = new QLabel(area);
    m_periodCaption->setObjectName(QStringLiteral("period_caption"));
    left->addWidget(m_periodCaption);
    // The model has to come first because the view is built on it; it belongs to the screen, and
    // showPeriod refills it.
    m_recordRows = new RowTableModel<PayRecord>(recordColumns(), this);
    m_grid = grid(m_recordRows, "period_grid", area);
    m_grid->setColumnWidth(0, 80);
    m_grid->setColumnWidth(1, 100);
    m_grid->setColumnWidth(2, 100);
    m_grid->setColumnWidth(3, 110);
    left->addWidget(m_grid, 1);

    m_rowButtons = new QWidget(area);
    auto *buttons = new QHBoxLayout(m_rowButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_add = ScreenButtons::button(QStringLiteral("เพิ่มรายบุคคล"), "add_one", m_rowButtons);
    m_remake = ScreenButtons::button(QStringLiteral("*แก้ไข"), "remake_one", m_rowButtons,
                                     QStringLiteral("คำนวณข้อมูลของพนักงานในรายการที่เลือกใหม่"));
    m_deleteRecord = ScreenButtons::button(QStringLiteral("ลบรายบุคคล"), "delete_one", m_rowButtons);
    buttons->addWidget(m_add);
    buttons->addWidget(m_remake);
    buttons->addWidget(m_deleteRecord);
    buttons->addStretch();
    left->addWidget(m_rowButtons);
    row->addLayout(left, 3);

    row->addWidget(buildPicker(), 2);
    row->addWidget(buildPeriodList(), 2);

    connect(m_add, &QPushButton::clicked, this, &Tgen_pay::addClicked);
    connect(m_remake, &QPushButton::clicked, this, &Tgen_pay::remakeClicked);
    connect(m_deleteRecord, &QPushButton::clicked, this, &Tgen_pay::deleteRecordClicked);
    return area;
}

QGroupBox *Tgen_pay::buildPicker()
{
    m_pickerPanel = new QGroupBox(QStringLiteral("เลือกพนักงาน"), this);
    m_pickerPanel->setObjectName(QStringLiteral("picker"));
    PrefixSearchPage::Texts texts{QStringLiteral("  ค้นหาพนักงานโดย  "), QStringLiteral("รหัส"),
                                  QStringLiteral("ชื่อ"), 100};
    texts.numberCaption = QStringLiteral("รหัสพนักงาน");
    texts.nameCaption = QStringLiteral("ชื่อพนักงาน");
    // The page's back button serves as the save button here: it gets the save caption, and its
    // backRequested signal leads to pickerSaveClicked.
    texts.backCaption = QStringLiteral("บันทึก");
    m_pickerPage = new PrefixSearchPage(texts, m_pickerPanel);
    // The page gets its rows through this function, which passes the search kind on to the
    // service; with no service the list is simply empty.
    m_pickerPage->setLoader([this](SearchBy by) {
        QList<PrefixSearchPage::Row> rows;
        if (m_service)
            for (const PayPeriodService::Employee &e : m_service->employees(by))
                rows.append({e.perNo, e.perName});
        return rows;
    });
    m_pickerSave = m_pickerPage->backButton();
    m_pickerSave->setObjectName(QStringLiteral("picker_save"));
    m_pickerCancel = ScreenButtons::button(QStringLiteral("ยกเลิก"), "picker_cancel", m_pickerPanel);
    m_pickerPage->addButton(m_pickerCancel);
    auto *layout = new QVBoxLayout(m_pickerPanel);
    layout->addWidget(m_pickerPage);

    connect(m_pickerPage, &PrefixSearchPage::backRequested, this, &Tgen_pay::pickerSaveClicked);
    connect(m_pickerCancel, &QPushButton::clicked, this, &Tgen_pay::pickerCancelClicked);
    return m_pickerPanel;
}

QGroupBox *Tgen_pay::buildPeriodList()
{
    m_periodListPanel = new QGroupBox(QStringLiteral("ตารางงวด"), this);
    m_periodListPanel->setObjectName(QStringLiteral("period_list_panel"));
    m_periodRows = new RowTableModel<PayPeriodService::Period>(periodColumns(), this);
    m_periodList = grid(m_periodRows, "period_list", m_periodListPanel);
    m_periodList->setColumnWidth(0, 70);
    m_periodList->setColumnWidth(1, 110);
    auto *back = ScreenButtons::button(QStringLiteral("กลับ"), "period_list_back", m_periodListPanel);
    auto *layout = new QVBoxLayout(m_periodListPanel);
    layout->addWidget(m_periodList, 1);
    layout->addWidget(back, 0, Qt::AlignRight);
    connect(back, &QPushButton::clicked, this, &Tgen_pay::periodListBackClicked);
    // Double-clicking a period and pressing the back button run the same slot, so either one takes
    // over the current row.
    connect(m_periodList, &QTableView::doubleClicked, this, &Tgen_pay::periodListBackClicked);
    return m_periodListPanel;
}

// Starts with no period on show, both calendars on today and both side panels closed. No records
// are read until a period is created or found.
void Tgen_pay::firstActivation()
{
    m_firstDay->setSelectedDate(QDate::currentDate());
    m_lastDay->setSelectedDate(QDate::currentDate());
    closePanels();
    setTopButtonsEnabled(true);
    m_deletePeriod->setEnabled(false);
    m_remake->setEnabled(false);
    m_rowButtons->hide();
    m_periodCaption->setText(QStringLiteral("ยังไม่ได้เลือกงวด"));
}

// ---- states ----

void Tgen_pay::setTopButtonsEnabled(bool enabled)
{
    // Creating and finding need the service, so a true argument alone does not enable them. The
    // close button is not in this list and stays usable.
    for (QPushButton *b : {m_createAll, m_createOneByOne, m_find})
        b->setEnabled(enabled && m_service);
    m_deletePeriod->setEnabled(enabled && !m_records.isEmpty());
}

void Tgen_pay::closePanels()
{
    m_pickerPanel->hide();
    m_periodListPanel->hide();
    m_pickerSave->setEnabled(false);
    m_pickerCancel->setEnabled(false);
}

void Tgen_pay::showPeriod()
{
    // Cleared first, so a failed read ends with an empty grid and a matching caption instead of
    // the rows of the previous period.
    m_records.clear();
    if (m_service && m_shownPeriod > 0) {
        try {
            m_records = m_service->records(m_shownPeriod);
        } catch (const DbError &e) {
            Prompt::current().error(e.message());
        }
    }
    m_recordRows->setRows(m_records);
    if (!m_records.isEmpty()) {
        m_grid->selectRow(0);
        const PayRecord &r = m_records.first();
        // The first record speaks for the whole period: its number and days fill %1 to %3, and the
        // row count fills %4.
        m_periodCaption->setText(QStringLiteral("งวดเลขที่ %1  ตั้งแต่วันที่ %2 ถึงวันที่ %3  จำนวน %4 รายการ")
                                     .arg(r.workId)
                                     .arg(TypedDate::text(r.salaryDateBeg), TypedDate::text(r.salaryDateEnd))
                                     .arg(m_records.size()));
    } else {
        // A number above 0 without rows is, for instance, a period whose records were just deleted
        // or could not be read.
        m_periodCaption->setText(m_shownPeriod > 0 ? QStringLiteral("งวดเลขที่ %1  ไม่มีรายการ").arg(m_shownPeriod)
                                                   : QStringLiteral("ยังไม่ได้เลือกงวด"));
    }
    closePanels();
    // This undoes what openPicker disabled. It has to follow the refill of m_records, which
    // decides whether the period can be deleted.
    setTopButtonsEnabled(true);
    m_rowButtons->setVisible(!m_records.isEmpty());
    for (QPushButton *b : {m_add, m_remake, m_deleteRecord})
        b->setEnabled(!m_records.isEmpty());
}

// Turns the grid's current row into an index in m_records, or -1. A view without a current index
// reports row -1, and the upper bound rejects rows beyond the list: with 5 records, 0 to 4 pass.
int Tgen_pay::currentRecordIndex() const
{
    const int row = m_grid->currentIndex().row();
    return row >= 0 && row < m_records.size() ? row : -1;
}

// ---- new periods ----

bool Tgen_pay::confirmNewPeriod()
{
    if (!Prompt::current().askYesNo(QStringLiteral(" ต้องการสร้างตาราง ? "))) {
        Prompt::current().information(QStringLiteral("ไม่ต้องการสร้างตารางประจำวัน ..."));
        return false;
    }
    const QDate first = m_firstDay->selectedDate();
    const QDate last = m_lastDay->selectedDate();
    // Reversed days are questioned, not forbidden. Equal days, a period of one day, pass without
    // this question.
    if (last < first &&
        !Prompt::current().askYesNo(QStringLiteral("วันสิ้นสุด %1 อยู่ก่อนวันเริ่มต้น %2 ต้องการสร้างตารางงวดนี้ต่อไป ?")
                                        .arg(TypedDate::text(last), TypedDate::text(first)),
                                    Prompt::Icon::Warning))
        return false;
    return confirmOverlap(first, last);
}

// Two periods over the same days pay the same month twice; the operator
// says whether that is meant. The service checks again as it writes.
bool Tgen_pay::confirmOverlap(const QDate &first, const QDate &last)
{
    // Each new attempt starts from Refuse, so consent given for an earlier period cannot carry
    // over to this one.
    m_overlap = PayPeriodService::Overlap::Refuse;
    QList<PayPeriodService::Period> found;
    try {
        found = m_service->overlapping(first, last);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return false;
    }
    if (found.isEmpty())
        return true;
    // All texts go in with a single arg call, so nothing inside the period lines can be taken for
    // a place marker.
    if (!Prompt::current().askYesNo(QStringLiteral("วันที่ %1 - %2 ทับกับงวดที่มีอยู่แล้ว :\n%3\n"
                                                   "ต้องการสร้างตารางงวดใหม่ที่มีวันซ้ำกันนี้ต่อไป ?")
                                        .arg(TypedDate::text(first), TypedDate::text(last),
                                             PayPeriodService::periodLines(found)),
                                    Prompt::Icon::Warning))
        return false;
    // Held in a member because, when employees are picked singly, the write happens later in
    // pickerSaveClicked.
    m_overlap = PayPeriodService::Overlap::Allow;
    return true;
}

void Tgen_pay::createForAllClicked()
{
    if (!m_service || !confirmNewPeriod())
        return;
    const QDate first = m_firstDay->selectedDate();
    const QDate last = m_lastDay->selectedDate();
    QProgressDialog progress(this);
    progress.setWindowTitle(windowTitle());
    progress.setCancelButtonText(QStringLiteral("ยกเลิก"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    std::optional<PayPeriodService::Created> created;
    bool cancelled = false;
    const bool ok = RecordErrors::runTransactionalSave([&] {
        progress.setLabelText(kNumberAnnouncement + QString::number(m_service->nextPeriodNumber()));
        created = m_service->createForAll(first, last, [&](int done, int total) {
            // Every record would make the dialog process events ten
            // thousand times; a step of 50 still moves smoothly.
            if (done % 50 == 0 || done == total) {
                // With 120 employees the bar moves at 50, 100 and 120; the test for the total lets
                // it reach the end when that is no multiple of 50.
                progress.setMaximum(total);
                progress.setValue(done);
            }
            // False asks the service to stop. A click on the cancel button is noticed only when
            // events are processed, which setValue does for a window-modal dialog, so stopping can
            // lag by up to 50 records.
            return !progress.wasCanceled();
        }, m_overlap);
        cancelled = !created;
    });
    // This also clears the dialog's own cancel flag; the outcome is already held in cancelled.
    progress.reset();
    // This test must come before created is read: a failed save can leave it empty while cancelled
    // is still false.
    if (!ok)
        return;
    if (cancelled) {
        Prompt::current().information(QStringLiteral("ยกเลิกการสร้างตารางแล้ว ไม่มีข้อมูลใดถูกบันทึก"));
        return;
    }
    m_shownPeriod = created->workId;
    showPeriod();
    QString done = QStringLiteral("สร้างตารางเลขที่งวด : %1 เรียบร้อยแล้ว จำนวน %2 รายการ")
                       .arg(created->workId)
                       .arg(created->records);
    if (!created->fixedSocialLeftOut.isEmpty())
        done += QStringLiteral("\n\n") + PayPeriodService::fixedSocialMessage(created->fixedSocialLeftOut);
    if (!created->planShortfalls.isEmpty())
        done += QStringLiteral("\n\nแผนการหักที่หักได้ไม่ครบในงวดนี้ (ยอดที่เหลือยกไปงวดต่อไป) :\n") +
                PlanDeductions::shortfallLines(created->planShortfalls);
    Prompt::current().information(done);
}

void Tgen_pay::createOneByOneClicked()
{
    if (!m_service || !confirmNewPeriod())
        return;
    try {
        // Only a forecast: nothing is stored until the picker is saved, so another machine may
        // take the number first. pickerSaveClicked compares the two.
        m_announcedNumber = m_service->nextPeriodNumber();
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return;
    }
    Prompt::current().information(kNumberAnnouncement + QString::number(m_announcedNumber));
    openPicker(PickFor::NewPeriod, m_firstDay->selectedDate(), m_lastDay->selectedDate());
}

// ---- single records ----

void Tgen_pay::openPicker(PickFor purpose, const QDate &first, const QDate &last)
{
    // Purpose and days are fixed here. The calendars stay usable while the picker is open, and a
    // later change there must not alter a period already checked for overlap.
    m_pickFor = purpose;
    m_pickFirst = first;
    m_pickLast = last;
    m_periodListPanel->hide();
    // The other commands are off until showPeriod runs again, so neither the shown period nor the
    // stored purpose can change under the open picker.
    setTopButtonsEnabled(false);
    for (QPushButton *b : {m_add, m_remake, m_deleteRecord})
        b->setEnabled(false);
    m_pickerPanel->show();
    m_pickerSave->setEnabled(true);
    m_pickerCancel->setEnabled(true);
    m_pickerPage->start(SearchBy::Number);
}

// The new record takes its days from the selected record, so it matches the period already there;
// the calendars are used only when no record is current.
void Tgen_pay::addClicked()
{
    const int row = currentRecordIndex();
    if (row >= 0)
        openPicker(PickFor::Add, m_records[row].salaryDateBeg, m_records[row].salaryDateEnd);
    else
        openPicker(PickFor::Add, m_firstDay->selectedDate(), m_lastDay->selectedDate());
}

void Tgen_pay::remakeClicked()
{
    const int row = currentRecordIndex();
    if (row < 0)
        return;
    const PayRecord &record = m_records[row];
    // Kept now because the save comes later, when the record is addressed by this number and no
    // longer by its row.
    m_remakeProcessId = record.processId;
    openPicker(PickFor::Remake, record.salaryDateBeg, record.salaryDateEnd);
    // The search has to follow openPicker, which starts the page. If the number is not found, the
    // picker stays open and another employee can be chosen.
    if (!m_pickerPage->selectNumber(record.perNo, Qt::CaseInsensitive))
        Prompt::current().information(QStringLiteral("ไม่พบรหัสนี้..."));
}

// Asks for confirmation, then runs the one service call that fits m_pickFor. Leaving before the
// save has succeeded keeps the picker open with its stored purpose and days.
void Tgen_pay::pickerSaveClicked()
{
    const std::optional<PrefixSearchPage::Row> employee = m_pickerPage->selectedRow();
    if (!employee) {
        Prompt::current().warning(QStringLiteral("กรุณาเลือกพนักงานในรายชื่อก่อน ..."));
        m_pickerPage->searchBox()->setFocus();
        return;
    }
    if (!Prompt::current().askYesNo(QStringLiteral(" ต้องการสร้างข้อมูลเฉพาะพนักงาน ชื่อ  ") + employee->name +
                                    QStringLiteral(" ใหม่ ... ? ")))
        return;
    int newNumber = 0;
    const bool saved = RecordErrors::runTransactionalSave([&] {
        switch (m_pickFor) {
        case PickFor::NewPeriod:
            newNumber = m_service->createWithEmployee(m_pickFirst, m_pickLast, employee->number, m_overlap);
            break;
        case PickFor::Add:
            m_service->addEmployee(m_shownPeriod, m_pickFirst, m_pickLast, employee->number);
            break;
        case PickFor::Remake:
            m_service->remakeRecord(m_remakeProcessId, employee->number);
            break;
        }
    });
    if (!saved)
        return; // the picker stays open with the choice
    if (m_pickFor == PickFor::NewPeriod) {
        m_shownPeriod = newNumber;
        // For example, 12 was announced but 13 was saved; the operator has to learn the number
        // really used.
        if (newNumber != m_announcedNumber)
            Prompt::current().information(QStringLiteral("เลขที่งวด %1 ถูกเครื่องอื่นใช้ไปแล้ว ข้อมูลจึงบันทึกเป็นงวดเลขที่ %2")
                                              .arg(m_announcedNumber)
                                              .arg(newNumber));
    }
    showPeriod();
}

// Reading the period again also closes the picker and enables the buttons that openPicker had
// disabled.
void Tgen_pay::pickerCancelClicked()
{
    showPeriod();
}

// ---- deleting ----

void Tgen_pay::deletePeriodClicked()
{
    const int row = currentRecordIndex();
    if (row < 0 || !Prompt::current().askYesNo(QStringLiteral(
                       "ต้องการลบข้อมูลตารางการจ่ายเงิน นี้.... ข้อมูลจะไม่สามารถนำกลับมาได้อีก ... ?")))
        return;
    // Copied before the delete, since showPeriod refills m_records and the row would then no
    // longer lead to this number.
    const int workId = m_records[row].workId;
    RecordErrors::runDelete([&] { m_service->deletePeriod(workId); }, [this] { showPeriod(); });
    // m_shownPeriod is left as it is, so once the rows are gone the caption names this number and
    // says it has none.
    showPeriod();
}

void Tgen_pay::deleteRecordClicked()
{
    const int row = currentRecordIndex();
    if (row < 0 ||
        !Prompt::current().askYesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ข้อมูลจะไม่สามารถนำกลับมาได้อีก ... ?")))
        return;
    const int processId = m_records[row].processId;
    RecordErrors::runDelete([&] { m_service->deleteRecord(processId); }, [this] { showPeriod(); });
    showPeriod();
    // showPeriod has selected the first row; this returns to the old position. After index 2 of 5
    // is deleted, the former index 3 is selected; after index 4 is deleted, only 4 rows remain and
    // the first stays selected.
    if (row < m_records.size())
        m_grid->selectRow(row);
}

// ---- finding a period ----

void Tgen_pay::findPeriodClicked()
{
    if (!m_service)
        return;
    try {
        m_periods = m_service->periods();
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return;
    }
    m_periodRows->setRows(m_periods);
    if (!m_periods.isEmpty())
        m_periodList->selectRow(int(m_periods.size()) - 1);
    // The row commands work on the shown period, so they are off while another one is being
    // chosen; showPeriod sets them again.
    for (QPushButton *b : {m_add, m_remake, m_deleteRecord})
        b->setEnabled(false);
    m_pickerPanel->hide();
    m_periodListPanel->show();
    m_periodList->setFocus();
}

void Tgen_pay::periodListBackClicked()
{
    const int row = m_periodList->currentIndex().row();
    // Without a current row, as in an empty list, the period shown before is kept and only read
    // again.
    if (row >= 0 && row < m_periods.size()) {
        const PayPeriodService::Period &p = m_periods[row];
        m_shownPeriod = p.workId;
        // The calendars follow the chosen period, so these are the days a new period would start
        // from next.
        m_firstDay->setSelectedDate(p.first);
        m_lastDay->setSelectedDate(p.last);
    }
    showPeriod();
}
