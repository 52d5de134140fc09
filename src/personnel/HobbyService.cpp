/*
 * Reads and writes an employee's single hobby row, keyed by per_no. Adding and changing each run a
 * check and a write in one transaction, so that a row saved by someone else in the meantime is
 * reported and not overwritten. The column name like is an SQL keyword and has to stay in double
 * quotes in the statements.
 */
#include "personnel/HobbyService.h"

#include "data/Sql.h"
#include "data/Transaction.h"

// The message tells the user that the data will be brought up to date; the exception itself
// rereads nothing, which is left to the catcher.
HobbyService::AlreadyThere::AlreadyThere(const QString &perNo)
    : InputError(QStringLiteral("พนักงานรหัส %1 มีข้อมูลสิ่งที่ชอบ ความสามารถพิเศษ อยู่แล้ว (ผู้ใช้คนอื่นเพิ่งบันทึก) "
                                "ข้อมูลจะถูกปรับปรุง ให้เป็นปัจจุบัน")
                     .arg(perNo))
{
}

std::optional<Hobby> HobbyService::find(const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" select * from hobby ") << QStringLiteral(" where per_no =:q_per_no  ");
    q.bind(QStringLiteral("q_per_no"), perNo).exec();
    if (!q.next())
        return std::nullopt;
    return Hobby{q.string(QStringLiteral("per_no")), q.string(QStringLiteral("like")),
                 q.string(QStringLiteral("expert"))};
}

// The check that the employee has no row yet and the insert are one
// transaction, with every other writer of the table waiting: two
// workstations adding at once cannot both pass the check.
void HobbyService::add(const Hobby &hobby) const
{
    // Writers are held back before find() looks, and AlreadyThere leaves before the commit, so
    // nothing is inserted.
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("hobby"));
    if (find(hobby.perNo))
        throw AlreadyThere(hobby.perNo);
    Sql q(m_db);
    q << QStringLiteral(" insert into hobby ") << QStringLiteral(" (per_no,\"like\",expert ) ")
      << QStringLiteral(" values ") << QStringLiteral(" (:pper_no,:plike,:pexpert ) ");
    q.bind(QStringLiteral("pper_no"), hobby.perNo)
        .bind(QStringLiteral("plike"), hobby.like)
        .bind(QStringLiteral("pexpert"), hobby.expert)
        .exec();
    tx.commit();
}

// Records the values shown, not those edited, for update() to compare with the stored row.
RowAsRead HobbyService::asRead(const Hobby &shown)
{
    return RowAsRead(QStringLiteral("hobby"), QStringLiteral("per_no"), shown.perNo)
        .column("like", shown.like)
        .column("expert", shown.expert);
}

void HobbyService::update(const Hobby &hobby, const RowAsRead &asRead) const
{
    Transaction tx(m_db);
    // Compared inside the transaction and before the update, since afterwards the row would hold
    // the new values.
    asRead.checkUnchanged(m_db);
    Sql q(m_db);
    q << QStringLiteral(" update hobby ") << QStringLiteral(" set ") << QStringLiteral(" \"like\"=:plike,expert=:pexpert ")
      << QStringLiteral(" where per_no =:pper_no ");
    // per_no only finds the row and is not changed, so an edit cannot move it to another employee.
    q.bind(QStringLiteral("plike"), hobby.like)
        .bind(QStringLiteral("pexpert"), hobby.expert)
        .bind(QStringLiteral("pper_no"), hobby.perNo)
        .execOneRow();
    tx.commit();
}

void HobbyService::remove(const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" delete from hobby ") << QStringLiteral(" where per_no =:pper_no ");
    // A single statement, so no explicit transaction is opened; finding no row counts as a
    // failure.
    q.bind(QStringLiteral("pper_no"), perNo).execOneRow();
}
