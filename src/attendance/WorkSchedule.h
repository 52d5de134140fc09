#pragma once

#include <QTime>

// The scheduled times that a work_day row carries: start and end of work and
// the rest break between them.
struct WorkSchedule
{
    QTime start;
    QTime restStart;
    QTime restEnd;
    QTime end;
};
