/*
 * Enters arrival times, departure times or absences for the people on one day's list;
 * AttendanceEntryMode decides which of the three. loadList reads the rows for the chosen date, day
 * type and round into m_rows and the table, and showRow copies the current row into the boxes.
 * editClicked remembers the row and its work id and turns on m_editing, which keeps showRow from
 * overwriting what is typed. saveClicked writes through AttendanceEntryService, or
 * LeaveRangeService for a leave of several or half days, and then reloads; cancelClicked shows the
 * row as it was read.
 */
#include "attendance/screens/Tgen_arrive_easy.h"

#include "attendance/AttendanceEntryReport.h"
#include "attendance/AttendanceStamp.h"
#include "attendance/LeaveRangeService.h"
#include "common/AttendanceCodes.h"
#include "common/LeaveKinds.h"
#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "common/TypedTime.h"
#include "ui/ReportPreview.h"
#include "data/DbError.h"
#include "personnel/PersonPhotoFolder.h"
#include "ui/EnterChain.h"
#include "ui/GridView.h"
#include "gui/RecordErrors.h"
#include "ui/ScreenButtons.h"
#include "ui/TypedBox.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QSize kScreenSize(1240, 640);
const QSize kPhotoSize(150, 170);
// Midnight counts as no time recorded: isStamped rejects it, and the time boxes show it for a row
// with no valid time.
const QTime kMidnight(0, 0);
// The row of "ลาอื่น ๆ" in the absence list (the list row is the code).
constexpr int kOtherLeaveRow = 9;
const QString kNothingToEdit = QStringLiteral("ไม่มีข้อมูลให้แก้ไข...");
const QString kNotFound = QStringLiteral("ไม่พบรายการที่ค้นหา...");
const QString kRoundRefused =
    QStringLiteral("เลือกประเภทเวลาทำงานไม่ถูกต้อง...  เวลาที่เลือก ระบบยังไม่รองรับ...");
const QString kSaveFailed = QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
const QString kTimeHint = QStringLiteral("รูปแบบ เช่น 8:31 = 8.31 น. ,  9 = 9.00 น. , 17:30 = 17.30 น");
// The two rounds roundClicked accepts, written as fgRound returns them: the id of the checked
// button as text.
const QString kNormalRound = QStringLiteral("0");
const QString kOvertimeRound = QStringLiteral("5");

// The order is tied to the widths buildList sets by index: 0 is the number, 2 and 4 are the times,
// and each # column holds the code of the time to its left.
RowTableModel<WorkDayRow>::Columns listColumns()
{
    return {{QStringLiteral("รหัสพนักงาน"), [](const WorkDayRow &r) { return r.perNo; }},
            {QStringLiteral("ชื่อพนักงาน"), [](const WorkDayRow &r) { return r.perName; }},
            {QStringLiteral("เวลามา"), [](const WorkDayRow &r) { return TypedTime::timeText(r.wkIn); }},
            {QStringLiteral("#"), [](const WorkDayRow &r) { return r.fgArrive; }},
            {QStringLiteral("เวลากลับ"), [](const WorkDayRow &r) { return TypedTime::timeText(r.wkOut); }},
            {QStringLiteral("#"), [](const WorkDayRow &r) { return r.fgOut; }}};
}

bool isStamped(const QTime &t)
{
    return t.isValid() && t != kMidnight;
}

QString shownTime(const QTime &t)
{
    return TypedTime::timeText(t.isValid() ? t : kMidnight);
}

// A box the operator cannot type into: Tab and clicks pass it by.
QLineEdit *statusBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLineEdit *timeBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setMaxLength(8);
    box->setFixedWidth(110);
    return box;
}

}

