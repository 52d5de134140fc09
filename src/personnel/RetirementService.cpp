#include "personnel/RetirementService.h"

#include "common/TypedDate.h"
#include "data/Sql.h"
#include "data/Transaction.h"
#include "personnel/CodeTableConfig.h"
#include "personnel/CodeTableService.h"
#include "personnel/PositionService.h"

namespace {

using Field = RetirementService::Refused::Field;

const QString kHeld = QStringLiteral("1");
const QString kVacant = QStringLiteral("0");
const QString kEmployed = QStringLiteral("1");
const QString kEnded = QStringLiteral("0");
const QString kNothing = QStringLiteral("");

struct EmployeeRow
{
    bool found = false;
    QString posiNo;
    QString status;
};

EmployeeRow employee(const Database &db, const QString &perNo)
{
    Sql q(db);
    q << QStringLiteral(" select posi_no, posi_status from person ") << QStringLiteral(" where per_no =:pper_no ");
    q.bind(QStringLiteral("pper_no"), perNo).exec();
    EmployeeRow row;
    if (q.next())
        row = {true, q.string(QStringLiteral("posi_no")), q.string(QStringLiteral("posi_status"))};
    return row;
}

}

QString RetirementService::endDateCaption()
{
    return QStringLiteral("ว.ด.ป ที่สิ้นสุด");
}

QList<Position> RetirementService::positions() const
{
    return PositionService(m_db).inStoredOrder();
}

PositionHolder RetirementService::holder(const Position &position) const
{
    if (position.status == kVacant)
        return {};
    Sql q(m_db);
    q << QStringLiteral(" select per_no, per_name, posi_level, salary from Person ")
      << QStringLiteral(" where per_no =:pposi_no ");
    q.bind(QStringLiteral("pposi_no"), position.person).exec();
    PositionHolder h;
    if (q.next()) {
        h.perNo = q.string(QStringLiteral("per_no"));
        h.perName = q.string(QStringLiteral("per_name"));
        h.level = q.string(QStringLiteral("posi_level"));
        h.salary = q.number(QStringLiteral("salary"));
    }
    return h;
}

QList<CodeTableRow> RetirementService::endingTypes() const
{
    return CodeTableService(m_db, CodeTables::retirement()).list();
}

void RetirementService::end(const Ending &ending) const
{
    const std::optional<QDate> endDate = TypedDate::read(ending.endDate);
    if (!endDate || !endDate->isValid())
        throw Refused(Field::EndDate,
                      TypedDate::refusal(QStringLiteral("ช่อง \"%1\"").arg(endDateCaption()), ending.endDate));
    if (ending.retireNo.isEmpty())
        throw Refused(Field::EndingType,
                      QStringLiteral("ยังไม่ได้เลือกประเภทการสิ้นสุด (เพิ่มประเภทได้ที่ ตารางการสิ้นสุดการทำงาน)"));
    if (ending.perNo.isEmpty())
        throw Refused(Field::None, QStringLiteral("ตำแหน่งเลขที่ %1 ไม่มีพนักงานผู้ครองตำแหน่งในทะเบียนพนักงาน "
                                                  "ไม่มีการบันทึกข้อมูล")
                                       .arg(ending.posiNo));
    Transaction tx(m_db);
    if (!employee(m_db, ending.perNo).found)
        throw Refused(Field::None, QStringLiteral("ไม่พบพนักงานเลขที่ %1 ผู้ครองตำแหน่งเลขที่ %2 ในทะเบียนพนักงาน "
                                                  "ไม่มีการบันทึกข้อมูล")
                                       .arg(ending.perNo, ending.posiNo));
    vacate(ending.posiNo, ending.perNo);
    markEnded(ending, *endDate);
    tx.commit();
}

// Frees the position only while it is still held by the employee shown: the
// condition is part of the update, so a workstation that ended or moved him
// meanwhile leaves nothing to free, and this ending is refused.
void RetirementService::vacate(const QString &posiNo, const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" update posi ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_no=:pposi_no, posi_person=:pposi_person, posi_status=:pposi_status ")
      << QStringLiteral(" where posi_no =:pposi_no ")
      << QStringLiteral(" and posi_status =:pheld and posi_person =:pper_no ");
    q.bind(QStringLiteral("pposi_no"), posiNo)
        .bind(QStringLiteral("pposi_person"), kNothing)
        .bind(QStringLiteral("pposi_status"), kVacant)
        .bind(QStringLiteral("pheld"), kHeld)
        .bind(QStringLiteral("pper_no"), perNo)
        .exec();
    if (q.rowsAffected() == 0)
        throw Refused(Field::None, QStringLiteral("ตำแหน่งเลขที่ %1 ไม่ได้มีพนักงานเลขที่ %2 ครองอยู่แล้ว "
                                                  "(ข้อมูลถูกเปลี่ยนโดยผู้ใช้คนอื่น) ไม่มีการบันทึกข้อมูล")
                                       .arg(posiNo, perNo));
}

