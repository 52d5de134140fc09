/*
 * Reads, saves and deletes the rows of good_t, one employee and one flag at a time when listing.
 * For an edit, the caller passes the entry as first shown to asRead and hands the result to save,
 * which checks it inside its transaction before writing. The id decides between insert and update,
 * so an entry from list must keep its id until it is saved or removed.
 */
#include "personnel/ConductService.h"

#include "data/Sql.h"
#include "data/Transaction.h"

QList<ConductEntry> ConductService::list(const QString &perNo, const QString &flag) const
{
    Sql q(m_db);
    // In entry order: PostgreSQL moves an updated row to the end of an
    // unordered scan.
    q << QStringLiteral(" select * from good_t ") << QStringLiteral(" where good_no =:q_per_no  ")
      << QStringLiteral(" and good_fg =:q_good_fg  ") << QStringLiteral(" order by good_id ");
    q.bind(QStringLiteral("q_per_no"), perNo).bind(QStringLiteral("q_good_fg"), flag).exec();
    QList<ConductEntry> rows;
    while (q.next())
        rows.append({q.integer(QStringLiteral("good_id")), q.string(QStringLiteral("good_no")),
                     q.string(QStringLiteral("good_name")), q.string(QStringLiteral("good_desp")),
                     q.string(QStringLiteral("good_fg"))});
    return rows;
}

RowAsRead ConductService::asRead(const ConductEntry &shown)
{
    // Finds the row by good_id and compares the same four columns that save writes, so a change to
    // any of them is noticed.
    return RowAsRead(QStringLiteral("good_t"), QStringLiteral("good_id"), shown.id)
        .columns({{"good_no", shown.person}, {"good_name", shown.name}, {"good_desp", shown.remark},
                  {"good_fg", shown.flag}});
}

int ConductService::save(const ConductEntry &entry, const RowAsRead &asRead) const
{
    Transaction tx(m_db);
    asRead.checkUnchanged(m_db);
    Sql q(m_db);
    if (entry.id == 0)
        q << QStringLiteral(" insert into good_t ") << QStringLiteral(" (good_no,good_name,good_desp,good_fg ) ")
          << QStringLiteral(" values ") << QStringLiteral(" (:pgood_no,:pgood_name,:pgood_desp,:pgood_fg ) ");
    else
        q << QStringLiteral(" update good_t ") << QStringLiteral(" set ")
          << QStringLiteral(" good_no=:pgood_no,good_name=:pgood_name,good_desp=:pgood_desp,good_fg=:pgood_fg ")
          << QStringLiteral(" where good_id =:pgood_id ");
    // Insert and update use the same four parameter names, so one chain of binds serves both. A
    // column added to one statement needs its place in the other, here and in asRead.
    q.bind(QStringLiteral("pgood_no"), entry.person)
        .bind(QStringLiteral("pgood_name"), entry.name)
        .bind(QStringLiteral("pgood_desp"), entry.remark)
        .bind(QStringLiteral("pgood_fg"), entry.flag);
    int id = entry.id;
    if (id == 0) {
        q.exec();
        id = q.lastInsertId().toInt();
    } else {
        // pgood_id is bound only here because the insert has no such parameter. Needing exactly
        // one row makes an entry deleted meanwhile fail before the commit.
        q.bind(QStringLiteral("pgood_id"), id).execOneRow();
    }
    tx.commit();
    return id;
}

void ConductService::remove(int goodId) const
{
    Sql q(m_db);
    q << QStringLiteral(" delete from good_t ") << QStringLiteral(" where good_id =:pgood_id ");
    q.bind(QStringLiteral("pgood_id"), goodId).execOneRow();
}
