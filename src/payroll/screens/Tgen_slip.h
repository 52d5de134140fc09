#pragma once

#include "common/report/PageModel.h"
#include "payroll/TransferList.h"
#include "payroll/SlipReport.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"
#include "common/Shared.h"

#include <functional>

class PeriodSelector;
class QPushButton;
class QTableView;

// " สร้างรายงานเงินเดือน - พิมพ์ Slip เงินเดือน": the records of a period
// chosen by its last day and round with the bank and account each net goes
// to; from them the bank-transfer list ("พิมพ์รายงาน") and the payment
// voucher of the selected record ("พิมพ์ SLIP ").
class Tgen_slip : public ChildScreen
{
    Q_OBJECT
public:
    explicit Tgen_slip(Shared &shared, QWidget *parent = nullptr);

    static QStringList columnCaptions();

    // Tests look at the reports instead of previewing them.
    void setPreview(std::function<void(const PageModel &)> preview) { m_preview = std::move(preview); }

    PeriodSelector *selector() const { return m_selector; }
    QTableView *list() const { return m_list; }
    const TransferList &lines() const { return m_lines; }

protected:
    void firstActivation() override;

private:
    void showLines();
    void clearLines();
    void reportClicked();
    void voucherClicked();
    QImage readLogo();

    Shared &m_shared;
    std::function<void(const PageModel &)> m_preview;
    PeriodSelector *m_selector = nullptr;
    QTableView *m_list = nullptr;
    RowTableModel<TransferLine> *m_shown = nullptr;
    QPushButton *m_report = nullptr, *m_voucher = nullptr;
    TransferList m_lines;
    SlipCompany m_company;
};
