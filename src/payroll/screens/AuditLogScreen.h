#pragma once

#include "payroll/AuditLogService.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"
#include "common/Shared.h"

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The change log screen (level 1): the lines of the log chosen by date,
// user, employee, period and table, and below them every change of the row
// of the chosen line, old and new value side by side. The log is only read
// here; "Export" writes the chosen lines as CSV.
class AuditLogScreen : public ChildScreen
{
    Q_OBJECT
public:
    // Asks for the CSV file's name; empty cancels.
    using PathChooser = std::function<QString(const QString &suggested)>;

    explicit AuditLogScreen(Shared &shared, QWidget *parent = nullptr);
    ~AuditLogScreen() override;

    void setFileChooser(PathChooser chooser) { m_chooseFile = std::move(chooser); }

    QTableView *lineTable() const { return m_lines; }
    QTableView *rowTable() const { return m_row; }

protected:
    void firstActivation() override;
    void reactivated() override { showClicked(); }

private:
    QWidget *buildFilters();
    void fillChoices();
    AuditLogService::Filter filter() const;
    void showClicked();
    void lineChosen();
    void exportClicked();

    Shared &m_shared;
    std::unique_ptr<AuditLogService> m_service;
    QList<AuditLogService::Line> m_shown;
    PathChooser m_chooseFile;
    QDateEdit *m_since = nullptr, *m_until = nullptr;
    QComboBox *m_who = nullptr, *m_table = nullptr;
    QLineEdit *m_perNo = nullptr, *m_period = nullptr;
    QPushButton *m_show = nullptr, *m_export = nullptr, *m_close = nullptr;
    RowTableModel<AuditLogService::Line> *m_lineRows = nullptr, *m_rowChanges = nullptr;
    QTableView *m_lines = nullptr, *m_row = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_rowCaption = nullptr;
};
