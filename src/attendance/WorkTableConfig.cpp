#include "attendance/WorkTableConfig.h"

namespace WorkTables {
namespace {

using T = SystemSettings::TimeField;

QStringList placeholders(int from, int to)
{
    QStringList entries;
    for (int i = from; i <= to; ++i)
        entries << QStringLiteral("%1) -----").arg(i);
    return entries;
}

WorkTableConfig makeDayTable()
{
    WorkTableConfig c;
    c.screenClass = QStringLiteral("Tgen_work_day");
    c.alias = QStringLiteral("d_gen_work_day");
    c.mode = &Shared::gDayTableMode;
    c.titles = {QStringLiteral("สร้างตารางประจำวัน"), QStringLiteral("แก้ไข/ลบ ตารางประจำวัน")};
    c.fgRound = QStringLiteral("0");
    c.roundChoices = QStringList{QStringLiteral("0) ปกติ")} + placeholders(1, 5);
    c.roundRefusal = QStringLiteral("เลือกประเภทเวลาทำงานไม่ถูกต้อง... (เฉพาะประเภท 0 เท่านั้น)");
    c.schedule = {{{T::Begin, T::RestBegin, T::RestEnd, T::End},
                   {T::BeginHoliday, T::RestBeginHoliday, T::RestEndHoliday, T::EndHoliday}}};
    c.boxRefresh = WorkTableConfig::BoxRefresh::FirstRowOfDay;
    c.listFirstOnClick = false;
    c.boxesOnActivation = false;
    c.duplicateMessage = QStringLiteral(
        "มีตารางประจำวันนี้อยู่แล้ว ... ให้เพิ่มเป็นรายบุคคล ที่ ที่ Menu แก้ไขตารางประจำวัน ...");
    c.sheetTitle = QStringLiteral("รายชื่อพนักงานมาทำงาน");
    c.helpVideos = {QStringLiteral("help_person/ps_gen_work_day.mp4"),
                    QStringLiteral("help_person/ps_edit_gen_work_day.mp4")};
    return c;
}

// The overtime window replaces the working day; the rows keep the ordinary
// rest times.
WorkTableConfig makeOvertimeTable()
{
    WorkTableConfig c;
    c.screenClass = QStringLiteral("Tgen_ot");
    c.alias = QStringLiteral("d_gen_ot");
    c.mode = &Shared::gOtTableMode;
    c.titles = {QStringLiteral("สร้างตารางล่วงเวลา OT"), QStringLiteral("แก้ไข/ลบ ตารางล่วงเวลา OT")};
    c.fgRound = QStringLiteral("5");
    c.roundChoices = placeholders(0, 4) << QStringLiteral("5) ล่วงเวลา OT ");
    c.roundRefusal = QStringLiteral("เลือกประเภทเวลาทำงานไม่ถูกต้อง... (เฉพาะประเภท 5 และ 6 เท่านั้น)");
    c.schedule = {{{T::OtBeginWeekday, T::RestBegin, T::RestEnd, T::OtEndWeekday},
                   {T::OtBeginHoliday, T::RestBegin, T::RestEnd, T::OtEndHoliday}}};
    c.boxRefresh = WorkTableConfig::BoxRefresh::CurrentRow;
    c.listFirstOnClick = true;
    c.boxesOnActivation = true;
    c.duplicateMessage = QStringLiteral("มีตารางประจำวันนี้อยู่แล้ว ... ให้เพิ่มเป็นรายบุคคล...");
    c.sheetTitle = QStringLiteral("รายชื่อพนักงานทำงานล่วงเวลา");
    return c;
}

}

const WorkTableConfig &dayTable()
{
    static const WorkTableConfig c = makeDayTable();
    return c;
}

const WorkTableConfig &overtimeTable()
{
    static const WorkTableConfig c = makeOvertimeTable();
    return c;
}

}
