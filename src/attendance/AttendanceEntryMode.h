#pragma once

#include <QString>

// What differs between the three modes of the attendance entry: its title,
// the entry page it shows, its help video and its report. The mode is the
// value of gAttendanceEntryMode that the menu command sets.
struct AttendanceEntryMode
{
    enum Kind { Arrival = 1, Departure = 4, Absence = 15 };
    enum Page { ArrivalPage, DeparturePage, AbsencePage };

    Kind kind;
    QString title;
    Page page;
    QString helpVideo;
    QString reportTitle;
    // Empty: the report has no time column.
    QString reportTimeCaption;
    QString reportStatusCaption;

    // The mode of a gAttendanceEntryMode value; any other value than 4 and
    // 15 opens the arrival entry.
    static const AttendanceEntryMode &of(int mode);
};
