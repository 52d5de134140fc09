#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Sql;

// What the attendance report screens choose before their query runs: the
// date range (both days included; a from date after the to date selects
// nothing), the day type and work-time type, the employee filter and the
// ordering.
struct AttendanceReportFilter
{
    // The entries of the sort choice "  จัดเรียงโดย  ", in their order.
    enum class Sort { Code, Name, DayCode, DayName, TimeIn, TimeOut };

    QDate from;
    QDate to;
    QString fgDay = QStringLiteral("0");
    QString fgRound = QStringLiteral("0");
    // "เฉพาะที่เลือก": only the rows whose per_name is perName; else every
    // employee.
    bool selectedOnly = false;
    QString perName;
    Sort sort = Sort::Code;

    static QStringList sortChoices(); // "รหัส", "ชื่อ", "วันที่/รหัส", ...
    // The summary report groups by employee, so it is offered only while
    // the list is sorted by code or by name.
    static bool sortsByEmployee(Sort sort);
    // Adds the ordering of a sort (names in Thai order). Rows that tie on
    // the chosen key keep one fixed order (employee, day, then the row's
    // creation), and rows without an arrival or departure time come first on
    // every backend.
    static void orderBy(Sql &q, Sort sort);
};
