/*
 * Shows and edits one year's holidays and the weekly days off, with HolidayCalendar doing the
 * reading and writing. reload reads the year in the year box into m_holidays and gives the same
 * rows to the table model, so a table row number is also an index into m_holidays. rowChanged
 * copies the current holiday into the entry boxes; the add and change handlers save from those
 * boxes and then reload. Without a database m_calendar stays null, the list stays empty and
 * firstActivation turns off the buttons whose handlers need it.
 */
#include "attendance/screens/TRef_Holiday.h"

#include "common/Prompt.h"
#include "common/TypedDate.h"
#include "data/DbError.h"
#include "gui/RecordErrors.h"
#include "ui/GridView.h"
#include "ui/ScreenButtons.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QSize kScreenSize(860, 600);
// Added for display only: 2024 shows as 2567, while m_year and the calendar calls keep 2024.
const int kBuddhistEra = 543;

// The order is tied to the widths the constructor sets by index: 0 is the date, 1 the weekday, and
// the last one, the name, stretches.
RowTableModel<HolidayCalendar::Holiday>::Columns holidayColumns()
{
    using Holiday = HolidayCalendar::Holiday;
    return {{QStringLiteral("วันที่"), [](const Holiday &h) { return TypedDate::text(h.day); }},
            {QStringLiteral("วัน"), [](const Holiday &h) { return HolidayCalendar::weekdayName(h.day.dayOfWeek()); }},
            {QStringLiteral("ชื่อวันหยุด"), [](const Holiday &h) { return h.name; }}};
}
const QString kDeleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");

}

TRef_Holiday::TRef_Holiday(Shared &shared, QWidget *parent)
    : ChildScreen(shared.gDataPath, QStringLiteral("d_holiday"), parent)
{
    setWindowTitle(QStringLiteral("วันหยุดประจำปี"));
    if (hasDatabase())
        m_calendar = std::make_unique<HolidayCalendar>(db());

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ปี ค.ศ."), this));
    m_year = new QSpinBox(this);
    m_year->setObjectName(QStringLiteral("year"));
    m_year->setRange(2000, 2200);
    m_year->setValue(QDate::currentDate().year());
    top->addWidget(m_year);
    m_buddhistYear = new QLabel(this);
    top->addWidget(m_buddhistYear);
    top->addSpacing(20);
    m_fill = ScreenButtons::button(QStringLiteral("ใส่วันหยุดราชการที่ตรงวันที่ทุกปี"), "fill_fixed", this);
    top->addWidget(m_fill);
    top->addStretch();
    m_close = ScreenButtons::button(QStringLiteral("เลิก"), "close", this);
    ScreenButtons::closesScreen(m_close, this);
    top->addWidget(m_close);

    m_listed = new RowTableModel<HolidayCalendar::Holiday>(holidayColumns(), this);
    m_list = GridView::readOnly(QStringLiteral("holidays"), m_listed, this);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 110);
    m_list->setColumnWidth(1, 90);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("count"));

    auto *left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addWidget(m_count);
    auto *right = new QVBoxLayout;
    right->addWidget(buildEntry());
    right->addWidget(buildWeek());
    right->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);

    // Connected only after the range and the value are set: setValue emits valueChanged, and a
    // reload at that point would use labels and a table that do not exist yet.
    connect(m_year, &QSpinBox::valueChanged, this, [this] { reload(); });
    // The handler belongs to the selection model the view has now; giving the view another model
    // would replace it, and the entry boxes would no longer follow the row.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (!m_listQuiet)
            rowChanged(current.row());
    });
    connect(m_fill, &QPushButton::clicked, this, &TRef_Holiday::fillClicked);
    move(5, 5);
    resize(kScreenSize);
}

TRef_Holiday::~TRef_Holiday() = default;

QSize TRef_Holiday::sizeHint() const
{
    return kScreenSize;
}

