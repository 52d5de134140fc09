#pragma once

#include "data/Database.h"
#include "payroll/AttendanceToPayPlan.h"

#include <QHash>
#include <memory>

class BulkInsert;
class Sql;

// The table process_attendance: what attendance into pay last wrote into the
// attendance amounts of each record (AttendanceWritten per pay column). Rows
// are tied to their record by process_id, work_id and per_no, so a row left
// by a record deleted since never speaks for another record.
namespace AttendancePayLog {

// What attendance last wrote into the records of a period, by process_id.
QHash<int, AttendanceWrittenKinds> read(const Database &db, int workId);

// Records what lines write, inside the caller's transaction: the rows of a
// record are replaced by what the line leaves written. Call finish() before
// the commit.
class Writer
{
public:
    explicit Writer(const Database &db);
    ~Writer();
    void write(const AttendanceToPayLine &line);
    void finish();

private:
    std::unique_ptr<Sql> m_remove;
    std::unique_ptr<BulkInsert> m_insert;
};

}
