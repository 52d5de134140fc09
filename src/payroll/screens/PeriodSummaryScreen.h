#pragma once

#include "common/report/PageModel.h"
#include "payroll/PeriodSummary.h"
#include "ui/ChildScreen.h"
#include "common/Shared.h"

#include <functional>

class PeriodSelector;
class QPushButton;
class QTableView;

// The screen of a period summary (PeriodSummary): the period chosen by its
// last day and round, its records in the grid, the list previewed from
// "พิมพ์รายงาน". It changes nothing.
class PeriodSummaryScreen : public ChildScreen
{
    Q_OBJECT
public:
    using Preview = std::function<void(const PageModel &pages)>;

    PeriodSummaryScreen(Shared &shared, PeriodSummary::Kind kind, QWidget *parent = nullptr);

    // Tests look at the pages instead of a preview dialog.
    void setPreview(Preview preview) { m_preview = std::move(preview); }

    PeriodSelector *selector() const { return m_selector; }
    QTableView *grid() const { return m_grid; }
    QSize sizeHint() const override;

private:
    void periodOpened();
    void periodClosed();
    void printClicked();

    const PeriodSummary &m_summary;
    Preview m_preview;
    PeriodSelector *m_selector = nullptr;
    QTableView *m_grid = nullptr;
};

// " สร้างรายงานเงินประกันสังคม": the social-security remittance list.
class Tgen_social : public PeriodSummaryScreen
{
    Q_OBJECT
public:
    explicit Tgen_social(Shared &shared, QWidget *parent = nullptr)
        : PeriodSummaryScreen(shared, PeriodSummary::Kind::SocialSecurity, parent) {}
};

// " สร้างรายงานเงินค่าล่วงเวลา": the overtime pay list.
class Tgen_sum_ot : public PeriodSummaryScreen
{
    Q_OBJECT
public:
    explicit Tgen_sum_ot(Shared &shared, QWidget *parent = nullptr)
        : PeriodSummaryScreen(shared, PeriodSummary::Kind::Overtime, parent) {}
};