Tgen_arrive_easy::Tgen_arrive_easy(Shared &shared, QWidget *parent)
    : ChildScreen(shared.gDataPath, QStringLiteral("d_create_arrive"), parent), m_shared(shared),
      m_mode(&AttendanceEntryMode::of(shared.gAttendanceEntryMode))
{
    // Hands the base class the state of the edit and the two ways to end it; both are the same
    // handlers the buttons use.
    askBeforeClosingAnEdit({[this] { return m_editing; }, [this] { saveClicked(); }, [this] { cancelClicked(); }});
    // m_service stays null without a database. loadList, report, editClicked, saveClicked and
    // showPhoto test it before use; saveLeaveRange relies on saveClicked having done so.
    if (hasDatabase())
        m_service = std::make_unique<AttendanceEntryService>(db());
    setWindowTitle(m_mode->title);
    // printClicked hands its pages to whatever function is held here; exec keeps it waiting, so
    // the list is reloaded after the preview closes.
    m_preview = [this](const PageModel &pages) { ReportPreview(pages, this).exec(); };

    auto *left = new QVBoxLayout;
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
    m_calendar->setSelectedDate(QDate::currentDate());
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(m_calendar, &QCalendarWidget::clicked, this, &Tgen_arrive_easy::dayChanged);
    left->addWidget(m_calendar);
    left->addWidget(buildChoices());
    m_photo = new QLabel(QStringLiteral("รูป"), this);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFixedSize(kPhotoSize);
    m_photo->setFrameShape(QFrame::Box);
    m_photo->setAlignment(Qt::AlignCenter);
    left->addWidget(m_photo, 0, Qt::AlignHCenter);
    left->addStretch();

    auto *listAndEntry = new QHBoxLayout;
    listAndEntry->addWidget(buildList(), 1);
    listAndEntry->addWidget(buildEntry());

    auto *right = new QVBoxLayout;
    right->addWidget(buildToolbar());
    right->addWidget(buildSearch());
    right->addLayout(listAndEntry, 1);
    // The list's status codes under one caption, as the report lists have it.
    auto *legend = new QLabel(AttendanceCodes::listLegend(), this);
    legend->setObjectName(QStringLiteral("legend"));
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("count"));
    right->addWidget(legend);
    right->addWidget(m_description);
    right->addWidget(m_count);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    // Comes after the builders above, since it uses the search box, the list, the time boxes and
    // the absence list they create.
    buildEnterOrder();
    showPhoto({});
    move(5, 5);
    resize(kScreenSize);
}

Tgen_arrive_easy::~Tgen_arrive_easy() = default;

QSize Tgen_arrive_easy::sizeHint() const
{
    return kScreenSize;
}

QWidget *Tgen_arrive_easy::buildChoices()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    m_roundBox = new QGroupBox(QStringLiteral("  เวลาทำงาน  "), box);
    m_roundBox->setObjectName(QStringLiteral("round_choice"));
    auto *roundLayout = new QVBoxLayout(m_roundBox);
    roundLayout->setSpacing(0);
    m_roundGroup = new QButtonGroup(this);
    // One text for each button in m_rounds; the index is also the button's id in the group, and so
    // the round code. Codes 1 to 4 are shown, but roundClicked turns them back to 0.
    const QString roundTexts[] = {QStringLiteral("0) ปกติ"),  QStringLiteral("1) -----"), QStringLiteral("2) -----"),
                                  QStringLiteral("3) -----"), QStringLiteral("4) -----"), QStringLiteral("5) OT")};
    for (int i = 0; i < int(m_rounds.size()); ++i) {
        m_rounds[i] = new QRadioButton(roundTexts[i], m_roundBox);
        m_rounds[i]->setObjectName(QStringLiteral("round_%1").arg(i));
        m_roundGroup->addButton(m_rounds[i], i);
        roundLayout->addWidget(m_rounds[i]);
    }
    m_rounds[0]->setChecked(true);
    // idClicked comes from a click by the operator, not from setChecked, so checking round 0 in
    // code, here or in roundClicked, does not call the handler again.
    connect(m_roundGroup, &QButtonGroup::idClicked, this, &Tgen_arrive_easy::roundClicked);

    m_dayTypeBox = new QGroupBox(QStringLiteral("  ประเภทวันทำงาน  "), box);
    m_dayTypeBox->setObjectName(QStringLiteral("day_type_choice"));
    auto *dayLayout = new QVBoxLayout(m_dayTypeBox);
    const QString dayTexts[] = {QStringLiteral("0) ธรรมดา"), QStringLiteral("1) วันหยุด")};
    for (int i = 0; i < 2; ++i) {
        m_dayTypes[i] = new QRadioButton(dayTexts[i], m_dayTypeBox);
        m_dayTypes[i]->setObjectName(QStringLiteral("day_type_%1").arg(i));
        dayLayout->addWidget(m_dayTypes[i]);
        connect(m_dayTypes[i], &QRadioButton::clicked, this, &Tgen_arrive_easy::dayChanged);
    }
    m_dayTypes[0]->setChecked(true);
    dayLayout->addStretch();

    row->addWidget(m_roundBox, 1);
    row->addWidget(m_dayTypeBox, 1);
    return box;
}

QWidget *Tgen_arrive_easy::buildToolbar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ScreenButtons::helpVideo(m_mode->helpVideo, bar));
    m_showTable = ScreenButtons::button(QStringLiteral("แสดงตาราง"), "show_table", bar);
    m_print = ScreenButtons::button(QStringLiteral("***พิมพ์"), "print", bar);
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", bar);
    for (QPushButton *b : {m_showTable, m_print, m_close}) {
        // At least 90 pixels, or the caption with 24 to spare: a caption 50 wide gets 90, one 100
        // wide gets 124.
        b->setMinimumWidth(std::max(90, b->fontMetrics().horizontalAdvance(b->text()) + 24));
        row->addWidget(b);
    }
    row->addStretch();
    connect(m_showTable, &QPushButton::clicked, this, [this] { loadList(); });
    connect(m_print, &QPushButton::clicked, this, &Tgen_arrive_easy::printClicked);
    ScreenButtons::closesScreen(m_close, this);
    return bar;
}

