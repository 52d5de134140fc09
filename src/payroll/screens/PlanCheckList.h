#pragma once

#include "data/Database.h"
#include "payroll/DeductionPlanService.h"

#include <QDialog>

class QLabel;
class QTableView;
template <typename Row>
class RowTableModel;

// The period's check list of the deduction plans, opened from the pay
// table: each plan that could not deduct all it was due in the period (a
// garnishment held at its exempt amount, a staff loan cut at its 10 % or
// one-fifth cap, a net that did not cover it), with the employee, what was
// due, what was deducted and what is carried to the next period. The
// figures are those of DeductionPlanService::carried, from the records'
// plan lines as they stand.
class PlanCheckList : public QDialog
{
    Q_OBJECT
public:
    enum Column { PerNoColumn, NameColumn, PlanColumn, DueColumn, TakenColumn, CarriedColumn, ColumnCount };

    PlanCheckList(const Database &db, int workId, const QString &periodCaption, QWidget *parent = nullptr);
    ~PlanCheckList() override;

    QTableView *grid() const { return m_grid; }
    QLabel *summary() const { return m_summary; }
    const QList<DeductionPlanService::Carried> &rows() const;

    // The text of the plan column: "อายัดเงินเดือน ผบ.123/2567".
    static QString planText(const DeductionPlan &plan);

private:
    RowTableModel<DeductionPlanService::Carried> *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_summary = nullptr;
};
