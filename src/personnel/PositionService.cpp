#include "personnel/PositionService.h"

#include "data/Sql.h"
#include "data/Transaction.h"

namespace {

// The parameters of the fifteen written columns, shared by insert and update.
void bindPosition(Sql &q, const Position &p)
{
    q.bind(QStringLiteral("pposi_no"), p.posiNo)
        .bind(QStringLiteral("pposi_name"), p.posiName)
        .bind(QStringLiteral("ptype_work"), p.typeWork)
        .bind(QStringLiteral("pposi_office1"), p.office1)
        .bind(QStringLiteral("pposi_office2"), p.office2)
        .bind(QStringLiteral("pposi_range"), p.range)
        .bind(QStringLiteral("pposi_person"), p.person)
        .bind(QStringLiteral("pposi_status"), p.status);
    const QStringList &columns = PositionService::allowanceColumns();
    for (int i = 0; i < Position::allowanceCount; ++i)
        q.bind(QStringLiteral("p") + columns[i], p.allowances[i]);
}

Position readPosition(const Sql &q)
{
    Position p;
    p.id = q.integer(QStringLiteral("posi_id"));
    p.posiNo = q.string(QStringLiteral("posi_no"));
    p.posiName = q.string(QStringLiteral("posi_name"));
    p.office1 = q.string(QStringLiteral("posi_office1"));
    p.office2 = q.string(QStringLiteral("posi_office2"));
    p.range = q.string(QStringLiteral("posi_range"));
    p.typeWork = q.string(QStringLiteral("type_work"));
    p.status = q.string(QStringLiteral("posi_status"));
    p.person = q.string(QStringLiteral("posi_person"));
    const QStringList &columns = PositionService::allowanceColumns();
    for (int i = 0; i < Position::allowanceCount; ++i)
        p.allowances[i] = q.number(columns[i]);
    return p;
}

}

const QStringList &PositionService::allowanceColumns()
{
    static const QStringList columns = {
        QStringLiteral("for_posi"),          QStringLiteral("for_edu"),  QStringLiteral("for_house"),
        QStringLiteral("for_transport"),     QStringLiteral("for_communication"),
        QStringLiteral("for_etc1"),          QStringLiteral("for_etc2"),
    };
    return columns;
}

bool PositionService::isValidEntry(const QString &posiNo, const QString &typeWork)
{
    static const QStringList types = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3")};
    return !posiNo.trimmed().isEmpty() && types.contains(typeWork);
}

// "07-001 " and "07-001" are one number to the operator: the blanks typed
// around it are not kept, so the duplicate check, the appointment and the
// pay records find the position by what was meant.
Position PositionService::withTrimmedNumber(Position p)
{
    p.posiNo = p.posiNo.trimmed();
    return p;
}

int PositionService::findPrefix(const QList<Position> &rows, SearchBy by, const QString &text)
{
    return ::findPrefix(rows, by, text, &Position::posiNo, &Position::posiName);
}

QList<Position> PositionService::list() const
{
    Sql q(m_db, QStringLiteral(" select * from posi order by posi_no "));
    q.exec();
    QList<Position> rows;
    while (q.next())
        rows.append(readPosition(q));
    return rows;
}

QList<Position> PositionService::inStoredOrder() const
{
    Sql q(m_db, QStringLiteral(" select * from posi order by posi_id "));
    q.exec();
    QList<Position> rows;
    while (q.next())
        rows.append(readPosition(q));
    return rows;
}

QList<Position> PositionService::searchList(SearchBy by) const
{
    Sql q(m_db);
    q << QStringLiteral(" select posi_no, posi_name from posi ")
      << (by == SearchBy::Number ? QStringLiteral(" order by posi_no ") : QStringLiteral(" order by posi_name "));
    q.exec();
    QList<Position> rows;
    while (q.next()) {
        Position p;
        p.posiNo = q.string(QStringLiteral("posi_no"));
        p.posiName = q.string(QStringLiteral("posi_name"));
        rows.append(p);
    }
    return rows;
}

QString PositionService::holderLine(const QString &status, const QString &posiNo) const
{
    if (status == QLatin1String("0"))
        return {};
    Sql q(m_db);
    q << QStringLiteral(" select per_no, per_name, posi_level, salary from Person ")
      << QStringLiteral(" where posi_no =:pposi_no ") << QStringLiteral(" and posi_status = '1' ");
    q.bind(QStringLiteral("pposi_no"), posiNo).exec();
    QString perNo, perName;
    if (q.next()) {
        perNo = q.string(QStringLiteral("per_no"));
        perName = q.string(QStringLiteral("per_name"));
    }
    return QStringLiteral("ผู้ดำรงตำแหน่ง  รหัสพนักงาน ") + perNo + QStringLiteral("   ชื่อพนักงาน ") + perName;
}

