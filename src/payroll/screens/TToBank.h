#pragma once

#include "payroll/BankFileService.h"
#include "payroll/PayRecord.h"
#include "ui/ChildScreen.h"
#include "common/Shared.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;

// "ToBank": the records of a pay period chosen by its number, with the
// account grouped as it is read out to the bank, written as Report_Bank.csv
// (name first) into the data folder.
class TToBank : public ChildScreen
{
    Q_OBJECT
public:
    explicit TToBank(Shared &shared, QWidget *parent = nullptr);
    ~TToBank() override;

    QComboBox *periodChoice() const { return m_periodChoice; }
    QTableView *grid() const { return m_grid; }
    QLabel *periodCaption() const { return m_caption; }
    QSize sizeHint() const override;

protected:
    void firstActivation() override;

private:
    void searchClicked();
    void exportClicked();
    void showRecords(QList<PayRecord> records);

    std::unique_ptr<BankFileService> m_service;
    QComboBox *m_periodChoice = nullptr;
    QDateEdit *m_firstDay = nullptr;
    QDateEdit *m_lastDay = nullptr;
    QLabel *m_caption = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_export = nullptr;
    QList<PayRecord> m_records;
};
