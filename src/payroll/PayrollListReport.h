#pragma once

#include "common/report/PageModel.h"
#include "common/report/ReportDefinition.h"
#include "common/report/ReportLayout.h"
#include "common/WholeFile.h"
#include "payroll/PayRecord.h"
#include "payroll/PeriodRecordChunks.h"

#include <QList>
#include <QString>

// The payroll list of one pay period, A4 landscape: on every page the title
// "รายงานการจ่ายเงินเดือน", the company name, the period caption, "หน้า"
// with the page number and the column captions; one line per record
// (the name column wide enough to sign for the money); at the end "รวม" with
// the sums of salary, social security, overtime, commission, tax and net,
// the deduction plans and the bonus;
// at the foot of every page the lines on which the officer ("เจ้าหน้าที่")
// and the authorised signatory ("ผู้มีอำนาจ") sign.
//
// Every figure is that of PayRecord, so the list, the slips and the bank
// files agree to the satang.
//
//     ReportPreview(PayrollListReport::forPeriod(companyName, records), this).exec();
class PayrollListReport
{
public:
    struct Heading
    {
        QString companyName;
        QString periodCaption;
    };

    explicit PayrollListReport(Heading heading);

    ReportDefinition definition() const;
    PageModel layout(const QList<PayRecord> &records) const;
    // The list over records read chunk by chunk, each page handed to `sink`
    // when it is finished (see ReportLayout::run).
    PageModel layout(const PeriodRecordChunks &records, const ReportLayout::PageSink &sink) const;

    // The list of a period's records (in per_no order, at least one) with
    // the period caption of its first record.
    static PageModel forPeriod(const QString &companyName, const QList<PayRecord> &records);
    // The same list written to a PDF file page by page as the records are
    // read chunk by chunk, so that memory stays the same for any size of
    // firm; whole or not at all (WholeFile). `pages` receives the number of
    // pages.
    static PayrollListReport forChunks(const QString &companyName, const PeriodRecordChunks &records);
    static WholeFile::Outcome writePdf(const QString &companyName, const PeriodRecordChunks &records,
                                       const QString &path, int *pages = nullptr);
    // "เลขที่งวด 4 วันที่ 01/01/2026 ถึงวันที่ 31/01/2026", as the pay
    // screens show it.
    static QString periodCaption(const PayRecord &record);

    // The column captions, left to right.
    static QStringList captions();

private:
    void addPageHeader(ReportDefinition &report) const;
    void addDetail(ReportDefinition &report) const;
    void addSummary(ReportDefinition &report) const;
    void addPageFooter(ReportDefinition &report) const;

    Heading m_heading;
};
