#pragma once

#include "common/report/PageModel.h"
#include "payroll/Cheque.h"
#include "payroll/ChequeLayout.h"

#include <QMarginsF>
#include <QStringList>

// One cheque laid out on a bank's form: the page model that the preview
// shows, prints and saves as PDF, at the form's true size. The offsets (the
// working-system settings cheque_top and cheque_left, in millimetres) shift
// every element to suit the printer's feed.
//
//     PageModel pages = ChequeReport::layout(cheque, ChequeLayout::portrait(), top, left);
//     ReportPreview(pages, this).exec();
namespace ChequeReport {

PageModel layout(const Cheque &cheque, const ChequeLayout &form, qreal offsetTop, qreal offsetLeft);

// The eight digits of the Buddhist-era date as they go into the form's boxes:
// 30 July 2010 -> 3, 0, 0, 7, 2, 5, 5, 3.
QStringList dateDigits(const QDate &date);

// The text between the crossing rules; empty for no text.
QString crossingText(Cheque::Crossing crossing);

// The text that strikes the bearer clause out.
QString bearerStrike();

}
