#include "personnel/AppointmentService.h"

#include "data/Sql.h"
#include "data/Transaction.h"
#include "personnel/PositionService.h"

namespace {

const QString kHeld = QStringLiteral("1");
const QString kVacant = QStringLiteral("0");

// The ten written columns of posi_his, shared by insert and update.
void bindRow(Sql &q, const Appointment &row)
{
    q.bind(QStringLiteral("pposi_no"), row.posiNo)
        .bind(QStringLiteral("pposi_name"), row.posiName)
        .bind(QStringLiteral("pposi_person"), row.person)
        .bind(QStringLiteral("pposi_office1"), row.office1)
        .bind(QStringLiteral("pposi_office2"), row.office2)
        .bind(QStringLiteral("pposi_level"), row.level)
        .bind(QStringLiteral("pposi_branch"), row.branch)
        .bind(QStringLiteral("psalary"), row.salary)
        .bind(QStringLiteral("pposi_date_in"), row.dateIn)
        .bind(QStringLiteral("pposi_date_out"), row.dateOut);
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
      << QStringLiteral(" order by posi_date_in ");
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
      << QStringLiteral(" where posi_status = '0' ")
      << (order == SearchBy::Number ? QStringLiteral(" order by posi_no ") : QStringLiteral(" order by posi_name "));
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

void AppointmentService::add(const Appointment &row, const QString &vacatePosiNo) const
{
    Transaction tx(m_db);
    Sql q(m_db);
    q << QStringLiteral(" insert into posi_his ")
      << QStringLiteral(" (posi_no, posi_name, posi_person, posi_office1, posi_office2, posi_level, posi_branch, ")
      << QStringLiteral("  salary, posi_date_in, posi_date_out) ")
      << QStringLiteral(" values (:pposi_no, :pposi_name, :pposi_person, :pposi_office1, :pposi_office2, ")
      << QStringLiteral("  :pposi_level, :pposi_branch, :psalary, :pposi_date_in, :pposi_date_out) ");
    bindRow(q, row);
    q.exec();
    setPositionHolder(vacatePosiNo, QString(), kVacant);
    occupy(row);
    tx.commit();
}

void AppointmentService::edit(const Appointment &row) const
{
    Transaction tx(m_db);
    Sql q(m_db);
    q << QStringLiteral(" update posi_his ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_no=:pposi_no, posi_name=:pposi_name, posi_person=:pposi_person, ")
      << QStringLiteral(" posi_office1=:pposi_office1, posi_office2=:pposi_office2, posi_level=:pposi_level, ")
      << QStringLiteral(" posi_branch=:pposi_branch, salary=:psalary, ")
      << QStringLiteral(" posi_date_in=:pposi_date_in, posi_date_out=:pposi_date_out ")
      << QStringLiteral(" where posi_id =:pposi_id ");
    bindRow(q, row);
    q.bind(QStringLiteral("pposi_id"), row.id).execOneRow();
    occupy(row);
    tx.commit();
}

void AppointmentService::setPositionHolder(const QString &posiNo, const QString &person, const QString &status) const
{
    Sql q(m_db);
    q << QStringLiteral(" update posi ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_person=:pposi_person, posi_status=:pposi_status ")
      << QStringLiteral(" where posi_no =:pposi_no ");
    q.bind(QStringLiteral("pposi_person"), person)
        .bind(QStringLiteral("pposi_status"), status)
        .bind(QStringLiteral("pposi_no"), posiNo)
        .exec();
}

void AppointmentService::occupy(const Appointment &row) const
{
    setPositionHolder(row.posiNo, row.person, kHeld);
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_no=:pposi_no, posi_name=:pposi_name, ")
      << QStringLiteral(" posi_office1=:pposi_office1, posi_office2=:pposi_office2, posi_level=:pposi_level, ")
      << QStringLiteral(" posi_branch=:pposi_branch, salary=:psalary, posi_status=:pposi_status ")
      << QStringLiteral(" where per_no =:pposi_person ");
    q.bind(QStringLiteral("pposi_no"), row.posiNo)
        .bind(QStringLiteral("pposi_name"), row.posiName)
        .bind(QStringLiteral("pposi_office1"), row.office1)
        .bind(QStringLiteral("pposi_office2"), row.office2)
        .bind(QStringLiteral("pposi_level"), row.level)
        .bind(QStringLiteral("pposi_branch"), row.branch)
        .bind(QStringLiteral("psalary"), row.salary)
        .bind(QStringLiteral("pposi_status"), kHeld)
        .bind(QStringLiteral("pposi_person"), row.person)
        .exec();
}

void AppointmentService::recomputeFirstAppointment(const QString &perNo) const
{
    Transaction tx(m_db);
    const QList<Appointment> rows = history(perNo);
    if (rows.isEmpty())
        return;
    const Appointment &first = rows.first();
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
        .bind(QStringLiteral("pposi_person"), perNo)
        .exec();
    tx.commit();
}

void AppointmentService::recomputeCurrentPosition(const QString &perNo) const
{
    Transaction tx(m_db);
    const QList<Appointment> rows = history(perNo);
    if (rows.isEmpty())
        return;
    const Appointment &last = rows.last();
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_in=:pposi_in, posi_no=:pposi_no, ")
      << QStringLiteral(" posi_name=:pposi_name, posi_level=:pposi_level, posi_branch=:pposi_branch, ")
      << QStringLiteral(" salary=:psalary, ")
      << QStringLiteral(" posi_office1=:pposi_office1,posi_office2=:pposi_office2 ")
      << QStringLiteral(" where per_no =:pposi_person ");
    q.bind(QStringLiteral("pposi_in"), last.dateIn)
        .bind(QStringLiteral("pposi_no"), last.posiNo)
        .bind(QStringLiteral("pposi_name"), last.posiName)
        .bind(QStringLiteral("pposi_level"), last.level)
        .bind(QStringLiteral("pposi_branch"), last.branch)
        .bind(QStringLiteral("psalary"), last.salary)
        .bind(QStringLiteral("pposi_office1"), last.office1)
        .bind(QStringLiteral("pposi_office2"), last.office2)
        .bind(QStringLiteral("pposi_person"), perNo)
        .exec();
    tx.commit();
}

void AppointmentService::remove(int posiId) const
{
    Sql q(m_db);
    q << QStringLiteral(" delete from posi_his ") << QStringLiteral(" where posi_id =:pposi_id ");
    q.bind(QStringLiteral("pposi_id"), posiId).execOneRow();
}