QWidget *Tgen_arrive_easy::buildSearch()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto *choice = new QGroupBox(QStringLiteral("  ค้นหาโดย  "), bar);
    auto *choiceLayout = new QHBoxLayout(choice);
    m_searchByNo = new QRadioButton(QStringLiteral("รหัสพนักงาน"), choice);
    m_searchByNo->setObjectName(QStringLiteral("search_by_no"));
    m_searchByName = new QRadioButton(QStringLiteral("ชื่อพนักงาน"), choice);
    m_searchByName->setObjectName(QStringLiteral("search_by_name"));
    m_searchByNo->setChecked(true);
    choiceLayout->addWidget(m_searchByNo);
    choiceLayout->addWidget(m_searchByName);
    m_searchCaption = new QLabel(QStringLiteral("รหัสที่ต้องการค้นหา"), bar);
    m_searchBox = new QLineEdit(bar);
    m_searchBox->setObjectName(QStringLiteral("search_text"));
    m_searchBox->setAccessibleName(QStringLiteral("ค้นหา"));
    m_searchBox->setMaximumWidth(260);
    row->addWidget(choice);
    row->addWidget(m_searchCaption);
    row->addWidget(m_searchBox, 1);
    row->addStretch();
    // One connection covers both choices, because checking either button toggles this one. It is
    // made after setChecked above, so no list is loaded during construction.
    connect(m_searchByNo, &QRadioButton::toggled, this, [this](bool) { searchByChanged(); });
    return bar;
}

QWidget *Tgen_arrive_easy::buildList()
{
    m_listed = new RowTableModel<WorkDayRow>(listColumns(), this);
    m_list = GridView::readOnly(QStringLiteral("rows"), m_listed, this);
    m_list->setColumnWidth(0, 95);
    m_list->setColumnWidth(1, 200);
    m_list->setColumnWidth(2, 80);
    m_list->setColumnWidth(3, 30);
    m_list->setColumnWidth(4, 80);
    m_list->horizontalHeader()->setStretchLastSection(true);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_listQuiet)
            showRow(false);
    });
    // Needed beside currentChanged: a click on the row that is already current changes no index,
    // yet it still has to fill the status boxes and the search box.
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex &at) { listClicked(at.row()); });
    connect(m_list, &QTableView::doubleClicked, this, [this] { editClicked(); });
    return m_list;
}

QWidget *Tgen_arrive_easy::buildArrivalPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    m_arrivalStatus = statusBox("arrival_status", QStringLiteral("สถานะการทำงาน"), page);
    m_times[ArrivalTime] = timeBox("arrival_time", QStringLiteral("เวลามาทำงาน"), page);
    grid->addWidget(new QLabel(QStringLiteral("สถานะการทำงาน"), page), 0, 0);
    grid->addWidget(m_arrivalStatus, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("เวลามาทำงาน"), page), 1, 0);
    grid->addWidget(m_times[ArrivalTime], 1, 1);
    auto *hint = new QLabel(kTimeHint, page);
    hint->setObjectName(QStringLiteral("time_hint"));
    hint->setWordWrap(true);
    grid->addWidget(hint, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget *Tgen_arrive_easy::buildDeparturePage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    m_times[DepartureTime] = timeBox("departure_time", QStringLiteral("เวลาเลิกงาน"), page);
    m_departureStatus = statusBox("departure_status", QStringLiteral("สถานะการออกจากที่ทำงาน"), page);
    grid->addWidget(new QLabel(QStringLiteral("เวลาเลิกงาน"), page), 0, 0);
    grid->addWidget(m_times[DepartureTime], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("สถานะการออกจากที่ทำงาน"), page), 1, 0);
    grid->addWidget(m_departureStatus, 1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *Tgen_arrive_easy::buildAbsencePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("สถานะการทำงาน"), page));
    m_absence = new QListWidget(page);
    m_absence->setObjectName(QStringLiteral("absence_status"));
    m_absence->addItems(AttendanceCodes::statusList());
    m_absence->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents); // as tall as its seven kinds
    layout->addWidget(m_absence, 1);
    layout->addWidget(buildLeaveRange(page));
    connect(m_absence, &QListWidget::itemClicked, this, [this] { absenceChosen(); });
    // The kind of an other leave beside its caption, on one line: the page
    // shares the screen's height with the range of days below the list.
    auto *otherRow = new QHBoxLayout;
    otherRow->addWidget(new QLabel(QStringLiteral("ลาอื่น ๆ :"), page));
    m_otherKind = new QComboBox(page);
    m_otherKind->setObjectName(QStringLiteral("other_leave_kind"));
    // The entry with the empty key must stay first: for a kind it does not hold, findData gives
    // -1, which the callers raise to index 0.
    m_otherKind->addItem(QStringLiteral("ลาอื่น ๆ (ไม่ได้รับค่าจ้าง)"), QString());
    for (const LeaveKinds::Kind &k : LeaveKinds::otherKinds())
        m_otherKind->addItem(k.name, k.key);
    m_otherKind->setEnabled(false);
    otherRow->addWidget(m_otherKind, 1);
    layout->addLayout(otherRow);
    // currentRowChanged also follows setCurrentRow, so opening a row for editing sets the state of
    // the kind box as a click does. No current row gives -1 and turns it off.
    connect(m_absence, &QListWidget::currentRowChanged, this,
            [this](int row) { m_otherKind->setEnabled(row == kOtherLeaveRow); });
    return page;
}

