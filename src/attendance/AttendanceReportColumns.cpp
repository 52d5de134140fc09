#include "attendance/AttendanceReportColumns.h"

#include "common/TypedDate.h"
#include "common/TypedTime.h"

namespace AttendanceReportColumns {

QString text(const WorkDayRow &row, Field field)
{
    switch (field) {
    case Field::PerNo: return row.perNo;
    case Field::PerName: return row.perName;
    case Field::WkDay: return TypedDate::text(row.wkDay);
    case Field::FgDay: return row.fgDay;
    case Field::FgRound: return row.fgRound;
    case Field::FgArrive: return row.fgArrive;
    case Field::WkIn: return TypedTime::timeText(row.wkIn);
    case Field::CountLate: return TypedTime::timeText(row.countLate);
    case Field::FgOut: return row.fgOut;
    case Field::WkOut: return TypedTime::timeText(row.wkOut);
    case Field::CountBefore: return TypedTime::timeText(row.countBefore);
    }
    return {};
}

const QList<Column> &arrivalList()
{
    static const QList<Column> columns = {
        {QStringLiteral("รหัสพนักงาน"), Field::PerNo, 85, false},
        {QStringLiteral("ชื่อพนักงาน"), Field::PerName, 190, false},
        {QStringLiteral("วันที่"), Field::WkDay, 85, false},
        {QStringLiteral("#วัน"), Field::FgDay, 40, false},
        {QStringLiteral("#เวลา"), Field::FgRound, 45, false},
        {QStringLiteral("สถานะ"), Field::FgArrive, 50, false},
        {QStringLiteral("เข้างาน"), Field::WkIn, 70, false},
        {QStringLiteral("มาสาย"), Field::CountLate, 70, true},
        {QStringLiteral("# ออก"), Field::FgOut, 45, false},
        {QStringLiteral("เลิกงาน"), Field::WkOut, 70, false},
        {QStringLiteral("กลับก่อน"), Field::CountBefore, 70, false},
    };
    return columns;
}

const QList<Column> &departureList()
{
    static const QList<Column> columns = {
        {QStringLiteral("รหัสพนักงาน"), Field::PerNo, 85, false},
        {QStringLiteral("ชื่อพนักงาน"), Field::PerName, 190, false},
        {QStringLiteral("วันที่"), Field::WkDay, 85, false},
        {QStringLiteral("#วัน"), Field::FgDay, 40, false},
        {QStringLiteral("#เวลา"), Field::FgRound, 45, false},
        {QStringLiteral("# เข้า"), Field::FgArrive, 50, false},
        {QStringLiteral("# ออก"), Field::FgOut, 50, false},
        {QStringLiteral("เลิกงาน"), Field::WkOut, 70, false},
        {QStringLiteral("กลับก่อน"), Field::CountBefore, 70, false},
    };
    return columns;
}

}
