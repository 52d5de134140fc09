#pragma once

#include "data/Database.h"
#include "payroll/DeductionPlanService.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
template <typename Row>
class RowTableModel;

// The deduction plans of one employee, opened from the employee register
// and the pay table: each plan with what it has deducted and its balance,
// and a form that adds one (an advance, a staff loan, a student-loan
// notice, a garnishment order, another deduction). A plan is edited in
// place (its amount, last day, consent and reference), ended from a day on,
// or removed while it has deducted nothing. Every change goes through
// DeductionPlanService in one transaction.
class TRef_Deduction_Plan : public QDialog
{
    Q_OBJECT
public:
    enum Column { KindColumn, RefColumn, AmountColumn, TotalColumn, FromColumn, ToColumn, ConsentColumn,
                  DeductedColumn, BalanceColumn, ColumnCount };

    TRef_Deduction_Plan(const Database &db, QString perNo, const QString &perName, QWidget *parent = nullptr);
    ~TRef_Deduction_Plan() override;

    QTableView *table() const { return m_table; }
    const QList<DeductionPlanService::Balance> &rows() const;
    QComboBox *kindBox() const { return m_kind; }
    QLineEdit *referenceBox() const { return m_reference; }
    QLineEdit *amountBox() const { return m_amount; }
    QLineEdit *totalBox() const { return m_total; }
    QDateEdit *fromBox() const { return m_from; }
    QCheckBox *consentGiven() const { return m_consentGiven; }
    QDateEdit *consentBox() const { return m_consent; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *editButton() const { return m_edit; }
    QCheckBox *toGiven() const { return m_toGiven; }
    QDateEdit *toBox() const { return m_to; }

    // Adds the plan of the form; false (with the refusal shown) when it is
    // refused.
    bool addPlan();
    // Ends the selected plan with the form's last day, or removes it.
    void endSelected();
    void removeSelected();
    // Puts the selected plan into the form for editing; the form's button
    // then saves the change (saveEdited) instead of adding a plan.
    void editSelected();
    bool saveEdited();
    void leaveEdit();

private:
    QWidget *buildForm();
    // The plan the form describes; none (with the reason shown) when a
    // figure is not a number.
    std::optional<DeductionPlan> planOfForm();
    void load();
    const DeductionPlanService::Balance *selected() const;

    const Database &m_db;
    QString m_perNo;
    DeductionPlanService m_service;
    RowTableModel<DeductionPlanService::Balance> *m_model = nullptr;
    QTableView *m_table = nullptr;
    QComboBox *m_kind = nullptr;
    QLineEdit *m_reference = nullptr;
    QLineEdit *m_amount = nullptr;
    QLineEdit *m_total = nullptr;
    QDateEdit *m_from = nullptr;
    QCheckBox *m_toGiven = nullptr;
    QDateEdit *m_to = nullptr;
    QCheckBox *m_consentGiven = nullptr;
    QDateEdit *m_consent = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_cancelEdit = nullptr;
    QGroupBox *m_form = nullptr;
    std::optional<int> m_editedPlan; // the plan being edited in the form
};
