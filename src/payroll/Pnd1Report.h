#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"
#include "payroll/Pnd1Service.h"

// The returns' lists, A4 landscape, the payer and the month or year at the
// top of every page, a line per employee and the totals at the end:
//  - PND1 of a pay period: tax id, title, first name, surname, date paid,
//    amount paid, tax withheld, condition "1";
//  - PND1 Kor of a tax year: tax id, name, address, the year's amount and tax.
class Pnd1Report
{
public:
    enum class Kind { Month, Year };

    // `when` is printed after the title: the period, or the tax year.
    Pnd1Report(Kind kind, Pnd1Service::Payer payer, QString when);

    ReportDefinition definition() const;
    PageModel layout(const QList<Pnd1Service::Line> &lines) const;

    static QString title(Kind kind);

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addSummary(ReportDefinition &report) const;

    Kind m_kind;
    Pnd1Service::Payer m_payer;
    QString m_when;
};
