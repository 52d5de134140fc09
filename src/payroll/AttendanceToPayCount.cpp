#include "payroll/AttendanceToPayCount.h"

#include "attendance/WorkTableService.h"
#include "common/AttendanceCodes.h"

#include <algorithm>

namespace {

const QTime kMidnight(0, 0);

bool isStamped(const QTime &t)
{
    return t.isValid() && t != kMidnight;
}

int distinctCount(std::vector<qint64> &days)
{
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return int(days.size());
}

}

double AttendanceUnits::of(Item item) const
{
    switch (item) {
    case Late: return lateMinutes;
    case Leave: return leaveDays;
    case Absent: return absentDays;
    case OvertimeOrdinary: return overtimeMinutesOrdinary / 60.0;
    case OvertimeHoliday: return overtimeMinutesHoliday / 60.0;
    case ItemCount: break;
    }
    return 0;
}

int AttendanceToPayCount::overtimeMinutes(const WorkDayRow &row)
{
    if (!isStamped(row.wkIn) || !isStamped(row.wkOut))
        return 0;
    const QTime start = row.wkStart.isValid() ? row.wkStart : kMidnight;
    const QTime end = row.wkEnd.isValid() ? row.wkEnd : kMidnight;
    const QTime from = std::max(row.wkIn, start);
    const QTime to = std::min(row.wkOut, end);
    return to > from ? WorkTableService::minutesBetween(from, to) : 0;
}

void AttendanceToPayCount::add(const WorkDayRow &row)
{
    ++m_rows;
    if (row.fgRound == QLatin1String("5")) {
        m_overtimeMinutes[row.fgDay == QLatin1String("1") ? 1 : 0] += overtimeMinutes(row);
        return;
    }
    if (row.fgRound != QLatin1String("0"))
        return;
    m_lateMinutes += WorkTableService::minutesBetween(kMidnight, row.countLate);
    if (AttendanceCodes::isLeaveCode(row.fgArrive))
        m_leaveDays.push_back(row.wkDay.toJulianDay());
    else if (row.fgArrive == QLatin1String("0") && row.fgDay == QLatin1String("0") && row.wkDay < m_today)
        m_absentDays.push_back(row.wkDay.toJulianDay());
}

AttendanceUnits AttendanceToPayCount::units() const
{
    AttendanceUnits u;
    u.lateMinutes = m_lateMinutes;
    u.leaveDays = distinctCount(m_leaveDays);
    u.absentDays = distinctCount(m_absentDays);
    u.overtimeMinutesOrdinary = m_overtimeMinutes[0];
    u.overtimeMinutesHoliday = m_overtimeMinutes[1];
    return u;
}
