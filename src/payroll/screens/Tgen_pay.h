#pragma once

#include "payroll/PayPeriodService.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"
#include "common/Shared.h"

#include <QDate>
#include <memory>

class PrefixSearchPage;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

// The pay-period screen " สร้างตารางเงินเดือน / ค่าจ้าง": creates a period for
// every eligible employee or employee by employee, adds, re-makes and
// deletes single records, deletes a whole period and finds one. The grid
// shows the shown period; the employee picker and the period list open
// beside it. Every operation is one call of PayPeriodService.
class Tgen_pay : public ChildScreen
{
    Q_OBJECT
public:
    explicit Tgen_pay(Shared &shared, QWidget *parent = nullptr);
    ~Tgen_pay() override;

    static QString helpVideo();

    int shownPeriod() const { return m_shownPeriod; }
    QCalendarWidget *firstDayCalendar() const { return m_firstDay; }
    QCalendarWidget *lastDayCalendar() const { return m_lastDay; }
    QTableView *periodGrid() const { return m_grid; }
    QTableView *periodList() const { return m_periodList; }
    PrefixSearchPage *picker() const { return m_pickerPage; }
    QGroupBox *pickerPanel() const { return m_pickerPanel; }
    QGroupBox *periodListPanel() const { return m_periodListPanel; }
    QWidget *rowButtons() const { return m_rowButtons; }

protected:
    void firstActivation() override;

private:
    // What the picker's "บันทึก" does.
    enum class PickFor { NewPeriod, Add, Remake };

    QWidget *buildTop();
    QWidget *buildGridArea();
    QGroupBox *buildPicker();
    QGroupBox *buildPeriodList();

    void createForAllClicked();
    void createOneByOneClicked();
    void findPeriodClicked();
    void deletePeriodClicked();
    void addClicked();
    void remakeClicked();
    void deleteRecordClicked();
    void pickerSaveClicked();
    void pickerCancelClicked();
    void periodListBackClicked();

    // The question before a new period, and the one for a last day before
    // the first; false when the operator declines.
    bool confirmNewPeriod();
    bool confirmOverlap(const QDate &first, const QDate &last);
    void openPicker(PickFor purpose, const QDate &first, const QDate &last);
    void closePanels();
    // Reads the shown period again and sets the buttons by whether it has rows.
    void showPeriod();
    void setTopButtonsEnabled(bool enabled);
    int currentRecordIndex() const;

    std::unique_ptr<PayPeriodService> m_service;
    int m_shownPeriod = 0;
    QList<PayRecord> m_records;
    QList<PayPeriodService::Period> m_periods;

    PickFor m_pickFor = PickFor::Add;
    int m_announcedNumber = 0;
    // The operator agreed that the new period may share days with another.
    PayPeriodService::Overlap m_overlap = PayPeriodService::Overlap::Refuse;
    int m_remakeProcessId = 0;
    QDate m_pickFirst;
    QDate m_pickLast;

    QCalendarWidget *m_firstDay = nullptr;
    QCalendarWidget *m_lastDay = nullptr;
    QLabel *m_periodCaption = nullptr;
    RowTableModel<PayRecord> *m_recordRows = nullptr;
    QTableView *m_grid = nullptr;
    QWidget *m_rowButtons = nullptr;
    QGroupBox *m_pickerPanel = nullptr;
    PrefixSearchPage *m_pickerPage = nullptr;
    QGroupBox *m_periodListPanel = nullptr;
    RowTableModel<PayPeriodService::Period> *m_periodRows = nullptr;
    QTableView *m_periodList = nullptr;

    QPushButton *m_createAll = nullptr;
    QPushButton *m_createOneByOne = nullptr;
    QPushButton *m_find = nullptr;
    QPushButton *m_deletePeriod = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remake = nullptr;
    QPushButton *m_deleteRecord = nullptr;
    QPushButton *m_pickerSave = nullptr;
    QPushButton *m_pickerCancel = nullptr;
};
