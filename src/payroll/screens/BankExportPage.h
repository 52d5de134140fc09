#pragma once

#include "payroll/BankFileService.h"

#include <QWidget>
#include <memory>
#include <optional>

class QPushButton;
class QRadioButton;
class QTableView;
class TRef_Pay_Easy;

// The export page of the pay table, "ข้อมูลที่พร้อม  EXPORT  ส่งธนาคาร": the
// records of the shown period, of every bank or of one chosen from the bank
// list, written as Report_Bank.csv (account first) into the data folder.
class BankExportPage : public QWidget
{
    Q_OBJECT
public:
    BankExportPage(const Database &db, const QString &dataFolder, QWidget *parent = nullptr);
    ~BankExportPage() override;

    // Puts the page into the pay table's pages, opened by its
    // "Export ข้อมูลส่งธนาคาร" and left by "กลับ" to the record page.
    static BankExportPage *attachTo(TRef_Pay_Easy *payTable);

    // Shows every record of the period, with the choice of all banks.
    void open(int workId);

    QTableView *grid() const { return m_grid; }
    QTableView *bankList() const { return m_banks; }
    QRadioButton *allBanksChoice() const { return m_all; }
    QRadioButton *oneBankChoice() const { return m_one; }
    QPushButton *showButton() const { return m_show; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *backButton() const { return m_back; }
    const QList<PayRecord> &shownRecords() const { return m_shown; }

signals:
    void backRequested();

private:
    void choiceChanged();
    void showClicked();
    void exportClicked();
    void showRecords(QList<PayRecord> records, const BankFiles::Bank &bank);
    std::optional<BankFiles::Bank> selectedBank() const;

    BankFileService m_service;
    int m_workId = 0;
    QList<PayRecord> m_shown;
    BankFiles::Bank m_shownBank; // the bank whose records are shown; no code: all
    QList<BankFiles::Bank> m_bankRows;
    QTableView *m_grid = nullptr;
    QTableView *m_banks = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_one = nullptr;
    QPushButton *m_show = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_back = nullptr;
};