QWidget *Tgen_arrive_easy::buildLeaveRange(QWidget *page)
{
    m_leaveRange = new QGroupBox(QStringLiteral("  ลาหลายวัน / ลาครึ่งวัน  "), page);
    m_leaveRange->setObjectName(QStringLiteral("leave_range"));
    auto *grid = new QGridLayout(m_leaveRange);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), m_leaveRange), 0, 0);
    m_leaveLast = new QDateEdit(m_leaveRange);
    m_leaveLast->setObjectName(QStringLiteral("leave_last"));
    m_leaveLast->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_leaveLast->setCalendarPopup(true);
    grid->addWidget(m_leaveLast, 0, 1, 1, 2);
    // The index is the half-day code found in the row's leaveHalf and sent in the request: 0 the
    // whole day, 1 the morning, 2 the afternoon.
    const QString halves[] = {QStringLiteral("ทั้งวัน"), QStringLiteral("ครึ่งเช้า"), QStringLiteral("ครึ่งบ่าย")};
    auto *group = new QButtonGroup(m_leaveRange);
    for (int i = 0; i < 3; ++i) {
        m_leaveHalf[i] = new QRadioButton(halves[i], m_leaveRange);
        m_leaveHalf[i]->setObjectName(QStringLiteral("leave_half_%1").arg(i));
        group->addButton(m_leaveHalf[i], i);
        grid->addWidget(m_leaveHalf[i], 1, i);
    }
    m_leaveHalf[0]->setChecked(true);
    // How the days are counted, as a tip: the page has no height to spare.
    m_leaveRange->setToolTip(QStringLiteral("ลาคลอดนับทุกวัน ลาอื่นนับเฉพาะวันทำงาน"));
    // Off until editClicked turns it on for an absence in round 0; saveClicked takes the enabled
    // state as the sign that a range may be saved.
    m_leaveRange->setEnabled(false);
    return m_leaveRange;
}

// Records a leave of several days or of half a day for the row being edited. False means there was
// nothing of that kind and saveClicked goes on with the ordinary save; true means the request was
// dealt with, saved or refused, and saveClicked must stop.
bool Tgen_arrive_easy::saveLeaveRange(const QString &code)
{
    const QDate first = m_calendar->selectedDate();
    const QDate last = m_leaveLast->date();
    const int half = m_leaveHalf[2]->isChecked() ? 2 : m_leaveHalf[1]->isChecked() ? 1 : 0;
    // The first day is the calendar's. A last day equal to it with half 0 is a plain one-day
    // leave, left to saveClicked; the same day with half 1 is taken here.
    if (last == first && half == 0)
        return false;
    const WorkDayRow *row = m_editedRow >= 0 && m_editedRow < m_rows.size() ? &m_rows[m_editedRow] : nullptr;
    if (!row)
        return false;
    const LeaveRangeService::Request request{row->perNo, first, last, code, half};
    LeaveRangeService::Result result;
    if (!RecordErrors::runTransactionalSave([&] { result = LeaveRangeService(m_service->database()).record(request); },
                                            kSaveFailed))
        return true; // still editing, with what was chosen
    QStringList days;
    for (const QDate &d : result.days)
        days << TypedDate::text(d);
    // The message must come before loadList: row points into m_rows, which loadList clears. A half
    // day shows the word for half in place of the count, and code 5 adds the calendar days beside
    // the days recorded.
    Prompt::current().information(
        QStringLiteral("บันทึก%1 ของพนักงานรหัส %2 แล้ว %3 วัน%4\n%5")
            .arg(AttendanceCodes::arriveText(code), row->perNo)
            .arg(half ? QStringLiteral("ครึ่ง") : QString::number(result.days.size()))
            .arg(code == QLatin1String("5") ? QStringLiteral(" (นับตามปฏิทิน %1 วัน)").arg(result.calendarDays) : QString())
            .arg(days.join(QStringLiteral(", "))));
    loadList(m_editedRow);
    focusAfterSave();
    return true;
}

