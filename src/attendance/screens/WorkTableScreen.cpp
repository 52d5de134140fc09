#include "attendance/screens/WorkTableScreen.h"

#include "attendance/SignInSheet.h"
#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "common/TypedTime.h"
#include "ui/ReportPreview.h"
#include "data/DbError.h"
#include "ui/GridView.h"
#include "ui/PrefixSearchPage.h"
#include "gui/RecordErrors.h"
#include "ui/ScreenButtons.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QSize kScreenSize(1270, 610);
const QString kCreateQuestion = QStringLiteral(" ต้องการสร้างตาราง พร้อมพนักงานทั้งหมด ? ");
const QString kNotCreated = QStringLiteral("ไม่ต้องการสร้างตารางประจำวัน ...");
const QString kDeleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
const QString kNoEmployeePicked = QStringLiteral("ยังไม่ได้เลือกพนักงาน ... เลือกพนักงานจากรายชื่อก่อน");

// The schedule boxes: object name, caption; the rest boxes are hidden.
struct BoxDef
{
    const char *name;
    const char *caption;
    bool shown;
};
const BoxDef kBoxes[] = {
    {"wk_start", "เวลาเริ่มงาน", true},     {"rest_start", "เวลาพัก ตั้งแต่", false},
    {"rest_end", "เวลาพัก ถึง", false},     {"wk_end", "เวลาเลิกงาน", true},
    {"minutes", "รวม : นาที", true},        {"rest_minutes", "พัก : นาที", false},
    {"total_minutes", "รวมเวลา : นาที", true},
};

RowTableModel<WorkDayRow>::Columns listColumns()
{
    return {{QStringLiteral("วันที่"), [](const WorkDayRow &r) { return TypedDate::text(r.wkDay); }},
            {QStringLiteral("ประเภทวัน"), [](const WorkDayRow &r) { return r.fgDay; }},
            {QStringLiteral("ประเภทเวลาทำงาน"), [](const WorkDayRow &r) { return r.fgRound; }},
            {QStringLiteral("รหัสพนักงาน"), [](const WorkDayRow &r) { return r.perNo; }},
            {QStringLiteral("ชื่อพนักงาน"), [](const WorkDayRow &r) { return r.perName; }}};
}

}

WorkTableScreen::WorkTableScreen(Shared &shared, const WorkTableConfig &config, QWidget *parent)
    : ChildScreen(shared.gDataPath, config.alias, parent), m_shared(shared), m_config(config)
{
    askBeforeClosingAnEdit({[this] { return m_state != EditState::Normal; }, [this] { saveClicked(); }, [this] { cancelClicked(); }});
    if (hasDatabase())
        m_service = std::make_unique<WorkTableService>(db(), m_config);
    setWindowTitle(m_config.titles[shared.*m_config.mode == 1 ? 1 : 0]);
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };

    auto *left = new QVBoxLayout;
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
    m_calendar->setSelectedDate(QDate::currentDate());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(m_calendar, &QCalendarWidget::clicked, this, &WorkTableScreen::calendarClicked);
    left->addWidget(m_calendar);
    left->addWidget(buildChoices());
    left->addWidget(buildScheduleBoxes());
    left->addStretch();

    auto *listAndPicker = new QHBoxLayout;
    listAndPicker->addWidget(buildList(), 3);
    listAndPicker->addWidget(buildPicker(), 2);

    auto *right = new QVBoxLayout;
    right->addWidget(buildButtons());
    right->addWidget(buildRange());
    right->addLayout(listAndPicker, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    showOrdinarySchedule();
    move(2, 2);
    resize(kScreenSize);
}

// Before any row is shown the boxes hold the ordinary-day schedule; the
// overtime table then shows the current row's, of which there is none.
void WorkTableScreen::showOrdinarySchedule()
{
    if (m_service) {
        try {
            m_ordinary = m_service->ordinarySchedule();
        } catch (const InputError &) {
            // Refused again, with its message, when a table is made.
        } catch (const DbError &e) {
            Prompt::current().error(e.message());
        }
    }
    m_schedule = m_ordinary;
    showSchedule();
    if (m_config.boxRefresh == WorkTableConfig::BoxRefresh::CurrentRow)
        refreshBoxes();
}

