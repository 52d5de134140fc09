#pragma once

#include <QString>

// The report kinds the main menu puts into gAttendanceReportKind before it
// opens Trep_working (0 to 9 one arrival status, 99 all of them) or Trep_out
// (10 left early, 11 left on time), with what each kind shows.
namespace AttendanceReportKinds {

// Which duration total a kind shows beside the list, and its caption.
enum class Total { None, Late, Before };

struct Kind
{
    int kind = -1;
    QString title;     // the window title, also the printed title
    QString labelLine; // the caption under the selection controls
    Total total = Total::None;
};

// The entry of a kind; an unknown kind has an empty title and label line
// and shows no total.
Kind of(int kind);

// The kinds that list one arrival status: their fg_arrive is the kind.
bool isArrival(int kind);
// The departure kinds 10 and 11: their fg_out is kind - 10.
bool isDeparture(int kind);

// The label line once a work-time type is chosen: "ทำงานปกติ" for "0",
// "ทำงานนอกเวลา OT." for "5".
QString roundLabelLine(const QString &fgRound);

}
