#pragma once

#include "attendance/LeaveLedger.h"
#include "common/report/PageModel.h"
#include "ui/ChildScreen.h"
#include "ui/RowTableModel.h"
#include "common/Shared.h"

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

// "วันลาและสิทธิ์การลา": each employee's leave of a year by kind, as the
// leave ledger counts it from the work-day rows (LeaveBalanceService): days
// taken, the paid entitlement, paid so far, unpaid, remaining, and why an
// employee has no entitlement. Opened from the attendance menu on every
// employee, or from the employee register on the employee shown there (of
// that employee every kind is listed). "พิมพ์รายงาน" previews the report;
// "กำหนดสิทธิ์การลา" opens the firm's paid days (LeavePolicyDialog).
class LeaveBalanceScreen : public ChildScreen
{
    Q_OBJECT
public:
    using Preview = std::function<void(const PageModel &pages)>;

    // `perNo`: the employee to open on; empty for every employee.
    LeaveBalanceScreen(Shared &shared, const QString &perNo = {}, QWidget *parent = nullptr);

    void setPreview(Preview preview) { m_preview = std::move(preview); }

    QSpinBox *yearBox() const { return m_year; }
    QComboBox *employeeBox() const { return m_employee; }
    QTableView *grid() const { return m_grid; }
    QSize sizeHint() const override;

protected:
    void firstActivation() override;
    void reactivated() override { load(); }

private:
    void fillEmployees();
    void load();
    void printClicked();
    void policyClicked();
    int year() const;
    QString perNo() const;

    Shared &m_shared;
    QString m_openOn;
    Preview m_preview;
    QList<LeaveBalance> m_balances;
    QSpinBox *m_year = nullptr;
    QComboBox *m_employee = nullptr;
    RowTableModel<QVariantMap> *m_rows = nullptr;
    QTableView *m_grid = nullptr;
    QLabel *m_summary = nullptr;
};