QWidget *Tgen_arrive_easy::buildEntry()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("entry"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedWidth(330);
    m_pages = new QStackedWidget(panel);
    m_pages->setObjectName(QStringLiteral("entry_pages"));
    // The order of adding gives the pages their indexes: 0 arrival, 1 departure, 2 absence.
    // m_mode->page is used as such an index, and pageTitles follows the same order.
    m_pages->addWidget(buildArrivalPage());
    m_pages->addWidget(buildDeparturePage());
    m_pages->addWidget(buildAbsencePage());
    const QString pageTitles[] = {QStringLiteral("เวลามา"), QStringLiteral("เวลากลับ"), QStringLiteral("ลา / ขาด")};
    auto *pageTitle = new QLabel(pageTitles[m_mode->page], panel);
    pageTitle->setObjectName(QStringLiteral("page_title"));
    QFont bold = pageTitle->font();
    bold.setBold(true);
    pageTitle->setFont(bold);

    m_edit = ScreenButtons::button(QStringLiteral("แ&ก้ไข"), "edit", panel);
    m_save = ScreenButtons::button(QStringLiteral("บันทึก"), "save", panel);
    m_cancel = ScreenButtons::button(QStringLiteral("ยกเลิก"), "cancel", panel);
    connect(m_edit, &QPushButton::clicked, this, &Tgen_arrive_easy::editClicked);
    connect(m_save, &QPushButton::clicked, this, &Tgen_arrive_easy::saveClicked);
    connect(m_cancel, &QPushButton::clicked, this, &Tgen_arrive_easy::cancelClicked);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_edit, m_save, m_cancel})
        buttons->addWidget(b);

    auto *after = new QGroupBox(QStringLiteral("หลังจากบันทึกแล้วให้ตัวเลือกไปรอที่"), panel);
    auto *afterLayout = new QHBoxLayout(after);
    m_afterToSearch = new QRadioButton(QStringLiteral("รหัส"), after);
    m_afterToSearch->setObjectName(QStringLiteral("after_to_search"));
    m_afterToList = new QRadioButton(QStringLiteral("ตาราง"), after);
    m_afterToList->setObjectName(QStringLiteral("after_to_list"));
    m_afterToList->setChecked(true);
    afterLayout->addWidget(m_afterToSearch);
    afterLayout->addWidget(m_afterToList);

    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(pageTitle);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    layout->addWidget(after);
    return panel;
}

void Tgen_arrive_easy::buildEnterOrder()
{
    m_enter = new EnterChain(this);
    // Each box gets what Enter does in it: a search that finds someone leads to the edit button,
    // Enter in the list opens the row, and a valid time or a chosen absence leads to the save
    // button while editing.
    m_enter->add(m_searchBox, [this] { searchEntered(); })
        .add(m_list, [this] { editClicked(); })
        .add(m_times[ArrivalTime], [this] { timeEntered(ArrivalTime); })
        .add(m_times[DepartureTime], [this] { timeEntered(DepartureTime); })
        .add(m_absence, [this] { absenceChosen(); });
    // Leaving a time box by other means shows its text as it will be read.
    connect(m_times[ArrivalTime], &QLineEdit::editingFinished, this, [this] { previewTimeStatus(ArrivalTime); });
    connect(m_times[DepartureTime], &QLineEdit::editingFinished, this,
            [this] { previewTimeStatus(DepartureTime); });
}

void Tgen_arrive_easy::firstActivation()
{
    // Read again because the constructor's choice may be older than the value now in
    // gAttendanceEntryMode; the page shown and the kind saved both depend on it.
    m_mode = &AttendanceEntryMode::of(m_shared.gAttendanceEntryMode);
    setWindowTitle(m_mode->title);
    m_pages->setCurrentIndex(m_mode->page);
    // Operators above level 2 work on today's ordinary-day, normal-hours rows.
    const bool locked = m_shared.gUserLevel.toInt() > 2;
    for (QWidget *w : {static_cast<QWidget *>(m_calendar), static_cast<QWidget *>(m_roundBox),
                       static_cast<QWidget *>(m_dayTypeBox)})
        w->setEnabled(!locked);
    if (!m_service)
        for (QPushButton *b : {m_showTable, m_print, m_edit})
            b->setEnabled(false);
    // No rows are loaded yet, so this hides the edit, save and cancel buttons. The first list
    // comes from the show button or from a change of day, day type, round or search choice.
    setEditing(false);
    showDescription();
}

// The one key for reading rows: loadList and report both use it, so the printed day, type and
// round are those chosen on the screen.
AttendanceEntryService::Day Tgen_arrive_easy::day() const
{
    return {m_calendar->selectedDate(), fgDay(), fgRound()};
}

