#pragma once

#include "common/report/PageModel.h"
#include "payroll/SlipReport.h"
#include "payroll/TransferList.h"

#include <QImage>

// "ใบสำคัญจ่ายเงิน / ค่าตอบแทน" of one pay record, on the 8.5 x 5.5 inch
// form: the company logo (none when the image is null), the company name,
// address and contact lines, the employee and position, the net
// ("##,###,##0.00") and the net in Thai words between "<" and ">", and the
// lines the officer and the recipient sign on.
namespace PaymentVoucherReport {

PageModel layout(const TransferLine &line, const SlipCompany &company, const QImage &logo);
QString title();
// Address line 1 "  " line 2, then "  " line 4 and "  " postal code where
// given.
QString addressLine(const SlipCompany &company);
// "  โทร. " telephone and "  แฟกซ์ " fax, where given.
QString contactLine(const SlipCompany &company);
// "<" + the amount in words + ">". Throws std::out_of_range with the
// message to show for an amount too large to be written to the satang.
QString amountInWords(double amount);

}
