#include "attendance/AttendanceEntryMode.h"

const AttendanceEntryMode &AttendanceEntryMode::of(int mode)
{
    static const AttendanceEntryMode arrival{
        Arrival,
        QStringLiteral(" ลงบันทึก / แก้ไข การมาทำงาน"),
        ArrivalPage,
        QStringLiteral("help_person/ps_check_in.mp4"),
        QStringLiteral("รายงานเวลามาทำงาน"),
        QStringLiteral("เวลามา"),
        QStringLiteral("ประเภทการมา"),
    };
    static const AttendanceEntryMode departure{
        Departure,
        QStringLiteral(" ลงบันทึก / แก้ไข การกลับ (เลิกงาน)"),
        DeparturePage,
        QStringLiteral("help_person/ps_check_out.mp4"),
        QStringLiteral("รายงานเวลากลับออกจากที่ทำงาน"),
        QStringLiteral("เวลากลับ"),
        QStringLiteral("ประเภทการกลับ"),
    };
    static const AttendanceEntryMode absence{
        Absence,
        QStringLiteral(" ลงบันทึก / แก้ไข การไม่มาทำงาน  (ลา / ขาด)"),
        AbsencePage,
        QStringLiteral("help_person/ps_check_leave.mp4"),
        QStringLiteral("รายงานการไม่มาทำงาน"),
        QString(),
        QStringLiteral("ประเภทการไม่มา"),
    };
    switch (mode) {
    case Departure: return departure;
    case Absence: return absence;
    default: return arrival;
    }
}
