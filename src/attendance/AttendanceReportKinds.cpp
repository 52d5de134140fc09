#include "attendance/AttendanceReportKinds.h"

#include <QList>

namespace AttendanceReportKinds {
namespace {

using T = Total;

const QList<Kind> &kinds()
{
    static const QList<Kind> all = {
        {0, QStringLiteral("พนักงานขาดงาน"), QStringLiteral("ขาดงาน ..."), T::None},
        {1, QStringLiteral("พนักงานมาทำงานปกติ"), QStringLiteral("มาทำงานปกติ ..."), T::None},
        {2, QStringLiteral("พนักงานมาทำงานสาย"), QStringLiteral("มาทำงานสาย ..."), T::Late},
        {3, QStringLiteral("พนักงานลากิจ"), QStringLiteral("ลากิจ ..."), T::None},
        {4, QStringLiteral("พนักงานลาป่วย"), QStringLiteral("ลาป่วย ..."), T::None},
        {5, QStringLiteral("พนักงานลาคลอด"), QStringLiteral("ลาคลอด ..."), T::None},
        {6, QStringLiteral("พนักงานลาอุปสมบท"), QStringLiteral("ลาอุปสมบท ..."), T::None},
        {7, QStringLiteral("พนักงานลาศึกษาต่อ"), QStringLiteral("ลาศึกษาต่อ ..."), T::None},
        {8, QStringLiteral("พนักงานลาพักร้อน"), QStringLiteral("ลาพักร้อน ..."), T::None},
        {9, QStringLiteral("พนักงานลา อื่น ๆ"), QStringLiteral("ลา อื่น ๆ ..."), T::None},
        {99, QStringLiteral("พนักงานมาทำงาน ลา ขาดงาน"), QStringLiteral("มา ลา ขาด งาน ..."), T::Late},
        {10, QStringLiteral("พนักงานกลับก่อนเวลา ..."), QStringLiteral("กลับก่อนเวลา ..."), T::Before},
        {11, QStringLiteral("พนักงานกลับปกติ ..."), QStringLiteral("กลับปกติ ..."), T::None},
    };
    return all;
}

}

Kind of(int kind)
{
    for (const Kind &k : kinds())
        if (k.kind == kind)
            return k;
    return Kind{kind, {}, {}, T::None};
}

bool isArrival(int kind)
{
    return kind >= 0 && kind <= 9;
}

bool isDeparture(int kind)
{
    return kind == 10 || kind == 11;
}

QString roundLabelLine(const QString &fgRound)
{
    return fgRound == QStringLiteral("5") ? QStringLiteral("ทำงานนอกเวลา OT.") : QStringLiteral("ทำงานปกติ");
}

}