QWidget *TRef_Holiday::buildEntry()
{
    auto *group = new QGroupBox(QStringLiteral("  วันหยุด  "), this);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("วันที่"), group));
    m_date = new QDateEdit(group);
    m_date->setObjectName(QStringLiteral("hol_date"));
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_date->setCalendarPopup(true);
    m_date->setDate(QDate::currentDate());
    layout->addWidget(m_date);
    layout->addWidget(new QLabel(QStringLiteral("ชื่อวันหยุด"), group));
    m_name = new QLineEdit(group);
    m_name->setObjectName(QStringLiteral("hol_name"));
    m_name->setMaxLength(60);
    layout->addWidget(m_name);
    layout->addWidget(new QLabel(QStringLiteral("วันหยุดตามจันทรคติ (มาฆบูชา วิสาขบูชา อาสาฬหบูชา เข้าพรรษา)\n"
                                                "และวันหยุดชดเชย เพิ่มเองทุกปี"),
                                 group));
    auto *buttons = new QHBoxLayout;
    m_add = ScreenButtons::button(QStringLiteral("เพิ่ม"), "add", group);
    m_change = ScreenButtons::button(QStringLiteral("แก้ไข"), "change", group);
    m_delete = ScreenButtons::button(QStringLiteral("ลบ"), "delete", group);
    for (QPushButton *b : {m_add, m_change, m_delete})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &TRef_Holiday::addClicked);
    connect(m_change, &QPushButton::clicked, this, &TRef_Holiday::changeClicked);
    connect(m_delete, &QPushButton::clicked, this, &TRef_Holiday::deleteClicked);
    return group;
}

QWidget *TRef_Holiday::buildWeek()
{
    auto *group = new QGroupBox(QStringLiteral("  วันหยุดประจำสัปดาห์  "), this);
    auto *layout = new QVBoxLayout(group);
    auto *days = new QGridLayout;
    // Days run 1 to 7 as in QDate::dayOfWeek, Monday first, and sit at index d - 1. Four fit on a
    // line: day 5 gives 4 / 4 = 1 and 4 % 4 = 0, the start of the second line.
    for (int d = 1; d <= 7; ++d) {
        m_weekdays[d - 1] = new QCheckBox(HolidayCalendar::weekdayName(d), group);
        m_weekdays[d - 1]->setObjectName(QStringLiteral("weekday_%1").arg(d));
        days->addWidget(m_weekdays[d - 1], (d - 1) / 4, (d - 1) % 4);
    }
    layout->addLayout(days);
    m_saveWeek = ScreenButtons::button(QStringLiteral("บันทึกวันหยุดประจำสัปดาห์"), "save_week", group);
    connect(m_saveWeek, &QPushButton::clicked, this, &TRef_Holiday::saveWeekClicked);
    layout->addWidget(m_saveWeek, 0, Qt::AlignLeft);
    return group;
}

void TRef_Holiday::firstActivation()
{
    // fillClicked, addClicked and saveWeekClicked use m_calendar without a test, so their buttons
    // must stay off while it is null. rowChanged keeps change and delete off in later reloads too.
    if (!m_calendar)
        for (QPushButton *b : {m_fill, m_add, m_change, m_delete, m_saveWeek})
            b->setEnabled(false);
    reload();
    showWeek();
}

void TRef_Holiday::reactivated()
{
    const int row = m_list->currentIndex().row();
    // The conditional makes a QDate of its own. Passing m_holidays[row].day directly would bind
    // reload's reference to an element that reload destroys when it clears the list.
    reload(row >= 0 && row < m_holidays.size() ? m_holidays[row].day : QDate());
    showWeek();
}

void TRef_Holiday::showWeek()
{
    if (!m_calendar)
        return;
    try {
        const QSet<int> off = m_calendar->weeklyDaysOff();
        for (int d = 1; d <= 7; ++d)
            m_weekdays[d - 1]->setChecked(off.contains(d));
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
}

// Reads the year shown and makes the holiday on the day given current, or the first one when no
// row has that day. A failed read shows the message and goes on with an empty list, so no rows of
// the previous year remain.
void TRef_Holiday::reload(const QDate &select)
{
    const int year = m_year->value();
    m_buddhistYear->setText(QStringLiteral("(พ.ศ. %1)").arg(year + kBuddhistEra));
    m_holidays.clear();
    try {
        if (m_calendar)
            m_holidays = m_calendar->ofYear(year);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
    }
    // Holds until the function returns. setRows and setCurrentIndex can both move the current row,
    // and the boxes are to be filled once, by the direct call to rowChanged below.
    const QScopedValueRollback quiet(m_listQuiet, true);
    m_listed->setRows(m_holidays);
    int selected = m_holidays.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_holidays.size(); ++i)
        if (m_holidays[i].day == select)
            selected = i;
    const int count = int(m_holidays.size());
    const bool enough = count >= HolidayCalendar::kLegalMinimum;
    m_count->setText(QStringLiteral("จำนวน : %1 วัน   (กฎหมายกำหนดวันหยุดตามประเพณีไม่น้อยกว่า %2 วันต่อปี%3)")
                         .arg(count)
                         .arg(HolidayCalendar::kLegalMinimum)
                         .arg(enough ? QString() : QStringLiteral(" ... ยังไม่ครบ")));
    m_count->setStyleSheet(enough ? QString() : QStringLiteral("color: #b00000;"));
    if (selected >= 0)
        m_list->setCurrentIndex(m_listed->index(selected, 0));
    rowChanged(selected);
    // An empty year with no day asked for offers the first of the current month in that year: with
    // 2030 chosen in May, 01/05/2030. Each month has a first, so the date is valid.
    if (!select.isValid() && selected < 0)
        m_date->setDate(QDate(year, QDate::currentDate().month(), 1));
}