QWidget *WorkTableScreen::buildList()
{
    m_listed = new RowTableModel<WorkDayRow>(listColumns(), this);
    m_list = GridView::readOnly(QStringLiteral("rows"), m_listed, this);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 85);
    m_list->setColumnWidth(1, 70);
    m_list->setColumnWidth(2, 110);
    m_list->setColumnWidth(3, 85);
    return m_list;
}

WorkTableScreen::~WorkTableScreen() = default;

QSize WorkTableScreen::sizeHint() const
{
    return kScreenSize;
}

QWidget *WorkTableScreen::buildChoices()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    auto *dayType = new QGroupBox(QStringLiteral("  ประเภทวัน    "), box);
    auto *dayLayout = new QVBoxLayout(dayType);
    const QString dayTexts[] = {QStringLiteral("0) วันธรรมดา"), QStringLiteral("1) วันหยุด")};
    for (int i = 0; i < 2; ++i) {
        m_dayTypes[i] = new QRadioButton(dayTexts[i], dayType);
        m_dayTypes[i]->setObjectName(QStringLiteral("day_type_%1").arg(i));
        dayLayout->addWidget(m_dayTypes[i]);
        connect(m_dayTypes[i], &QRadioButton::clicked, this, &WorkTableScreen::dayTypeClicked);
    }
    m_dayTypes[0]->setChecked(true);
    dayLayout->addStretch();

    auto *round = new QGroupBox(QStringLiteral("  ประเภทเวลาทำงาน  "), box);
    auto *roundLayout = new QVBoxLayout(round);
    roundLayout->setSpacing(0);
    m_roundGroup = new QButtonGroup(this);
    for (int i = 0; i < int(m_rounds.size()); ++i) {
        m_rounds[i] = new QRadioButton(m_config.roundChoices.value(i), round);
        m_rounds[i]->setObjectName(QStringLiteral("round_%1").arg(i));
        m_roundGroup->addButton(m_rounds[i], i);
        roundLayout->addWidget(m_rounds[i]);
    }
    m_rounds[m_config.fgRound.toInt()]->setChecked(true);
    connect(m_roundGroup, &QButtonGroup::idClicked, this, &WorkTableScreen::roundClicked);

    row->addWidget(dayType);
    row->addWidget(round, 1);
    return box;
}

QWidget *WorkTableScreen::buildScheduleBoxes()
{
    auto *group = new QFrame(this);
    group->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(group);
    int line = 0;
    for (int i = 0; i < BoxCount; ++i) {
        m_boxes[i] = new QLineEdit(group);
        m_boxes[i]->setObjectName(QString::fromLatin1(kBoxes[i].name));
        m_boxes[i]->setAccessibleName(QString::fromUtf8(kBoxes[i].caption));
        m_boxes[i]->setReadOnly(true);
        m_boxes[i]->setFixedWidth(90);
        if (!kBoxes[i].shown) {
            m_boxes[i]->hide();
            continue;
        }
        grid->addWidget(new QLabel(QString::fromUtf8(kBoxes[i].caption), group), line, 0, Qt::AlignRight);
        grid->addWidget(m_boxes[i], line++, 1);
    }
    m_process = ScreenButtons::button(QStringLiteral("ประมวลผล"), "process", group);
    connect(m_process, &QPushButton::clicked, this, &WorkTableScreen::refreshBoxes);
    grid->addWidget(m_process, 0, 2);
    grid->setColumnStretch(2, 1);
    return group;
}

// The days from the calendar's date to the last day, made in one go by the
// firm's calendar (mode 0 only).
QWidget *WorkTableScreen::buildRange()
{
    m_range = new QGroupBox(QStringLiteral("  สร้างตารางหลายวัน ตามวันหยุดประจำปี และวันหยุดประจำสัปดาห์  "), this);
    m_range->setObjectName(QStringLiteral("range"));
    auto *row = new QHBoxLayout(m_range);
    row->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่ที่เลือกในปฏิทิน ถึงวันที่"), m_range));
    m_lastDay = new QDateEdit(m_range);
    m_lastDay->setObjectName(QStringLiteral("last_day"));
    m_lastDay->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_lastDay->setCalendarPopup(true);
    const QDate today = QDate::currentDate();
    m_lastDay->setDate(QDate(today.year(), today.month(), 1).addMonths(1).addDays(-1));
    row->addWidget(m_lastDay);
    m_createRange = ScreenButtons::button(QStringLiteral("สร้างตารางทุกวันในช่วงนี้"), "create_range", m_range);
    m_createRange->setMinimumWidth(m_createRange->fontMetrics().horizontalAdvance(m_createRange->text()) + 24);
    connect(m_createRange, &QPushButton::clicked, this, &WorkTableScreen::createRangeClicked);
    row->addWidget(m_createRange);
    row->addStretch();
    return m_range;
}

