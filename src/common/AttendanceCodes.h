#pragma once

#include <QString>
#include <QStringList>

// The one-character codes of the daily work table (work_day) and the texts
// the screens and reports show for them. A code outside a table shows an
// empty text; a text outside a table gives an empty code.
namespace AttendanceCodes {

// Arrival status fg_arrive, "0" to "9": "ขาด", "ปกติ", "สาย", "ลากิจ",
// "ลาป่วย", "ลาคลอด", "ลาอุปสมบท", "ลาศึกษาต่อ", "ลาพักร้อน", "ลาอื่น ๆ".
// These are also the texts of the legend "รหัสการลา".
QString arriveText(const QString &code);
// The arrival texts of the attendance entry list and its report: as
// arriveText, except that "7" reads "ศึกษาต่อ".
QString entryArriveText(const QString &code);
// The arrival texts of the attendance report screens: "1" reads "มา" and
// "7" "ศึกษาต่อ", the rest as arriveText.
QString reportArriveText(const QString &code);

// Departure status fg_out: "0" "กลับก่อนเวลา", "1" "กลับปกติ".
QString outText(const QString &code);
QString outCode(const QString &text);

// Day type fg_day: "0" "วันธรรมดา", "1" "วันหยุด".
QString dayTypeText(const QString &code);
QString dayTypeCode(const QString &text);

// Work-time type fg_round: "0" "ปกติ", "1" to "4" "กะที่ 1" to "กะที่ 4",
// "5" "OT ปกติ", "6" "OT นอกเวลา".
QString roundText(const QString &code);
QString roundCode(const QString &text);

// The status list of the absence page: the ten arrival texts in code order
// (the position in the list is the code).
QStringList statusList();
// A status text back to its code, blanks around it ignored: a text of
// statusList() gives its position ("ลาป่วย" -> "4"), "กลับก่อนเวลา" gives
// "10" and "กลับปกติ" "11"; any other text gives "".
QString statusCode(const QString &text);
// The absence page records leave kinds only: "3" to "9".
bool isLeaveCode(const QString &code);

// Legends printed under the attendance lists and reports.
QString listLegend();      // under the on-screen lists
QString reportLegend();    // in the report page footer
QString outReportLegend(); // in the departure report page footer

} // namespace AttendanceCodes