PositionService::NumberTaken::NumberTaken(const QString &posiNo)
    : InputError(QStringLiteral("เลขที่ตำแหน่ง %1 มีอยู่แล้วในตำแหน่งอื่น กรุณาใช้เลขที่ตำแหน่งอื่น").arg(posiNo))
{
}

void PositionService::refuseTakenNumber(const Position &p) const
{
    Sql q(m_db);
    q << QStringLiteral(" select count(*) as taken from posi ")
      << QStringLiteral(" where trim(posi_no) =:pposi_no and posi_id <>:pposi_id ");
    q.bind(QStringLiteral("pposi_no"), p.posiNo).bind(QStringLiteral("pposi_id"), p.id).exec();
    if (q.next() && q.integer(QStringLiteral("taken")) > 0)
        throw NumberTaken(p.posiNo);
}

void PositionService::insert(const Position &p) const
{
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("posi"));
    Position fresh = withTrimmedNumber(p);
    fresh.id = 0;
    refuseTakenNumber(fresh);
    Sql q(m_db);
    q << QStringLiteral(" insert into posi ")
      << QStringLiteral(" (posi_no, posi_name, type_work, posi_office1, posi_office2, posi_range, ")
      << QStringLiteral("  for_posi, for_edu, for_house, for_transport, for_communication, for_etc1, for_etc2, ")
      << QStringLiteral("  posi_person, posi_status) ")
      << QStringLiteral(" values (:pposi_no, :pposi_name, :ptype_work, :pposi_office1, :pposi_office2, :pposi_range, ")
      << QStringLiteral("  :pfor_posi, :pfor_edu, :pfor_house, :pfor_transport, :pfor_communication, :pfor_etc1, ")
      << QStringLiteral("  :pfor_etc2, :pposi_person, :pposi_status) ");
    bindPosition(q, fresh);
    q.exec();
    tx.commit();
}

// The holder is never typed here, and appointments on other workstations
// change it (and the status) while the position is being edited: the row's
// present holder is written back, and its present status unless the
// operator typed another one.
Position PositionService::withPresentHolder(const Position &p, const QString &statusAtEdit) const
{
    Sql q(m_db);
    q << QStringLiteral(" select posi_status, posi_person from posi ") << QStringLiteral(" where posi_id =:pposi_id ");
    q.bind(QStringLiteral("pposi_id"), p.id).exec();
    if (!q.next())
        throw DbError::deletedByOther(q.text());
    Position written = p;
    written.person = q.string(QStringLiteral("posi_person"));
    if (p.status == statusAtEdit)
        written.status = q.string(QStringLiteral("posi_status"));
    return written;
}

void PositionService::update(const Position &typed, const QString &statusAtEdit) const
{
    Transaction tx(m_db);
    tx.serializeWritersOf(QStringLiteral("posi"));
    const Position trimmed = withTrimmedNumber(typed);
    refuseTakenNumber(trimmed);
    const Position p = withPresentHolder(trimmed, statusAtEdit);
    Sql q(m_db);
    q << QStringLiteral(" update posi ")
      << QStringLiteral(" set posi_no =:pposi_no, posi_name =:pposi_name, type_work =:ptype_work, ")
      << QStringLiteral("  posi_office1 =:pposi_office1, posi_office2 =:pposi_office2, posi_range =:pposi_range, ")
      << QStringLiteral("  for_posi =:pfor_posi, for_edu =:pfor_edu, for_house =:pfor_house, ")
      << QStringLiteral("  for_transport =:pfor_transport, for_communication =:pfor_communication, ")
      << QStringLiteral("  for_etc1 =:pfor_etc1, for_etc2 =:pfor_etc2, ")
      << QStringLiteral("  posi_person =:pposi_person, posi_status =:pposi_status ")
      << QStringLiteral(" where posi_id =:pposi_id ");
    bindPosition(q, p);
    q.bind(QStringLiteral("pposi_id"), p.id).execOneRow();
    tx.commit();
}

void PositionService::remove(int posiId) const
{
    Sql q(m_db);
    q << QStringLiteral(" delete from posi ") << QStringLiteral(" where posi_id =:pposi_id ");
    q.bind(QStringLiteral("pposi_id"), posiId).exec();
}
