#pragma once

#include "payroll/AttendanceToPayPlan.h"
#include "ui/RowTableModel.h"

#include <QDate>
#include <QDialog>
#include <optional>

class Database;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

// The preview of attendance into pay for one period, opened from the pay
// table: per record the units counted from the work days, the amounts they
// give beside the amounts in the record now, the net before and after, and
// a mark on the records whose amounts an operator typed by hand, with the
// kinds concerned. Typed amounts are kept unless the overwrite choice is
// ticked, which shows the plan again as it would write. "บันทึก" asks for
// confirmation and writes every record through AttendanceToPayService in
// one transaction; closing writes nothing. The dialog is accepted when it
// wrote, so that its opener shows the period again.
class AttendanceToPayPreview : public QDialog
{
    Q_OBJECT
public:
    AttendanceToPayPreview(const Database &db, int workId, QWidget *parent = nullptr,
                           const QDate &today = QDate::currentDate());

    QTableView *table() const { return m_table; }
    QLabel *summary() const { return m_summary; }
    QPushButton *applyButton() const { return m_apply; }
    QCheckBox *overwriteChoice() const { return m_overwrite; }

private:
    void load();
    void fillTable();
    void applyClicked();
    TypedAmounts typed() const;

    const Database &m_db;
    const int m_workId;
    const QDate m_today;
    std::optional<AttendanceToPayPlan> m_plan;
    QLabel *m_period = nullptr;
    QLabel *m_summary = nullptr;
    // A line of the plan with the texts of its cells.
    struct ShownLine
    {
        AttendanceToPayLine line;
        QStringList cells;
    };
    static RowTableModel<ShownLine>::Columns columns();
    void markLines();

    RowTableModel<ShownLine> *m_lines = nullptr;
    QTableView *m_table = nullptr;
    QCheckBox *m_overwrite = nullptr;
    QPushButton *m_apply = nullptr;
};
