#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"
#include "payroll/SocialSecurityFiling.h"

// The contribution list of one pay period as form สปส.1-10 has it, A4
// portrait: the title, the employer, its account and branch, the wage month
// and the rate at the top of every page; per insured person the running
// number, national id, title, first name, surname, wage counted and
// contribution; the totals of wages, of the employees' and the employer's
// shares and of both, and the number of persons after the last line; the
// page number at the foot.
//
//     ReportPreview(SocialSecurityFilingReport(filing).layout(), this).exec();
class SocialSecurityFilingReport
{
public:
    explicit SocialSecurityFilingReport(SocialSecurityFiling filing);

    static QString title();
    // "ธันวาคม 2569": the month of the period's last day, Buddhist era.
    static QString wageMonth(const QDate &periodEnd);

    ReportDefinition definition() const;
    PageModel layout() const;

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addSummary(ReportDefinition &report) const;
    void addPageFooter(ReportDefinition &report) const;

    SocialSecurityFiling m_filing;
};