void RetirementService::markEnded(const Ending &ending, const QDate &endDate) const
{
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" retire_no=:pretire_no, retire_date=:pretire_date, posi_status=:pposi_status ")
      << QStringLiteral(" where per_no =:pper_no  ");
    q.bind(QStringLiteral("pretire_no"), ending.retireNo)
        .bind(QStringLiteral("pretire_date"), endDate)
        .bind(QStringLiteral("pposi_status"), kEnded)
        .bind(QStringLiteral("pper_no"), ending.perNo)
        .execOneRow();
}

void RetirementService::takeBack(const QString &posiNo, const QString &perNo) const
{
    if (posiNo.isEmpty())
        throw Refused(Field::Position, QStringLiteral("ยังไม่ได้ใส่เลขที่ตำแหน่ง"));
    if (perNo.isEmpty())
        throw Refused(Field::Employee, QStringLiteral("ยังไม่ได้ใส่เลขที่พนักงาน / เจ้าหน้าที่"));
    Transaction tx(m_db);
    occupy(posiNo, perNo);
    markEmployed(posiNo, perNo);
    tx.commit();
}

// Takes the position only while it is vacant, the condition being part of
// the update, as an appointment does.
void RetirementService::occupy(const QString &posiNo, const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" update posi ") << QStringLiteral(" set ")
      << QStringLiteral(" posi_no=:pposi_no, posi_person=:pposi_person, posi_status=:pposi_status ")
      << QStringLiteral(" where posi_no =:pposi_no and posi_status =:pvacant ");
    q.bind(QStringLiteral("pposi_no"), posiNo)
        .bind(QStringLiteral("pposi_person"), perNo)
        .bind(QStringLiteral("pposi_status"), kHeld)
        .bind(QStringLiteral("pvacant"), kVacant)
        .exec();
    if (q.rowsAffected() == 0)
        refuseTakeBackOfPosition(posiNo);
}

// Only an employee who has ended and is still recorded in the position
// returns to it; anyone else would be put into a position he does not hold.
void RetirementService::markEmployed(const QString &posiNo, const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" update person ") << QStringLiteral(" set ")
      << QStringLiteral(" retire_no=:pretire_no, retire_date=:pretire_date , posi_status=:pposi_status")
      << QStringLiteral(" where (posi_no =:pposi_no) and (per_no =:pper_no) ")
      << QStringLiteral(" and (posi_status is null or posi_status <>:pemployed) ");
    q.bind(QStringLiteral("pretire_no"), kNothing)
        .bind(QStringLiteral("pretire_date"), QDate())
        .bind(QStringLiteral("pposi_status"), kEmployed)
        .bind(QStringLiteral("pposi_no"), posiNo)
        .bind(QStringLiteral("pper_no"), perNo)
        .bind(QStringLiteral("pemployed"), kEmployed)
        .exec();
    if (q.rowsAffected() == 0)
        refuseTakeBackOfEmployee(posiNo, perNo);
}

void RetirementService::refuseTakeBackOfPosition(const QString &posiNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" select posi_person from posi ") << QStringLiteral(" where posi_no =:pposi_no ");
    q.bind(QStringLiteral("pposi_no"), posiNo).exec();
    if (!q.next())
        throw Refused(Field::Position, QStringLiteral("ไม่พบตำแหน่งเลขที่ %1").arg(posiNo));
    throw Refused(Field::Position, QStringLiteral("ตำแหน่งเลขที่ %1 ไม่ว่าง : พนักงานเลขที่ %2 ครองตำแหน่งนี้อยู่")
                                       .arg(posiNo, q.string(QStringLiteral("posi_person"))));
}

void RetirementService::refuseTakeBackOfEmployee(const QString &posiNo, const QString &perNo) const
{
    const EmployeeRow row = employee(m_db, perNo);
    if (!row.found)
        throw Refused(Field::Employee, QStringLiteral("ไม่พบพนักงานเลขที่ %1").arg(perNo));
    if (row.posiNo != posiNo)
        throw Refused(Field::Employee,
                      row.posiNo.isEmpty()
                          ? QStringLiteral("พนักงานเลขที่ %1 ไม่ได้อยู่ในตำแหน่งเลขที่ %2 (ทะเบียนพนักงานไม่ได้บันทึกตำแหน่งไว้)")
                                .arg(perNo, posiNo)
                          : QStringLiteral("พนักงานเลขที่ %1 ไม่ได้อยู่ในตำแหน่งเลขที่ %2 (ทะเบียนพนักงานบันทึกตำแหน่งเลขที่ %3)")
                                .arg(perNo, posiNo, row.posiNo));
    throw Refused(Field::Employee,
                  QStringLiteral("พนักงานเลขที่ %1 ยังเป็นพนักงานอยู่ ไม่มีการสิ้นสุดให้แก้ไขกลับ").arg(perNo));
}
