#include "personnel/CourseHistoryService.h"

#include "data/Sql.h"
#include "data/Transaction.h"

namespace {

// The ten written columns, shared by insert and update.
// The written columns, shared by insert, update and the check that an
// edited row is still as it was read.
QVariantMap columnsOf(const CourseHistoryRow &row)
{
    return {{"edu_no", row.courseNo},       {"edu_name", row.courseName}, {"for_posi", row.forPosition},
            {"edu_person", row.person},     {"edu_desc", row.qualification}, {"school", row.school},
            {"begin_date", row.beginDate},  {"end_date", row.endDate},    {"edu_grade", row.grade},
            {"edu_rem", row.remark}};
}

void bindRow(Sql &q, const CourseHistoryRow &row)
{
    const QVariantMap columns = columnsOf(row);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        q.bind(QStringLiteral("p") + it.key(), it.value());
}

CourseHistoryRow readRow(const Sql &q)
{
    CourseHistoryRow row;
    row.id = q.integer(QStringLiteral("edu_id"));
    row.person = q.string(QStringLiteral("edu_person"));
    row.courseNo = q.string(QStringLiteral("edu_no"));
    row.courseName = q.string(QStringLiteral("edu_name"));
    row.forPosition = q.string(QStringLiteral("for_posi"));
    row.qualification = q.string(QStringLiteral("edu_desc"));
    row.school = q.string(QStringLiteral("school"));
    row.beginDate = q.date(QStringLiteral("begin_date"));
    row.endDate = q.date(QStringLiteral("end_date"));
    row.grade = q.string(QStringLiteral("edu_grade"));
    row.remark = q.string(QStringLiteral("edu_rem"));
    return row;
}

}

QList<CourseHistoryRow> CourseHistoryService::history(const QString &perNo) const
{
    Sql q(m_db);
    // SQLite puts rows without a date first, PostgreSQL last: the case makes
    // both put them first; the row key keeps rows of one date in entry order.
    q << m_config.selectLine << QStringLiteral(" where edu_person =:q_per_no  ")
      << QStringLiteral(" order by case when begin_date is null then 0 else 1 end, begin_date, edu_id ");
    q.bind(QStringLiteral("q_per_no"), perNo).exec();
    QList<CourseHistoryRow> rows;
    while (q.next())
        rows.append(readRow(q));
    return rows;
}

QList<Course> CourseHistoryService::courses(SearchBy order) const
{
    Sql q(m_db);
    q << m_config.courseListLine;
    q.orderBy(order, QStringLiteral("edu_no"), QStringLiteral("edu_name"));
    q.exec();
    QList<Course> rows;
    while (q.next())
        rows.append({q.string(QStringLiteral("edu_no")), q.string(QStringLiteral("edu_name")),
                     q.string(QStringLiteral("for_posi"))});
    return rows;
}

int CourseHistoryService::findCourse(const QList<Course> &rows, SearchBy by, const QString &text)
{
    return findPrefix(rows, by, text, &Course::courseNo, &Course::courseName);
}

// The employee's histories go when the employee is deleted: a row saved for
// an employee that another workstation deleted meanwhile would be left
// without one. The check is inside the save's transaction.
void CourseHistoryService::requireEmployee(const QString &perNo) const
{
    Sql q(m_db);
    q << QStringLiteral(" select per_no from person ") << QStringLiteral(" where per_no =:pper_no ");
    q.bind(QStringLiteral("pper_no"), perNo).exec();
    if (!q.next())
        throw DbError::deletedByOther(q.text());
}

RowAsRead CourseHistoryService::asRead(const CourseHistoryRow &shown) const
{
    return RowAsRead(m_config.historyTable, QStringLiteral("edu_id"), shown.id).columns(columnsOf(shown));
}

int CourseHistoryService::save(const CourseHistoryRow &row, const RowAsRead &asRead) const
{
    Transaction tx(m_db);
    asRead.checkUnchanged(m_db);
    requireEmployee(row.person);
    Sql q(m_db);
    int id = row.id;
    if (id == 0) {
        q << m_config.insertLine
          << QStringLiteral(" (edu_no,edu_name,for_posi,edu_person,edu_desc,school,begin_date,end_date,edu_grade,edu_rem) ")
          << QStringLiteral(" values ")
          << QStringLiteral(" (:pedu_no,:pedu_name,:pfor_posi,:pedu_person,:pedu_desc,:pschool,:pbegin_date,:pend_date,")
          << QStringLiteral("  :pedu_grade,:pedu_rem) ");
        bindRow(q, row);
        q.exec();
        id = q.lastInsertId().toInt();
    } else {
        q << m_config.updateLine << QStringLiteral(" set ")
          << QStringLiteral(" edu_no=:pedu_no,edu_name=:pedu_name,for_posi=:pfor_posi,edu_person=:pedu_person, ")
          << QStringLiteral(" edu_desc=:pedu_desc,school=:pschool,begin_date=:pbegin_date,end_date=:pend_date, ")
          << QStringLiteral(" edu_grade=:pedu_grade,edu_rem=:pedu_rem ")
          << QStringLiteral(" where edu_id =:pedu_id ");
        bindRow(q, row);
        q.bind(QStringLiteral("pedu_id"), row.id).execOneRow();
    }
    tx.commit();
    return id;
}

void CourseHistoryService::remove(int eduId) const
{
    Sql q(m_db);
    q << m_config.deleteLine << QStringLiteral(" where edu_id =:pedu_id ");
    q.bind(QStringLiteral("pedu_id"), eduId).execOneRow();
}
