#pragma once

#include "attendance/WorkDayRow.h"

class Sql;

// Reads the current row of a "select * from work_day ..." into a WorkDayRow.
namespace WorkDayRowReader {
WorkDayRow read(const Sql &q);
}
