#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"
#include "payroll/Pnd1Service.h"

// The withholding certificate of section 50 bis (หนังสือรับรองการหักภาษี ณ
// ที่จ่าย, 50 ทวิ) of a tax year, A4 portrait, one page per employee: payer
// and payee with their tax ids and addresses, the year's salary income under
// section 40(1) and its tax, the tax in Thai words, the year's social-security
// contributions and provident-fund savings, and the condition "หัก ณ ที่จ่าย".
class Tawi50Report
{
public:
    // `issued` is the date printed as the day of issue.
    Tawi50Report(Pnd1Service::Payer payer, int taxYear, QDate issued);

    ReportDefinition definition() const;
    PageModel layout(const QList<Pnd1Service::Line> &lines) const;

    static QString title();

    // One PDF per employee in `folder`, named 50tawi_YEAR_PERNO.pdf (the
    // employee number cut to letters, digits, "-" and "_", so that the file
    // stays in the folder); each written under a temporary name first.
    // Returns the files; a failure throws InputError naming the file.
    QStringList saveEach(const QList<Pnd1Service::Line> &lines, const QString &folder) const;
    static QString fileName(int taxYear, const QString &perNo);

private:
    Pnd1Service::Payer m_payer;
    int m_taxYear;
    QDate m_issued;
};
