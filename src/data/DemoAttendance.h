#pragma once

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QTime>

class Database;

// One week of the daily work table for the demo firm: the rows the day-table
// generation makes (the schedule of the working-system defaults, the pay per
// minute), stamped as the clock-in station and the attendance entry would
// stamp them: mostly on time, some late arrivals and early leaves, a few
// leave days and absences.
namespace DemoData {

struct Schedule
{
    QTime start, restStart, restEnd, end; // begin_time .. end_time of an ordinary day
    int minuteDay = 480;
};

// The ordinary-day schedule of the settings row of person_sys.
Schedule readSchedule(const Database &db);

struct Attendee
{
    QString perNo;
    QString name;
    QString sex;
    QString typeWork;
    double salary = 0;
    int latePercent = 3; // how often this employee comes late
};

// Writes the work_day rows of Monday to Friday of the week that begins on
// monday, public holidays left out, for the attendees in the order given
// (the table's per_no order).
// The caller holds the transaction.
void writeWeek(const Database &db, const QDate &monday, const Schedule &schedule, const QList<Attendee> &attendees,
               QRandomGenerator &random);

}
