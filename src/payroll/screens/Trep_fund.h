#pragma once

#include "common/report/PageModel.h"
#include "payroll/FundListService.h"
#include "payroll/screens/PeriodListScreen.h"
#include "common/Shared.h"

#include <functional>
#include <memory>

class QComboBox;

// The remittance list of the welfare fund or the provident fund: the
// operator picks a pay period and the fund, previews the list (printed or
// saved as PDF from the preview) or writes it as a spreadsheet file (as
// `quorvistaff-admin fund-list` does). Nothing in the database changes.
class Trep_fund : public PeriodListScreen
{
    Q_OBJECT
public:
    using Preview = std::function<void(const PageModel &pages)>;
    using PathChooser = std::function<QString(const QString &offered)>;

    explicit Trep_fund(Shared &shared, QWidget *parent = nullptr);
    ~Trep_fund() override;

    void setPreview(Preview preview) { m_preview = std::move(preview); }
    void setPathChooser(PathChooser chooser) { m_chooser = std::move(chooser); }
    QComboBox *fundChoice() const { return m_fund; }

    QSize sizeHint() const override;

protected:
    void print(int workId) override;
    void writeFile(int workId) override;

private:
    FundListService::Fund chosenFund() const;

    Shared &m_shared;
    std::unique_ptr<FundListService> m_service;
    Preview m_preview;
    PathChooser m_chooser;
    QComboBox *m_fund = nullptr;
};
