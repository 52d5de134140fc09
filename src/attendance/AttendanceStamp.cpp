#include "attendance/AttendanceStamp.h"

#include "common/AttendanceCodes.h"

#include <cstdlib>

namespace AttendanceStamp {
namespace {

const QTime kMidnight(0, 0);

QTime orMidnight(const QTime &t)
{
    return t.isValid() ? t : kMidnight;
}

}

QString arrivalCode(const QTime &start, const QTime &arrival)
{
    return orMidnight(arrival) > orMidnight(start) ? QStringLiteral("2") : QStringLiteral("1");
}

QString departureCode(const QTime &end, const QTime &departure)
{
    return orMidnight(departure) < orMidnight(end) ? QStringLiteral("0") : QStringLiteral("1");
}

QTime duration(const QTime &from, const QTime &to)
{
    return kMidnight.addSecs(std::abs(orMidnight(from).secsTo(orMidnight(to))));
}

void arrive(WorkDayRow &row, const QTime &arrival)
{
    row.wkIn = arrival;
    row.fgArrive = arrivalCode(row.wkStart, arrival);
    const bool onTime = row.fgArrive == QLatin1String("1");
    row.countEarly = onTime ? duration(arrival, row.wkStart) : kMidnight;
    row.countLate = onTime ? kMidnight : duration(row.wkStart, arrival);
}

void leave(WorkDayRow &row, const QTime &departure)
{
    row.wkOut = departure;
    row.fgOut = departureCode(row.wkEnd, departure);
    const bool early = row.fgOut == QLatin1String("0");
    row.countBefore = early ? duration(departure, row.wkEnd) : kMidnight;
    row.countAfter = early ? kMidnight : duration(row.wkEnd, departure);
}

bool isStamped(const QTime &t)
{
    return t.isValid() && t != kMidnight;
}

void restamp(WorkDayRow &row)
{
    if (isStamped(row.wkIn)) {
        arrive(row, row.wkIn);
    } else {
        if (!AttendanceCodes::isLeaveCode(row.fgArrive))
            row.fgArrive = QStringLiteral("0");
        row.countEarly = row.countLate = kMidnight;
    }
    if (isStamped(row.wkOut)) {
        leave(row, row.wkOut);
    } else {
        row.fgOut = QStringLiteral("0");
        row.countBefore = row.countAfter = kMidnight;
    }
}

void absent(WorkDayRow &row, const QString &code)
{
    row.fgArrive = code;
    row.fgOut = QStringLiteral("0");
    row.wkIn = kMidnight;
    row.wkOut = kMidnight;
    row.countEarly = row.countLate = row.countBefore = row.countAfter = kMidnight;
}

}