QWidget *WorkTableScreen::buildButtons()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_showTable = ScreenButtons::button(QStringLiteral("แสดงตาราง"), "show_table", bar);
    m_createAll = ScreenButtons::button(QStringLiteral("สร้างตารางใหม่พร้อมพนักงานทั้งหมด"), "create_all", bar);
    m_addOne = ScreenButtons::button(QStringLiteral("เพิ่มพนักงานรายบุคคล"), "add_one", bar);
    m_edit = ScreenButtons::button(QStringLiteral("แก้ไข"), "edit", bar);
    m_delete = ScreenButtons::button(QStringLiteral("ลบ"), "delete", bar);
    m_print = ScreenButtons::button(QStringLiteral("พิมพ์"), "print", bar);
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", bar);
    // Room around the longest captions, which the style would fit edge to edge.
    for (QPushButton *b : {m_showTable, m_createAll, m_addOne, m_edit, m_delete, m_print, m_close}) {
        b->setMinimumWidth(std::max(80, b->fontMetrics().horizontalAdvance(b->text()) + 24));
        row->addWidget(b);
    }
    row->addStretch();
    connect(m_showTable, &QPushButton::clicked, this, [this] { refreshList(); });
    connect(m_createAll, &QPushButton::clicked, this, &WorkTableScreen::createAllClicked);
    connect(m_addOne, &QPushButton::clicked, this, &WorkTableScreen::addClicked);
    connect(m_edit, &QPushButton::clicked, this, &WorkTableScreen::editClicked);
    connect(m_delete, &QPushButton::clicked, this, &WorkTableScreen::deleteClicked);
    connect(m_print, &QPushButton::clicked, this, &WorkTableScreen::printClicked);
    ScreenButtons::closesScreen(m_close, this);
    return bar;
}

QWidget *WorkTableScreen::buildPicker()
{
    m_pickerPanel = new QFrame(this);
    m_pickerPanel->setObjectName(QStringLiteral("picker"));
    m_pickerPanel->setFrameShape(QFrame::StyledPanel);
    m_pickerPanel->hide();

    m_search = new PrefixSearchPage({QStringLiteral("  ค้นหาโดย  "), QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), 90},
                                    m_pickerPanel);
    m_search->backButton()->hide();
    m_search->setLoader([this](SearchBy by) {
        m_employees = m_service ? m_service->employees(by) : QList<WorkTableService::Employee>();
        QList<PrefixSearchPage::Row> rows;
        for (const auto &e : m_employees)
            rows.append({e.perNo, e.perName});
        return rows;
    });
    // After the page has found the row: the box shows the whole number or name.
    connect(m_search->searchBox(), &QLineEdit::returnPressed, this, &WorkTableScreen::pickerSearchEntered);
    connect(m_search, &PrefixSearchPage::currentRowChanged, this, [this](int row) { pickerRowChanged(row); });

    m_pickedNo = new QLineEdit(m_pickerPanel);
    m_pickedNo->setObjectName(QStringLiteral("picked_no"));
    m_pickedNo->setReadOnly(true);
    m_pickedNo->setFixedWidth(110);
    m_pickedName = new QLineEdit(m_pickerPanel);
    m_pickedName->setObjectName(QStringLiteral("picked_name"));
    m_pickedName->setReadOnly(true);
    m_save = ScreenButtons::button(QStringLiteral("บันทึก"), "save", m_pickerPanel);
    m_cancel = ScreenButtons::button(QStringLiteral("ยกเลิก"), "cancel", m_pickerPanel);
    connect(m_save, &QPushButton::clicked, this, &WorkTableScreen::saveClicked);
    connect(m_cancel, &QPushButton::clicked, this, &WorkTableScreen::cancelClicked);

    auto *picked = new QHBoxLayout;
    picked->addWidget(m_pickedNo);
    picked->addWidget(m_pickedName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(m_pickerPanel);
    layout->addWidget(m_search, 1);
    layout->addLayout(picked);
    layout->addLayout(buttons);
    return m_pickerPanel;
}