// A row outside the list, such as -1 for no current row, leaves the boxes as they are and only
// turns off change and delete.
void TRef_Holiday::rowChanged(int row)
{
    const bool valid = row >= 0 && row < m_holidays.size();
    if (valid) {
        m_date->setDate(m_holidays[row].day);
        m_name->setText(m_holidays[row].name);
    }
    m_change->setEnabled(valid && m_calendar);
    m_delete->setEnabled(valid && m_calendar);
}

void TRef_Holiday::fillClicked()
{
    const int year = m_year->value();
    int added = 0;
    if (!RecordErrors::runTransactionalSave([&] { added = m_calendar->fillFixedDates(year); }))
        return;
    reload();
    Prompt::current().information(
        QStringLiteral("เพิ่มวันหยุดราชการที่ตรงวันที่ทุกปีของปี พ.ศ. %1 แล้ว %2 วัน\n"
                       "อย่าลืมเพิ่มวันหยุดตามจันทรคติและวันหยุดชดเชยของปีนี้")
            .arg(year + kBuddhistEra)
            .arg(added));
}

void TRef_Holiday::addClicked()
{
    const HolidayCalendar::Holiday holiday{m_date->date(), m_name->text()};
    if (!RecordErrors::runTransactionalSave([&] { m_calendar->add(holiday); }))
        return;
    // For a holiday saved in another year the year box follows, which reloads at once through
    // valueChanged but selects the first row; the reload after it selects the holiday saved.
    if (holiday.day.year() != m_year->value())
        m_year->setValue(holiday.day.year());
    reload(holiday.day);
}

void TRef_Holiday::changeClicked()
{
    const int row = m_list->currentIndex().row();
    if (row < 0 || row >= m_holidays.size())
        return;
    // The old day tells which holiday to change, since the date itself may be what is edited. It
    // is copied because the reload passed to the save clears m_holidays.
    const QDate was = m_holidays[row].day;
    const HolidayCalendar::Holiday holiday{m_date->date(), m_name->text()};
    if (!RecordErrors::runTransactionalSave([&] { m_calendar->change(was, holiday); }, RecordErrors::lockMessage(),
                                            [this] { reload(); }))
        return;
    if (holiday.day.year() != m_year->value())
        m_year->setValue(holiday.day.year());
    reload(holiday.day);
}

void TRef_Holiday::deleteClicked()
{
    const int row = m_list->currentIndex().row();
    if (row < 0 || row >= m_holidays.size())
        return;
    if (!Prompt::current().askYesNo(kDeleteQuestion))
        return;
    const QDate day = m_holidays[row].day;
    if (RecordErrors::runDelete([&] { m_calendar->remove(day); }, [this] { reload(); }))
        reload();
}

void TRef_Holiday::saveWeekClicked()
{
    QSet<int> off;
    for (int d = 1; d <= 7; ++d)
        if (m_weekdays[d - 1]->isChecked())
            off.insert(d);
    if (RecordErrors::runTransactionalSave([&] { m_calendar->setWeeklyDaysOff(off); }))
        Prompt::current().information(QStringLiteral("บันทึกวันหยุดประจำสัปดาห์เรียบร้อยแล้ว"));
    // Runs after a refused save as well, so the ticks go back to what is stored.
    showWeek();
}
