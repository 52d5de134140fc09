#pragma once

#include "attendance/HolidayCalendar.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"
#include "common/Shared.h"

#include <array>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

// "วันหยุดประจำปี": the firm's annual holidays of one year (date, name),
// with the count the law asks for (at least 13), a command that puts in the
// public holidays that fall on fixed dates, adding, renaming or moving and
// deleting one holiday, and the firm's weekly days off. Every write goes
// through HolidayCalendar.
class TRef_Holiday : public ChildScreen
{
    Q_OBJECT
public:
    explicit TRef_Holiday(Shared &shared, QWidget *parent = nullptr);
    ~TRef_Holiday() override;

    QSize sizeHint() const override;
    QSpinBox *yearBox() const { return m_year; }
    QTableView *list() const { return m_list; }
    QDateEdit *dateBox() const { return m_date; }
    QLineEdit *nameBox() const { return m_name; }
    QCheckBox *weekdayBox(int day) const { return m_weekdays[day - 1]; }

protected:
    void firstActivation() override;
    void reactivated() override;

private:
    QWidget *buildEntry();
    QWidget *buildWeek();
    void reload(const QDate &select = {});
    void rowChanged(int row);
    void fillClicked();
    void addClicked();
    void changeClicked();
    void deleteClicked();
    void saveWeekClicked();
    void showWeek();

    std::unique_ptr<HolidayCalendar> m_calendar;
    QList<HolidayCalendar::Holiday> m_holidays;
    QSpinBox *m_year = nullptr;
    QLabel *m_buddhistYear = nullptr;
    RowTableModel<HolidayCalendar::Holiday> *m_listed = nullptr;
    QTableView *m_list = nullptr;
    // Set while the screen fills the list itself: the boxes follow the
    // current row only when the operator moves it.
    bool m_listQuiet = false;
    QLabel *m_count = nullptr;
    QDateEdit *m_date = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_fill = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_close = nullptr;
    std::array<QCheckBox *, 7> m_weekdays{};
    QPushButton *m_saveWeek = nullptr;
};
