#pragma once

#include "payroll/PayPeriodService.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"

#include <functional>

class QPushButton;
class QTableView;
class QVBoxLayout;

// A screen that makes something of one pay period chosen from the list of
// periods: a report previewed before printing and a file written for an
// office. The toolbar (print, write the file, close), the list, keeping the
// chosen period when the list is read again, and telling a refusal or a
// database error live here; a screen adds its own choices above the list
// and says what printing and writing make of the chosen period.
class PeriodListScreen : public ChildScreen
{
    Q_OBJECT
public:
    // The captions and hints of the screen's two buttons.
    struct Buttons
    {
        QString printHint;
        QString fileCaption;
        QString fileHint;
        int fileWidth = 130;
    };

    PeriodListScreen(const QString &dataFolder, const QString &alias, const Buttons &buttons,
                     QWidget *parent = nullptr);
    ~PeriodListScreen() override;

    QTableView *periodGrid() const { return m_grid; }

protected:
    // Where a screen puts its own choices: between the toolbar and the list.
    QVBoxLayout *choicesLayout() const { return m_choices; }
    // Reads the periods again, keeping the chosen one (the latest at first).
    void loadPeriods();

    // What the buttons make of the chosen period. They throw InputError or
    // DbError; the message is shown here.
    virtual void print(int workId) = 0;
    virtual void writeFile(int workId) = 0;

    void firstActivation() override;
    void reactivated() override;

private:
    // The period of the grid's current row; 0, with the request shown, when
    // none is chosen.
    int chosenPeriod();
    // Runs a button's work on the chosen period, telling what went wrong.
    void runOnChosen(const std::function<void(int)> &work);

    RowTableModel<PayPeriodService::Period> *m_periods = nullptr;
    QTableView *m_grid = nullptr;
    QVBoxLayout *m_choices = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_file = nullptr;
    QPushButton *m_close = nullptr;
};
