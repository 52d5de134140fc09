#include "payroll/AttendancePayLog.h"

#include "data/BulkInsert.h"
#include "data/Sql.h"

namespace AttendancePayLog {
namespace {

std::optional<int> itemOf(const QString &column)
{
    for (int i = 0; i < AttendanceUnits::ItemCount; ++i)
        if (AttendanceToPayLine::columnOf(AttendanceUnits::Item(i)) == column)
            return i;
    return std::nullopt;
}

}

QHash<int, AttendanceWrittenKinds> read(const Database &db, int workId)
{
    Sql q(db);
    q << " select a.process_id, a.pay_column, a.units, a.amount from process_attendance a "
      << " join process p on p.process_id = a.process_id and p.work_id = a.work_id and p.per_no = a.per_no "
      << " where a.work_id =:p_work_id ";
    q.bind("p_work_id", workId).exec();
    QHash<int, AttendanceWrittenKinds> written;
    while (q.next()) {
        const std::optional<int> item = itemOf(q.string(1));
        if (item)
            written[q.integer(0)][*item] = AttendanceWritten{q.number(2), q.number(3)};
    }
    return written;
}

Writer::Writer(const Database &db)
    : m_remove(std::make_unique<Sql>(db)),
      m_insert(std::make_unique<BulkInsert>(db, QStringLiteral("process_attendance"),
                                            QStringList{"process_id", "work_id", "per_no", "pay_column", "units",
                                                        "amount"}))
{
    *m_remove << " delete from process_attendance " << " where process_id =:pprocess_id ";
}

Writer::~Writer() = default;

void Writer::write(const AttendanceToPayLine &line)
{
    const PayRecord &r = line.before;
    m_remove->bind("pprocess_id", r.processId).exec();
    const AttendanceWrittenKinds written = line.writtenAfter();
    for (int i = 0; i < AttendanceUnits::ItemCount; ++i)
        if (written[i])
            m_insert->add({r.processId, r.workId, r.perNo, AttendanceToPayLine::columnOf(AttendanceUnits::Item(i)),
                           written[i]->units, written[i]->amount});
}

void Writer::finish()
{
    m_insert->finish();
}

}
