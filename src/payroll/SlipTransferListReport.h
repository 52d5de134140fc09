#pragma once

#include "common/report/PageModel.h"
#include "payroll/TransferList.h"

#include <QDate>
#include <QStringList>

// "รายงานการโอนเงินเข้าบัญชีธนาคาร" of Tgen_slip (the list of Tgen_bank, with banks and accounts, is TransferListReport), Letter portrait with 10 mm
// margins: one line per record with its running number, employee,
// position and net ("##,###,##0.00"); after the last line the sum of the
// nets ("รวมเป็นเงินทั้งสิ้น") and the number of lines; "หน้า" and the page
// number at the foot of every page.
namespace SlipTransferListReport {

PageModel layout(const TransferList &lines, const QDate &lastDay);
QStringList captions();
QString title();

}
