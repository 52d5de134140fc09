#pragma once

#include "attendance/WorkSchedule.h"
#include "attendance/WorkTableConfig.h"
#include "attendance/WorkTableService.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"
#include "common/Shared.h"

#include <QDate>
#include <QList>
#include <array>
#include <functional>
#include <memory>

class PageModel;
class PrefixSearchPage;
class QButtonGroup;
class QCalendarWidget;
class QDateEdit;
class QGroupBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

// The one screen of the daily work table and the overtime table: a calendar,
// the day-type and work-time-type choices, the read-only schedule boxes, the
// list of the day's rows, and by mode either creating the day for all
// active employees (mode 0) or adding one employee and editing or deleting
// one row through the employee picker (mode 1); "พิมพ์" previews the
// sign-in sheet of the list. What differs between the two tables comes from
// its configuration; every write goes through WorkTableService.
class WorkTableScreen : public ChildScreen
{
    Q_OBJECT
public:
    using Preview = std::function<void(const PageModel &)>;

    WorkTableScreen(Shared &shared, const WorkTableConfig &config, QWidget *parent = nullptr);
    ~WorkTableScreen() override;

    const WorkTableConfig &config() const { return m_config; }
    // The size the screen opens with inside the main window.
    QSize sizeHint() const override;
    // Tests look at the sheet instead of a modal preview.
    void setPreview(Preview preview) { m_preview = std::move(preview); }
    // The sheet "พิมพ์" previews: the list's rows, the current row's date
    // and the schedule boxes' start and end.
    PageModel signInSheet() const;

    QCalendarWidget *calendar() const { return m_calendar; }
    QRadioButton *dayTypeChoice(int code) const { return m_dayTypes[code]; }
    QRadioButton *roundChoice(int code) const { return m_rounds[code]; }
    QTableView *rowList() const { return m_list; }
    PrefixSearchPage *picker() const { return m_search; }
    QFrame *pickerPanel() const { return m_pickerPanel; }
    QDateEdit *lastDayBox() const { return m_lastDay; }

protected:
    void firstActivation() override;
    void reactivated() override;

private:
    enum class EditState { Normal, Add, Edit };
    enum Box { Start, RestStart, RestEnd, End, Minutes, RestMinutes, TotalMinutes, BoxCount };

    QWidget *buildChoices();
    QWidget *buildList();
    QWidget *buildScheduleBoxes();
    QWidget *buildButtons();
    QWidget *buildPicker();
    QWidget *buildRange();
    void setEditState(EditState state);

    void showOrdinarySchedule();
    QString fgDay() const;
    const WorkDayRow *currentRow() const;
    void showSchedule();
    void refreshBoxes();
    bool loadSchedule();
    void refreshList(int moveTo = 0);
    void reloadPicker();
    void selectEmployee(const QString &perNo);
    QString pickedPerNo() const;
    void pickerRowChanged(int row);
    void pickerSearchEntered();

    void calendarClicked();
    void dayTypeClicked();
    void roundClicked(int code);
    void createAllClicked();
    void createRangeClicked();
    void addClicked();
    void editClicked();
    void deleteClicked();
    void saveClicked();
    void cancelClicked();
    void printClicked();

    Shared &m_shared;
    const WorkTableConfig &m_config;
    std::unique_ptr<WorkTableService> m_service;
    int m_mode = 0;
    EditState m_state = EditState::Normal;
    // The row being edited, as it was chosen when editing began.
    int m_editedWorkId = 0;
    WorkSchedule m_ordinary;
    WorkSchedule m_schedule;
    QList<WorkDayRow> m_rows;
    QList<WorkTableService::Employee> m_employees;
    Preview m_preview;

    QCalendarWidget *m_calendar = nullptr;
    std::array<QRadioButton *, 2> m_dayTypes{};
    std::array<QRadioButton *, 6> m_rounds{};
    QButtonGroup *m_roundGroup = nullptr;
    std::array<QLineEdit *, BoxCount> m_boxes{};
    QPushButton *m_process = nullptr;
    QPushButton *m_showTable = nullptr;
    QPushButton *m_createAll = nullptr;
    QGroupBox *m_range = nullptr;
    QDateEdit *m_lastDay = nullptr;
    QPushButton *m_createRange = nullptr;
    QPushButton *m_addOne = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
    QToolButton *m_help = nullptr;
    RowTableModel<WorkDayRow> *m_listed = nullptr;
    QTableView *m_list = nullptr;
    QFrame *m_pickerPanel = nullptr;
    PrefixSearchPage *m_search = nullptr;
    QLineEdit *m_pickedNo = nullptr;
    QLineEdit *m_pickedName = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
};
