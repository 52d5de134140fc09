#include "personnel/AppointmentService.h"

#include "data/Sql.h"
#include "data/Transaction.h"
#include "personnel/PositionService.h"

namespace {

const QString kHeld = QStringLiteral("1");
const QString kVacant = QStringLiteral("0");

// The ten written columns of posi_his, shared by insert, update and the
// check that an edited row is still as it was read.
QVariantMap columnsOf(const Appointment &row)
{
    return {{"posi_no", row.posiNo},       {"posi_name", row.posiName}, {"posi_person", row.person},
            {"posi_office1", row.office1}, {"posi_office2", row.office2}, {"posi_level", row.level},
            {"posi_branch", row.branch},   {"salary", row.salary},      {"posi_date_in", row.dateIn},
            {"posi_date_out", row.dateOut}};
}

void bindRow(Sql &q, const Appointment &row)
{
    const QVariantMap columns = columnsOf(row);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        q.bind(QStringLiteral("p") + it.key(), it.value());
}

Appointment readRow(const Sql &q)
{
    Appointment row;
    row.id = q.integer(QStringLiteral("posi_id"));
    row.person = q.string(QStringLiteral("posi_person"));
    row.posiNo = q.string(QStringLiteral("posi_no"));
    row.posiName = q.string(QStringLiteral("posi_name"));
    row.office1 = q.string(QStringLiteral("posi_office1"));
    row.office2 = q.string(QStringLiteral("posi_office2"));
    row.level = q.string(QStringLiteral("posi_level"));
    row.branch = q.string(QStringLiteral("posi_branch"));
    row.salary = q.number(QStringLiteral("salary"));
    row.dateIn = q.date(QStringLiteral("posi_date_in"));
    row.dateOut = q.date(QStringLiteral("posi_date_out"));
    return row;
}

}

QList<Appointment> AppointmentService::history(const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" select * from posi_his ") << QStringLiteral(" where posi_person =:q_per_no  ")
      << QStringLiteral(" order by posi_date_in, posi_id ");
    q.bind(QStringLiteral("q_per_no"), perNo).exec();
    QList<Appointment> rows;
    while (q.next())
        rows.append(readRow(q));
    return rows;
}

QList<Position> AppointmentService::vacantPositions(SearchBy order) const
{
    Sql q(m_db);
    q << QStringLiteral(" select posi_no, posi_name,posi_office1 ,posi_office2 from posi ")
      << QStringLiteral(" where posi_status = '0' ");
    q.orderBy(order, QStringLiteral("posi_no"), QStringLiteral("posi_name"));
    q.exec();
    QList<Position> rows;
    while (q.next()) {
        Position p;
        p.posiNo = q.string(QStringLiteral("posi_no"));
        p.posiName = q.string(QStringLiteral("posi_name"));
        p.office1 = q.string(QStringLiteral("posi_office1"));
        p.office2 = q.string(QStringLiteral("posi_office2"));
        p.status = kVacant;
        rows.append(p);
    }
    return rows;
}

int AppointmentService::findPrefix(const QList<Position> &rows, SearchBy by, const QString &text)
{
    return PositionService::findPrefix(rows, by, text);
}

AppointmentService::PositionTaken::PositionTaken(const QString &posiNo, const QString &holder)
    : InputError(holder.isEmpty()
                     ? QStringLiteral("ตำแหน่ง %1 ไม่ว่างแล้ว กรุณาเลือกตำแหน่งว่างอื่น").arg(posiNo)
                     : QStringLiteral("ตำแหน่ง %1 ไม่ว่างแล้ว (พนักงานรหัส %2 ครองตำแหน่งนี้อยู่) กรุณาเลือกตำแหน่งว่างอื่น")
                           .arg(posiNo, holder))
{
}

RowAsRead AppointmentService::asRead(const Appointment &shown)
{
    return RowAsRead(QStringLiteral("posi_his"), QStringLiteral("posi_id"), shown.id).columns(columnsOf(shown));
}

