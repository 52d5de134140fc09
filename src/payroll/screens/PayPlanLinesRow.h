#pragma once

#include "common/report/PageModel.h"
#include "data/Database.h"
#include "payroll/DeductionPlan.h"
#include "payroll/PayRecord.h"

#include <QWidget>
#include <functional>

class PlanCheckList;
class QLabel;
class QPushButton;

// The deduction plans' row of the pay table: the shown record's plan lines
// (each plan and what it took, together min_plan), the button that opens
// the employee's plans, and the remittance lists of the shown period for the
// Student Loan Fund and for the garnishment orders (previewed, printed or
// saved as PDF from the preview), and the period's check list of what the
// plans could not deduct (PlanCheckList).
class PayPlanLinesRow : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<const Database *()> db;          // none while the screen has no database
        std::function<const PayRecord *()> current;    // the record shown, or none
        std::function<QString()> periodCaption;        // the shown period's caption
    };

    PayPlanLinesRow(Hooks hooks, QWidget *parent = nullptr);

    // How a remittance list is shown: a preview unless a test replaces it.
    void setPreview(std::function<void(const PageModel &)> preview) { m_preview = std::move(preview); }
    // How the check list is shown: modal unless a test replaces it.
    void setCheckListShow(std::function<void(PlanCheckList &)> show) { m_showCheckList = std::move(show); }

    // Shows the lines of the record shown now.
    void showCurrent();
    void setBrowsing(bool browsing);

    QLabel *linesLabel() const { return m_lines; }
    // The shown record's plan lines whole (the label may show them cut).
    const QString &linesText() const { return m_fullText; }

signals:
    // The plans may have changed: the screen reads its record again.
    void plansClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitLines();
    void plansClicked();
    void remittanceClicked(PlanKind kind);
    void checkListClicked();

    Hooks m_hooks;
    std::function<void(const PageModel &)> m_preview;
    std::function<void(PlanCheckList &)> m_showCheckList;
    QLabel *m_lines = nullptr;
    QString m_fullText;
    QPushButton *m_plans = nullptr;
    QPushButton *m_studentLoans = nullptr;
    QPushButton *m_garnishments = nullptr;
    QPushButton *m_checkList = nullptr;
};