void WorkTableScreen::firstActivation()
{
    m_mode = m_shared.*m_config.mode == 1 ? 1 : 0;
    setWindowTitle(m_config.titles[m_mode]);
    const bool createMode = m_mode == 0;
    m_createAll->setVisible(createMode);
    m_range->setVisible(createMode);
    for (QPushButton *b : {m_addOne, m_edit, m_delete})
        b->setVisible(!createMode);
    const QString video = m_config.helpVideos[m_mode];
    if (!video.isEmpty() && !m_help) {
        m_help = ScreenButtons::helpVideo(video, this);
        static_cast<QHBoxLayout *>(m_close->parentWidget()->layout())->insertWidget(0, m_help);
    }
    m_print->setEnabled(false);
    setEditState(EditState::Normal);
    if (!m_service)
        for (QPushButton *b : {m_showTable, m_createAll, m_addOne, m_edit, m_delete, m_process, m_createRange})
            b->setEnabled(false);
    reactivated();
}

// Every activation reads the employee list again. While an employee is
// being chosen the choice and the chosen employee stay; else the list goes
// back to number order.
void WorkTableScreen::reactivated()
{
    if (!m_service)
        return;
    if (m_state == EditState::Normal) {
        m_search->start(SearchBy::Number);
    } else {
        const QString picked = pickedPerNo();
        m_search->load();
        selectEmployee(picked);
    }
    if (m_config.boxesOnActivation)
        refreshBoxes();
}

void WorkTableScreen::setEditState(EditState state)
{
    m_state = state;
    const bool normal = state == EditState::Normal;
    m_pickerPanel->setVisible(!normal);
    for (QPushButton *b : {m_createAll, m_addOne, m_edit, m_delete, m_createRange})
        b->setEnabled(normal && m_service);
}