int AppointmentService::save(const Appointment &row, const RowAsRead &asRead) const
{
    Transaction tx(m_db);
    asRead.checkUnchanged(m_db);
    const QList<Appointment> before = history(row.person);
    const QString present = presentPosition(row.person);
    int id = row.id;
    if (id == 0)
        id = insertRow(row);
    else
        updateRow(row);
    const QList<Appointment> after = history(row.person);
    if (after.isEmpty()) // cannot be: the row just written is the employee's
        throw DbError(DbError::Kind::Other, QStringLiteral("posi_his: row not found after saving"));
    const Appointment &current = after.last();
    // The employee moves only when the saved row is the current appointment,
    // or when an edit of it made another row the current one.
    const bool currentChanged = before.isEmpty() || before.last().id != current.id;
    if (current.id == id || currentChanged)
        placeEmployee(current, present);
    writeFirstAppointment(after.first());
    tx.commit();
    return id;
}

int AppointmentService::insertRow(const Appointment &row) const
{
    Sql q(m_db);
    q << QStringLiteral(" insert into posi_his ")
      << QStringLiteral(" (posi_no, posi_name, posi_person, posi_office1, posi_office2, posi_level, posi_branch, ")
      << QStringLiteral("  salary, posi_date_in, posi_date_out) ")
      << QStringLiteral(" values (:pposi_no, :pposi_name, :pposi_person, :pposi_office1, :pposi_office2, ")
      << QStringLiteral("  :pposi_level, :pposi_branch, :psalary, :pposi_date_in, :pposi_date_out) ");
    bindRow(q, row);
    q.exec();
    return q.lastInsertId().toInt();
}

void AppointmentService::updateRow(const Appointment &row) const
{
    Sql q(m_db);
    q << QStringLiteral(" update posi_his ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_no=:pposi_no, posi_name=:pposi_name, posi_person=:pposi_person, ")
      << QStringLiteral(" posi_office1=:pposi_office1, posi_office2=:pposi_office2, posi_level=:pposi_level, ")
      << QStringLiteral(" posi_branch=:pposi_branch, salary=:psalary, ")
      << QStringLiteral(" posi_date_in=:pposi_date_in, posi_date_out=:pposi_date_out ")
      << QStringLiteral(" where posi_id =:pposi_id ");
    bindRow(q, row);
    q.bind(QStringLiteral("pposi_id"), row.id).execOneRow();
}

// The position the employee holds now, as the employee's row records it.
QString AppointmentService::presentPosition(const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" select posi_no from person ") << QStringLiteral(" where per_no =:pper_no ");
    q.bind(QStringLiteral("pper_no"), perNo).exec();
    if (!q.next())
        throw DbError::deletedByOther(q.text());
    return q.string(QStringLiteral("posi_no"));
}

void AppointmentService::placeEmployee(const Appointment &current, const QString &presentPosiNo) const
{
    if (presentPosiNo != current.posiNo)
        vacate(presentPosiNo, current.person);
    occupy(current.posiNo, current.person);
    writeCurrentPosition(current);
}

// Frees the position only while the register still has it held by this
// employee: a position that someone else took meanwhile stays theirs.
void AppointmentService::vacate(const QString &posiNo, const QString &perNo) const
{
    if (posiNo.isEmpty())
        return;
    Sql q(m_db);
    q << QStringLiteral(" update posi ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_person=:pposi_person, posi_status=:pposi_status ")
      << QStringLiteral(" where posi_no =:pposi_no and posi_person =:pper_no ");
    q.bind(QStringLiteral("pposi_person"), QString())
        .bind(QStringLiteral("pposi_status"), kVacant)
        .bind(QStringLiteral("pposi_no"), posiNo)
        .bind(QStringLiteral("pper_no"), perNo)
        .exec();
}

