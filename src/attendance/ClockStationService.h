#pragma once

#include "attendance/WorkDayRow.h"
#include "data/Database.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// The operations of the clock-in station: whether the chosen day has rows,
// who an employee number is, the check of the clock-in password, the
// employee's row of the day, the stamp, and the banner of the office row.
// A stored password never leaves this service: callers learn only whether
// the employee has one and whether a typed text matches it.
class ClockStationService
{
public:
    // The day the station serves: date, day type, work-time type.
    struct Day
    {
        QDate day;
        QString fgDay;
        QString fgRound;
    };
    // What the station opens with: the first row's scheduled times and the
    // number of rows.
    struct OpenedDay
    {
        QTime start;
        QTime end;
        int rows = 0;
    };
    struct Employee
    {
        QString perNo;
        QString perName;
        bool hasPassword = false;
    };

    explicit ClockStationService(const Database &db) : m_db(db) {}

    // None when the day has no rows of its day type and work-time type.
    std::optional<OpenedDay> open(const Day &day) const;
    std::optional<Employee> employee(const QString &perNo) const;
    // True only when the employee exists, has a clock-in password and the
    // typed text is that password (argon2id verify).
    bool passwordMatches(const QString &perNo, const QString &typed) const;
    // The employee's row of the date and work-time type, whatever its day
    // type: the first of the station's day type when there is one, else the
    // first of the other; none when the employee has no row that day.
    std::optional<WorkDayRow> findRow(const Day &day, const QString &perNo) const;
    // Stamps the row found at `now`: the arrival in mode 1, the departure in
    // mode 4. A day keeps its first arrival and its latest departure
    // (AttendanceStampService::firstArrival, latestDeparture). A station
    // whose day is not the date of `now` (left open past midnight) stamps
    // nothing: the time would go into another day's row. Refusals throw
    // InputError with the message to show; a row deleted meanwhile throws
    // DbError DeletedByOther.
    WorkDayRow stamp(const Day &day, int workId, int clockMode, const QDateTime &now) const;
    // The refusal of a station whose day is not `today`.
    static QString notTodayMessage(const QDate &stationDay, const QDate &today);

    // The office name and address across the top of the station.
    QString banner() const;
    static QString bannerOf(const QString &name, const QString &add0, const QString &add1, const QString &add2,
                            const QString &add4, const QString &zip, const QString &tel);

private:
    const Database &m_db;
};
