#pragma once

#include "attendance/WorkDayRow.h"

#include <QList>
#include <QString>

// The work_day columns the attendance reports show, and their texts: dates
// as the boxes show them, times and durations "HH:mm:ss", codes raw.
namespace AttendanceReportColumns {

enum class Field { PerNo, PerName, WkDay, FgDay, FgRound, FgArrive, WkIn, CountLate, FgOut, WkOut, CountBefore };

// One column of an on-screen list.
struct Column
{
    QString caption;
    Field field;
    int width;           // pixels
    bool highlighted;    // the lateness column is yellow
};

QString text(const WorkDayRow &row, Field field);

// "รหัสพนักงาน", "ชื่อพนักงาน", "วันที่", "#วัน", "#เวลา", "สถานะ", "เข้างาน",
// "มาสาย" (yellow), "# ออก", "เลิกงาน", "กลับก่อน": the list of the arrival
// reports and of one employee's history.
const QList<Column> &arrivalList();
// "รหัสพนักงาน", "ชื่อพนักงาน", "วันที่", "#วัน", "#เวลา", "# เข้า", "# ออก",
// "เลิกงาน", "กลับก่อน": the list of the departure reports.
const QList<Column> &departureList();

}