// Takes a vacant position, or keeps one the employee already holds (a pay
// step). The condition is part of the update, so on either backend a second
// workstation that saves at the same moment finds the position held and is
// refused. A number that the register does not know is recorded as typed.
void AppointmentService::occupy(const QString &posiNo, const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" update posi ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_person=:pposi_person, posi_status=:pposi_status ")
      << QStringLiteral(" where posi_no =:pposi_no ")
      << QStringLiteral(" and (posi_status =:pvacant or posi_person =:pper_no) ");
    q.bind(QStringLiteral("pposi_person"), perNo)
        .bind(QStringLiteral("pposi_status"), kHeld)
        .bind(QStringLiteral("pposi_no"), posiNo)
        .bind(QStringLiteral("pvacant"), kVacant)
        .bind(QStringLiteral("pper_no"), perNo)
        .exec();
    if (q.rowsAffected() > 0)
        return;
    Sql held(m_db);
    held << QStringLiteral(" select posi_person from posi ") << QStringLiteral(" where posi_no =:pposi_no ");
    held.bind(QStringLiteral("pposi_no"), posiNo).exec();
    if (held.next())
        throw PositionTaken(posiNo, held.string(QStringLiteral("posi_person")));
}

void AppointmentService::writeCurrentPosition(const Appointment &current) const
{
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_in=:pposi_in, posi_no=:pposi_no, posi_name=:pposi_name, ")
      << QStringLiteral(" posi_office1=:pposi_office1, posi_office2=:pposi_office2, posi_level=:pposi_level, ")
      << QStringLiteral(" posi_branch=:pposi_branch, salary=:psalary, posi_status=:pposi_status ")
      << QStringLiteral(" where per_no =:pposi_person ");
    q.bind(QStringLiteral("pposi_in"), current.dateIn)
        .bind(QStringLiteral("pposi_no"), current.posiNo)
        .bind(QStringLiteral("pposi_name"), current.posiName)
        .bind(QStringLiteral("pposi_office1"), current.office1)
        .bind(QStringLiteral("pposi_office2"), current.office2)
        .bind(QStringLiteral("pposi_level"), current.level)
        .bind(QStringLiteral("pposi_branch"), current.branch)
        .bind(QStringLiteral("psalary"), current.salary)
        .bind(QStringLiteral("pposi_status"), kHeld)
        .bind(QStringLiteral("pposi_person"), current.person)
        .execOneRow();
}

void AppointmentService::writeFirstAppointment(const Appointment &first) const
{
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" person_in=:pperson_in, posi_first_no=:pposi_first_no, posi_first_name=:pposi_first_name, ")
      << QStringLiteral(" posi_first_lev=:pposi_first_lev, posi_first_branch=:pposi_first_branch, ")
      << QStringLiteral(" posi_first_office1=:pposi_first_office1, ")
      << QStringLiteral(" posi_first_office2=:pposi_first_office2, posi_first_salary=:pposi_first_salary ")
      << QStringLiteral(" where per_no =:pposi_person ");
    q.bind(QStringLiteral("pperson_in"), first.dateIn)
        .bind(QStringLiteral("pposi_first_no"), first.posiNo)
        .bind(QStringLiteral("pposi_first_name"), first.posiName)
        .bind(QStringLiteral("pposi_first_lev"), first.level)
        .bind(QStringLiteral("pposi_first_branch"), first.branch)
        .bind(QStringLiteral("pposi_first_office1"), first.office1)
        .bind(QStringLiteral("pposi_first_office2"), first.office2)
        .bind(QStringLiteral("pposi_first_salary"), first.salary)
        .bind(QStringLiteral("pposi_person"), first.person)
        .execOneRow();
}

void AppointmentService::remove(int posiId) const
{
    Sql q(m_db);
    q << QStringLiteral(" delete from posi_his ") << QStringLiteral(" where posi_id =:pposi_id ");
    q.bind(QStringLiteral("pposi_id"), posiId).execOneRow();
}
