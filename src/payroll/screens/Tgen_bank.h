#pragma once

#include "common/report/PageModel.h"
#include "payroll/BankFileService.h"
#include "ui/ChildScreen.h"
#include "common/Shared.h"

#include <functional>
#include <memory>

class PeriodSelector;
class QPushButton;
class QTableView;

// " สร้างรายงานเงินเดือน / ค่าจ้าง  ส่งธนาคาร": the records of a period chosen
// by its last day and round with their banks; prints the transfer list and
// writes Pay_Bank.txt into the data folder.
class Tgen_bank : public ChildScreen
{
    Q_OBJECT
public:
    using Preview = std::function<void(const PageModel &pages)>;

    explicit Tgen_bank(Shared &shared, QWidget *parent = nullptr);
    ~Tgen_bank() override;

    void setPreview(Preview preview) { m_preview = std::move(preview); }
    PeriodSelector *selector() const { return m_selector; }
    QTableView *grid() const { return m_grid; }
    QSize sizeHint() const override;

private:
    void periodOpened();
    void periodClosed();
    void printClicked();
    void writeFileClicked();

    std::unique_ptr<BankFileService> m_service;
    Preview m_preview;
    PeriodSelector *m_selector = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_writeFile = nullptr;
    QList<BankFiles::TransferRow> m_transfers;
};
