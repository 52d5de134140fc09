#pragma once

#include "payroll/ChequeService.h"
#include "ui/RowTableModel.h"

#include <QWidget>
#include <functional>

class ChequeChoiceGroup;
class QLineEdit;
class QPushButton;
class QTableView;

// The employee page of the cheque screen: the employees with their bank
// accounts by number or by name, a search box, and "ใช้ข้อมูลนี้" that
// hands the chosen employee back as the payee.
class ChequePayeePage : public QWidget
{
    Q_OBJECT
public:
    using Loader = std::function<QList<ChequeService::Payee>(SearchBy)>;

    explicit ChequePayeePage(QWidget *parent = nullptr);

    void setLoader(Loader loader) { m_loader = std::move(loader); }
    // Reads the list again in the order of the current choice, clears and
    // focuses the search box.
    void start();

    SearchBy searchBy() const;
    QLineEdit *searchBox() const { return m_searchBox; }
    QTableView *grid() const { return m_grid; }
    QPushButton *useButton() const { return m_use; }
    QPushButton *cancelButton() const { return m_cancel; }
    ChequeChoiceGroup *choice() const { return m_choice; }

signals:
    void payeeChosen(const ChequeService::Payee &payee);
    void cancelled();

private:
    void load();
    void searchEntered();
    void useClicked();

    Loader m_loader;
    RowTableModel<ChequeService::Payee> *m_rows = nullptr;
    ChequeChoiceGroup *m_choice = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_use = nullptr;
    QPushButton *m_cancel = nullptr;
};