QString WorkTableScreen::fgDay() const
{
    return m_dayTypes[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

const WorkDayRow *WorkTableScreen::currentRow() const
{
    const int row = m_list->currentIndex().row();
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

void WorkTableScreen::showSchedule()
{
    const WorkSchedule &s = m_schedule;
    m_boxes[Start]->setText(TypedTime::timeText(s.start));
    m_boxes[RestStart]->setText(TypedTime::timeText(s.restStart));
    m_boxes[RestEnd]->setText(TypedTime::timeText(s.restEnd));
    m_boxes[End]->setText(TypedTime::timeText(s.end));
    const int minutes = WorkTableService::minutesBetween(s.start, s.end);
    m_boxes[Minutes]->setText(QString::number(minutes));
    m_boxes[RestMinutes]->setText(QString::number(WorkTableService::minutesBetween(s.restStart, s.restEnd)));
    m_boxes[TotalMinutes]->setText(QString::number(minutes));
}

// Start and end follow the day's rows (the rule of the table); the rest
// times stay as they are.
void WorkTableScreen::refreshBoxes()
{
    if (m_config.boxRefresh == WorkTableConfig::BoxRefresh::CurrentRow) {
        const WorkDayRow *row = currentRow();
        m_schedule.start = row ? row->wkStart : QTime(0, 0);
        m_schedule.end = row ? row->wkEnd : QTime(0, 0);
    } else {
        std::optional<WorkSchedule> first;
        try {
            if (m_service)
                first = m_service->firstRowTimes(m_calendar->selectedDate(), fgDay());
        } catch (const DbError &e) {
            Prompt::current().error(e.message());
        }
        m_schedule.start = first ? first->start : m_ordinary.start;
        m_schedule.end = first ? first->end : m_ordinary.end;
    }
    showSchedule();
}

// The schedule that creating and adding write: from the settings, for the
// chosen day type. False (the message shown) when a setting cannot be read.
bool WorkTableScreen::loadSchedule()
{
    try {
        m_schedule = m_service->scheduleOf(fgDay());
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
        return false;
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return false;
    }
    showSchedule();
    return true;
}

void WorkTableScreen::refreshList(int moveTo)
{
    m_rows.clear();
    try {
        if (m_service)
            m_rows = m_service->rows(m_calendar->selectedDate(), fgDay());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    m_listed->setRows(m_rows);
    if (!m_rows.isEmpty()) {
        const int row = qBound(0, moveTo < 0 ? int(m_rows.size()) - 1 : moveTo, int(m_rows.size()) - 1);
        m_list->setCurrentIndex(m_listed->index(row, 0));
        m_list->scrollTo(m_listed->index(row, 0));
    }
    m_print->setEnabled(!m_rows.isEmpty());
}

void WorkTableScreen::selectEmployee(const QString &perNo)
{
    for (int i = 0; i < m_employees.size(); ++i) {
        if (m_employees[i].perNo.compare(perNo, Qt::CaseInsensitive) == 0) {
            m_search->selectRow(i);
            return;
        }
    }
    m_search->selectRow(-1);
    pickerRowChanged(-1);
}

QString WorkTableScreen::pickedPerNo() const
{
    // The employee the boxes under the list show: the list's current row.
    const int row = m_search->currentRow();
    return row >= 0 && row < m_employees.size() ? m_employees[row].perNo : QString();
}

void WorkTableScreen::pickerRowChanged(int row)
{
    const bool valid = row >= 0 && row < m_employees.size();
    m_pickedNo->setText(valid ? m_employees[row].perNo : QString());
    m_pickedName->setText(valid ? m_employees[row].perName : QString());
}

void WorkTableScreen::pickerSearchEntered()
{
    // The page has moved the list to the first match (or said it found none).
    using Employee = WorkTableService::Employee;
    const SearchBy by = m_search->searchBy();
    const int row = findPrefix(m_employees, by, m_search->searchBox()->text(), &Employee::perNo, &Employee::perName);
    if (row < 0)
        return;
    m_search->searchBox()->setText(by == SearchBy::Number ? m_employees[row].perNo : m_employees[row].perName);
    m_save->setFocus();
}

void WorkTableScreen::calendarClicked()
{
    if (m_config.listFirstOnClick) {
        refreshList();
        refreshBoxes();
    } else {
        refreshBoxes();
        refreshList();
    }
}

void WorkTableScreen::dayTypeClicked()
{
    if (m_config.listFirstOnClick)
        refreshList();
    refreshBoxes();
}

void WorkTableScreen::roundClicked(int code)
{
    const int accepted = m_config.fgRound.toInt();
    if (code != accepted) {
        Prompt::current().warning(m_config.roundRefusal);
        m_rounds[accepted]->setChecked(true);
        return;
    }
    refreshList();
    refreshBoxes();
}

void WorkTableScreen::createAllClicked()
{
    if (!m_service || !loadSchedule())
        return;
    if (!Prompt::current().askYesNo(kCreateQuestion)) {
        Prompt::current().information(kNotCreated);
        return;
    }
    QProgressDialog progress(QStringLiteral("กำลังสร้างตาราง ..."), QString(), 0, 0, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    int made = 0;
    const bool saved = RecordErrors::runTransactionalSave([&] {
        made = m_service->createDay(m_calendar->selectedDate(), fgDay(), [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
        });
    });
    progress.reset();
    if (saved)
        Prompt::current().information(QStringLiteral("สร้างตารางเรียบร้อยแล้ว จำนวน %1 รายการ").arg(made));
    refreshList();
    m_boxes[Start]->setFocus();
}

// Every day of the range in a transaction of its own: a working day the
// ordinary table, a holiday of the calendar the holiday table, a weekly day
// off nothing; with "1) วันหยุด" chosen every day the holiday table. Days made
// already are skipped and told.
void WorkTableScreen::createRangeClicked()
{
    if (!m_service)
        return;
    const QDate first = m_calendar->selectedDate();
    const QDate last = m_lastDay->date();
    if (last < first) {
        Prompt::current().warning(QStringLiteral("ถึงวันที่ อยู่ก่อนวันที่ที่เลือกในปฏิทิน ... ยังไม่ได้สร้างตาราง"));
        return;
    }
    const bool allHolidays = fgDay() == QLatin1String("1");
    const QString how = allHolidays ? QStringLiteral("เป็นตารางวันหยุดทุกวัน")
                                    : QStringLiteral("ตามวันหยุดประจำปีและวันหยุดประจำสัปดาห์");
    if (!Prompt::current().askYesNo(QStringLiteral(" ต้องการสร้างตาราง พร้อมพนักงานทั้งหมด ตั้งแต่วันที่ %1 ถึงวันที่ %2 %3 ? ")
                                        .arg(TypedDate::text(first), TypedDate::text(last), how))) {
        Prompt::current().information(kNotCreated);
        return;
    }
    QProgressDialog progress(QStringLiteral("กำลังสร้างตาราง ..."), QString(), 0, int(first.daysTo(last)) + 1, this);
    progress.setObjectName(QStringLiteral("range_progress"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // A month of days is long work: the progress shows from the first day.
    progress.setMinimumDuration(0);
    WorkTableService::RangeResult result;
    const bool saved = RecordErrors::runTransactionalSave([&] {
        result = m_service->createRange(first, last, allHolidays, [&progress](const QDate &day, int done, int total) {
            progress.setLabelText(QStringLiteral("กำลังสร้างตารางวันที่ %1 ... (%2 / %3 วัน)")
                                      .arg(TypedDate::text(day))
                                      .arg(done)
                                      .arg(total));
            progress.setValue(done);
        });
    });
    progress.reset();
    if (saved) {
        QString text = QStringLiteral("สร้างตารางเรียบร้อยแล้ว %1 วัน จำนวน %2 รายการ").arg(result.daysMade).arg(result.rowsMade);
        if (!result.skipped.isEmpty()) {
            QStringList days;
            for (const QDate &d : result.skipped)
                days << TypedDate::text(d);
            text += QStringLiteral("\nข้ามวันที่มีตารางอยู่แล้ว %1 วัน : %2").arg(result.skipped.size()).arg(days.join(QStringLiteral(", ")));
        }
        if (result.daysOff > 0)
            text += QStringLiteral("\nวันหยุดประจำสัปดาห์ (ไม่สร้างตาราง) %1 วัน").arg(result.daysOff);
        Prompt::current().information(text);
    }
    refreshList();
}

void WorkTableScreen::addClicked()
{
    if (!m_service || !loadSchedule())
        return;
    setEditState(EditState::Add);
    m_search->start(m_search->searchBy());
}

void WorkTableScreen::editClicked()
{
    const WorkDayRow *row = currentRow();
    if (!m_service || !row)
        return;
    // The edit writes the boxes' times: let them show the day's times first
    // (the overtime table's boxes would otherwise still hold midnight).
    refreshBoxes();
    m_editedWorkId = row->workId;
    setEditState(EditState::Edit);
    selectEmployee(row->perNo);
    m_search->searchBox()->setFocus();
}

void WorkTableScreen::saveClicked()
{
    const QString perNo = pickedPerNo();
    if (perNo.isEmpty()) {
        Prompt::current().warning(kNoEmployeePicked);
        return;
    }
    const WorkTableService::Entry entry{m_calendar->selectedDate(), fgDay(), perNo, m_schedule};
    const bool adding = m_state == EditState::Add;
    const int editedRow = m_list->currentIndex().row();
    const int workId = m_editedWorkId;
    const bool saved = RecordErrors::runTransactionalSave([&] {
        if (adding)
            m_service->add(entry);
        else
            m_service->edit(workId, entry);
    });
    if (!saved)
        return; // the picker stays open with the chosen employee
    setEditState(EditState::Normal);
    refreshList(adding ? -1 : editedRow);
}

void WorkTableScreen::cancelClicked()
{
    setEditState(EditState::Normal);
}

void WorkTableScreen::deleteClicked()
{
    const WorkDayRow *row = currentRow();
    if (!m_service || !row)
        return;
    if (!Prompt::current().askYesNo(kDeleteQuestion))
        return;
    const int workId = row->workId;
    const int at = m_list->currentIndex().row();
    if (RecordErrors::runDelete([&] { m_service->remove(workId); }, [this] { refreshList(); }))
        refreshList(at);
}

PageModel WorkTableScreen::signInSheet() const
{
    // The sheet heads the rows it lists with their day and their window: the
    // current row's, else the first listed row's (the boxes of the overtime
    // table show a window only while a row is chosen).
    const WorkDayRow *row = currentRow();
    if (!row && !m_rows.isEmpty())
        row = &m_rows.first();
    const QDate day = row ? row->wkDay : m_calendar->selectedDate();
    const QString start = row ? TypedTime::timeText(row->wkStart) : m_boxes[Start]->text();
    const QString end = row ? TypedTime::timeText(row->wkEnd) : m_boxes[End]->text();
    return SignInSheet({m_config.sheetTitle, TypedDate::text(day), start, end}).layout(m_rows);
}

void WorkTableScreen::printClicked()
{
    if (m_rows.isEmpty())
        return;
    m_preview(signInSheet());
}