QString Tgen_arrive_easy::fgDay() const
{
    return m_dayTypes[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QString Tgen_arrive_easy::fgRound() const
{
    return QString::number(m_roundGroup->checkedId());
}

// The pointer is into m_rows and must not be kept past the next loadList. Null covers an empty
// list and no current index, where row() is -1.
const WorkDayRow *Tgen_arrive_easy::currentRow() const
{
    const int row = m_list->currentIndex().row();
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

// Absence mode also falls to the arrival box, so callers test the kind first, as editClicked and
// saveClicked do.
QLineEdit *Tgen_arrive_easy::modeTimeBox() const
{
    return m_mode->kind == AttendanceEntryMode::Departure ? m_times[DepartureTime] : m_times[ArrivalTime];
}

// Reads the rows again and makes row moveTo current. An edit in progress ends here without being
// saved. A failed read shows the message and leaves the list empty, with the same look as a day
// without rows.
void Tgen_arrive_easy::loadList(int moveTo)
{
    m_editing = false;
    m_rows.clear();
    try {
        if (m_service)
            m_rows = m_service->rows(day());
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    m_searchBox->setStyleSheet(m_rows.isEmpty() ? QStringLiteral("background-color: lightgray;") : QString());
    if (!m_rows.isEmpty())
        for (QLineEdit *box : m_times)
            box->setText(shownTime(kMidnight));
    fillList();
    setEditing(false);
    if (!m_rows.isEmpty()) {
        // The row asked for may no longer exist: with 5 rows, 7 becomes 4, and -1 becomes 0.
        const int row = qBound(0, moveTo, int(m_rows.size()) - 1);
        // Without this, setCurrentIndex would call showRow through currentChanged, and the direct
        // call below would look up the photo a second time.
        const QScopedValueRollback quiet(m_listQuiet, true);
        m_list->setCurrentIndex(m_listed->index(row, 0));
        m_list->scrollTo(m_listed->index(row, 0));
    }
    showRow(false);
    m_count->setText(QStringLiteral("จำนวน : %1 รายการ").arg(m_rows.size()));
    showDescription();
}

void Tgen_arrive_easy::fillList()
{
    const QScopedValueRollback quiet(m_listQuiet, true);
    m_listed->setRows(m_rows);
}

void Tgen_arrive_easy::showDescription()
{
    QString text = QStringLiteral("วันที่ ") + TypedDate::text(m_calendar->selectedDate());
    const QString round = fgRound();
    if (round == kNormalRound || round == kOvertimeRound) {
        // The work hours come from the current row, so callers move the row first; with no row the
        // two times are left blank.
        const WorkDayRow *row = currentRow();
        text += fgDay() == QLatin1String("1") ? QStringLiteral("   ประเภทวันหยุด") : QStringLiteral("   ประเภทวันธรรมดา");
        text += round == kOvertimeRound ? QStringLiteral("   นอกเวลา OT") : QStringLiteral("   เวลาปกติ");
        text += QStringLiteral("   เริ่ม ") + (row ? TypedTime::timeText(row->wkStart) : QString());
        text += QStringLiteral("  เลิก ") + (row ? TypedTime::timeText(row->wkEnd) : QString());
    }
    m_description->setText(text);
}

// The boxes follow the current row while nothing is being edited; a click
// also sets the status boxes of the page from the row.
void Tgen_arrive_easy::showRow(bool clicked)
{
    // What the operator has typed stays: nothing below may touch the boxes during an edit. So
    // editClicked calls this before setEditing(true), and cancelClicked after setEditing(false).
    if (m_editing)
        return;
    const WorkDayRow *row = currentRow();
    if (!row) {
        m_arrivalStatus->clear();
        m_departureStatus->clear();
        showPhoto({});
        return;
    }
    // Here a status is shown only beside a recorded time; the click branch below shows it whether
    // there is one or not.
    m_arrivalStatus->setText(isStamped(row->wkIn) ? AttendanceCodes::entryArriveText(row->fgArrive) : QString());
    m_departureStatus->setText(isStamped(row->wkOut) ? AttendanceCodes::outText(row->fgOut) : QString());
    if (m_mode->kind == AttendanceEntryMode::Arrival)
        m_times[ArrivalTime]->setText(shownTime(row->wkIn));
    if (m_mode->kind == AttendanceEntryMode::Departure)
        m_times[DepartureTime]->setText(shownTime(row->wkOut));
    if (clicked) {
        m_arrivalStatus->setText(AttendanceCodes::arriveText(row->fgArrive));
        m_departureStatus->setText(AttendanceCodes::outText(row->fgOut));
        // The list row is the code itself, so code 3 selects row 3; a code that is not a number
        // converts to 0.
        m_absence->setCurrentRow(row->fgArrive.toInt());
        m_otherKind->setCurrentIndex(std::max(0, m_otherKind->findData(row->leaveKind)));
    }
    showPhoto(row->perNo);
}

void Tgen_arrive_easy::showPhoto(const QString &perNo)
{
    const PersonPhotoFolder photos(dataFolder());
    bool known = false;
    try {
        // The lookup runs only with a number and a service. A person not found, an empty number
        // and a failed read all end at the blank picture.
        known = !perNo.isEmpty() && m_service && m_service->employeeExists(perNo);
    } catch (const DbError &) {
        // The photo is only a help to the eye; the blank one will do.
    }
    const QImage image = photos.loadOrBlank(known ? PersonPhotoFolder::nameFor(perNo) : PersonPhotoFolder::blankName());
    if (image.isNull()) {
        m_photo->setPixmap({});
        m_photo->setText(QStringLiteral("รูป"));
        return;
    }
    // Four pixels less than the label each way, 146 by 166, leaves room for the frame; a square
    // photo comes out 146 by 146.
    m_photo->setPixmap(QPixmap::fromImage(image).scaled(kPhotoSize - QSize(4, 4), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
}

// Sets the buttons and the list to match the editing state. The list is disabled during an edit,
// so clicks cannot move the row, and the three buttons are hidden when there are no rows.
void Tgen_arrive_easy::setEditing(bool editing)
{
    m_editing = editing;
    const bool listed = !m_rows.isEmpty();
    for (QPushButton *b : {m_edit, m_save, m_cancel})
        b->setVisible(listed);
    m_edit->setEnabled(!editing && m_service);
    m_save->setEnabled(editing);
    m_cancel->setEnabled(editing);
    m_list->setEnabled(!editing);
    // The range is only switched off here; switching it on depends on mode and round, and
    // editClicked does that after this call.
    if (!editing && m_leaveRange)
        m_leaveRange->setEnabled(false);
}

void Tgen_arrive_easy::focusAfterSave()
{
    if (m_afterToSearch->isChecked())
        m_searchBox->setFocus();
    else
        m_list->setFocus();
}

void Tgen_arrive_easy::dayChanged()
{
    loadList();
}

void Tgen_arrive_easy::roundClicked(int code)
{
    // Code 3, say, brings the warning and then the list of round 0, because loadList reads the
    // button checked by then.
    if (code != 0 && code != 5) {
        Prompt::current().warning(kRoundRefused);
        m_rounds[0]->setChecked(true);
    }
    loadList();
}

void Tgen_arrive_easy::searchByChanged()
{
    m_searchCaption->setText(m_searchByNo->isChecked() ? QStringLiteral("รหัสที่ต้องการค้นหา")
                                                       : QStringLiteral("ชื่อที่ต้องการค้นหา"));
    loadList();
    m_searchBox->setFocus();
}

void Tgen_arrive_easy::searchEntered()
{
    if (m_rows.isEmpty()) {
        m_searchBox->setStyleSheet(QStringLiteral("background-color: lightgray;"));
        return;
    }
    const QString text = m_searchBox->text();
    // Searches the loaded rows only and stops at the first match: a number must match whole, in
    // either letter case, while a name matches by its beginning with case kept.
    int found = -1;
    for (int i = 0; i < m_rows.size() && found < 0; ++i) {
        const bool match = m_searchByNo->isChecked() ? m_rows[i].perNo.compare(text, Qt::CaseInsensitive) == 0
                                                     : m_rows[i].perName.startsWith(text);
        if (match)
            found = i;
    }
    if (found < 0) {
        Prompt::current().information(kNotFound);
        return;
    }
    // Moving the current row runs showRow through currentChanged, so the boxes and the photo need
    // no call here.
    m_list->setCurrentIndex(m_listed->index(found, 0));
    m_list->scrollTo(m_listed->index(found, 0));
    showDescription();
    m_edit->setFocus();
}

void Tgen_arrive_easy::listClicked(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_searchBox->setText(m_searchByNo->isChecked() ? m_rows[row].perNo : m_rows[row].perName);
    showRow(true);
    showDescription();
}

void Tgen_arrive_easy::editClicked()
{
    const WorkDayRow *row = currentRow();
    if (!row) {
        Prompt::current().information(kNothingToEdit);
        return;
    }
    if (m_editing || !m_service)
        return;
    showRow(false);
    // Both are kept because searchEntered can still move the current row during an edit: the work
    // id says which record is saved, the index which row is judged now and selected afterwards.
    m_editedRow = m_list->currentIndex().row();
    m_editedWorkId = row->workId;
    setEditing(true);
    if (m_mode->kind == AttendanceEntryMode::Absence) {
        m_absence->setCurrentRow(row->fgArrive.toInt());
        m_otherKind->setCurrentIndex(std::max(0, m_otherKind->findData(row->leaveKind)));
        // Starting at the selected day means an untouched last day is a one-day leave. The stored
        // half is limited to the three buttons that exist, so a 3 would choose button 2.
        m_leaveLast->setDate(m_calendar->selectedDate());
        m_leaveHalf[std::clamp(row->leaveHalf, 0, 2)]->setChecked(true);
        // Leave of several or half days can be entered in the normal round only.
        m_leaveRange->setEnabled(fgRound() == QLatin1String("0"));
        m_absence->setFocus();
    } else {
        modeTimeBox()->setFocus();
        modeTimeBox()->selectAll();
    }
}

// The box shows its text as it is read ("8.31" becomes "8:31") and the
// status box what the time would record.
void Tgen_arrive_easy::previewTimeStatus(TimeBox box)
{
    QLineEdit *edit = m_times[box];
    edit->setText(TypedTime::boxText(edit->text()));
    const std::optional<QTime> time = TypedTime::read(edit->text());
    // During an edit the row is the one editClicked remembered, wherever the current index stands,
    // since the code depends on that row's own start or end of work.
    const WorkDayRow *row = m_editing && m_editedRow < m_rows.size() ? &m_rows[m_editedRow] : currentRow();
    // Text that cannot be read as a time leaves the status as it was, without a message;
    // timeEntered gives the warning.
    if (!time || !row)
        return;
    if (box == ArrivalTime)
        m_arrivalStatus->setText(AttendanceCodes::arriveText(AttendanceStamp::arrivalCode(row->wkStart, *time)));
    else
        m_departureStatus->setText(AttendanceCodes::outText(AttendanceStamp::departureCode(row->wkEnd, *time)));
}

void Tgen_arrive_easy::timeEntered(TimeBox box)
{
    previewTimeStatus(box);
    try {
        // Called for its check alone: the value is dropped, and saveClicked reads the box again.
        // After a refused text the focus is not moved on to the save button.
        TypedBox::time(m_times[box]);
    } catch (const InputError &e) {
        Prompt::current().warning(e.message());
        return;
    }
    if (m_editing)
        m_save->setFocus();
}

void Tgen_arrive_easy::absenceChosen()
{
    if (m_editing)
        m_save->setFocus();
}

void Tgen_arrive_easy::saveClicked()
{
    if (!m_editing || !m_service)
        return;
    AttendanceEntryService::Entry entry;
    const bool typedTime = m_mode->kind != AttendanceEntryMode::Absence;
    if (typedTime) {
        previewTimeStatus(m_mode->kind == AttendanceEntryMode::Departure ? DepartureTime : ArrivalTime);
    } else {
        const QListWidgetItem *item = m_absence->currentItem();
        // The code is found from the item's text, not from its row; with no item chosen an empty
        // text is passed.
        entry.statusCode = AttendanceCodes::statusCode(item ? item->text() : QString());
        entry.leaveKind = m_otherKind->currentData().toString();
        // The range is tried first, and for leave codes only. When saveLeaveRange returns true it
        // has already reloaded the list or kept the edit open.
        if (m_leaveRange->isEnabled() && AttendanceCodes::isLeaveCode(entry.statusCode)
            && saveLeaveRange(entry.statusCode))
            return;
    }
    const int workId = m_editedWorkId;
    const int at = m_editedRow;
    bool deleted = false;
    const bool saved = RecordErrors::runTransactionalSave(
        [&] {
            // Read inside the save, so that an InputError for a bad time is raised within
            // runTransactionalSave and not ahead of it.
            if (typedTime)
                entry.time = TypedBox::time(modeTimeBox());
            m_service->save(workId, m_mode->kind, entry);
        },
        kSaveFailed, [&] { deleted = true; });
    // A failed save keeps the edit open for another try, except when deleted was set: the edit
    // cannot go on then, and the list is read again.
    if (!saved && !deleted)
        return; // still editing, with what was typed
    loadList(at);
    focusAfterSave();
}

void Tgen_arrive_easy::cancelClicked()
{
    // Editing ends first, because showRow returns at once while it is on. The boxes are refilled
    // from m_rows, with no new read of the day's rows.
    setEditing(false);
    showRow(false);
    focusAfterSave();
}

PageModel Tgen_arrive_easy::report() const
{
    QList<WorkDayRow> rows;
    try {
        // The printed rows are read anew for the mode's kind, not taken from m_rows. After a
        // failed read the report is laid out with no rows.
        if (m_service)
            rows = m_service->reportRows(day(), m_mode->kind);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    return AttendanceEntryReport(*m_mode, {TypedDate::text(m_calendar->selectedDate()), fgDay(), fgRound()})
        .layout(rows);
}

void Tgen_arrive_easy::printClicked()
{
    m_preview(report());
    // The row number is taken before loadList clears the rows, so the list comes back on the same
    // row if it still exists.
    loadList(m_list->currentIndex().row());
}
