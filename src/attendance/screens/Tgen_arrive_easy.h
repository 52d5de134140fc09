#pragma once

#include "attendance/AttendanceEntryMode.h"
#include "attendance/AttendanceEntryService.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"
#include "common/Shared.h"

#include <QList>
#include <array>
#include <functional>
#include <memory>

class EnterChain;
class PageModel;
class QButtonGroup;
class QComboBox;
class QCalendarWidget;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

// Attendance entry: the operator records or corrects, on the existing
// work_day rows of one day, the arrival time (mode 1), the departure time
// (mode 4) or an absence or leave kind (mode 15). The statuses and
// durations come from the stamping rule of the clock-in station; every save
// is one transaction by the row's work_id through AttendanceEntryService.
class Tgen_arrive_easy : public ChildScreen
{
    Q_OBJECT
public:
    using Preview = std::function<void(const PageModel &)>;

    explicit Tgen_arrive_easy(Shared &shared, QWidget *parent = nullptr);
    ~Tgen_arrive_easy() override;

    QSize sizeHint() const override;
    // Tests look at the report instead of a modal preview.
    void setPreview(Preview preview) { m_preview = std::move(preview); }
    // The report "***พิมพ์" previews for the chosen day.
    PageModel report() const;

    const AttendanceEntryMode &mode() const { return *m_mode; }
    bool isEditing() const { return m_editing; }
    QCalendarWidget *calendar() const { return m_calendar; }
    QTableView *rowList() const { return m_list; }
    QStackedWidget *pages() const { return m_pages; }

protected:
    void firstActivation() override;

private:
    enum TimeBox { ArrivalTime, DepartureTime };

    QWidget *buildChoices();
    QWidget *buildToolbar();
    QWidget *buildSearch();
    QWidget *buildList();
    QWidget *buildEntry();
    QWidget *buildArrivalPage();
    QWidget *buildDeparturePage();
    QWidget *buildAbsencePage();
    void buildEnterOrder();
    QWidget *buildLeaveRange(QWidget *page);
    // Saves the leave of the range or the half day; false when only the
    // one row is meant (the ordinary save then runs).
    bool saveLeaveRange(const QString &code);

    AttendanceEntryService::Day day() const;
    QString fgDay() const;
    QString fgRound() const;
    const WorkDayRow *currentRow() const;
    void loadList(int moveTo = 0);
    void fillList();
    void showDescription();
    void showRow(bool clicked);
    void showPhoto(const QString &perNo);
    void setEditing(bool editing);
    void focusAfterSave();
    QLineEdit *modeTimeBox() const;

    void dayChanged();
    void roundClicked(int code);
    void searchByChanged();
    void searchEntered();
    void listClicked(int row);
    void editClicked();
    void timeEntered(TimeBox box);
    void previewTimeStatus(TimeBox box);
    void absenceChosen();
    void saveClicked();
    void cancelClicked();
    void printClicked();

    Shared &m_shared;
    std::unique_ptr<AttendanceEntryService> m_service;
    const AttendanceEntryMode *m_mode;
    bool m_editing = false;
    int m_editedRow = -1;
    int m_editedWorkId = 0;
    QList<WorkDayRow> m_rows;
    Preview m_preview;

    QCalendarWidget *m_calendar = nullptr;
    QGroupBox *m_roundBox = nullptr;
    QGroupBox *m_dayTypeBox = nullptr;
    QButtonGroup *m_roundGroup = nullptr;
    std::array<QRadioButton *, 6> m_rounds{};
    std::array<QRadioButton *, 2> m_dayTypes{};
    QRadioButton *m_searchByNo = nullptr;
    QRadioButton *m_searchByName = nullptr;
    QLabel *m_searchCaption = nullptr;
    QLineEdit *m_searchBox = nullptr;
    RowTableModel<WorkDayRow> *m_listed = nullptr;
    // Set while the list is filled or moved by the screen itself: the boxes
    // follow the current row only when the operator moves it.
    bool m_listQuiet = false;
    QTableView *m_list = nullptr;
    QLabel *m_description = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_photo = nullptr;
    QStackedWidget *m_pages = nullptr;
    std::array<QLineEdit *, 2> m_times{};
    QLineEdit *m_arrivalStatus = nullptr;
    QLineEdit *m_departureStatus = nullptr;
    QListWidget *m_absence = nullptr;
    QComboBox *m_otherKind = nullptr; // under "ลาอื่น ๆ": the kind of our own taken
    // Leave over a range of days, or of half a day, for the edited row's
    // employee (normal hours only).
    QGroupBox *m_leaveRange = nullptr;
    QDateEdit *m_leaveLast = nullptr;
    std::array<QRadioButton *, 3> m_leaveHalf{};
    QPushButton *m_edit = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_showTable = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
    QRadioButton *m_afterToSearch = nullptr;
    QRadioButton *m_afterToList = nullptr;
    EnterChain *m_enter = nullptr;
};
