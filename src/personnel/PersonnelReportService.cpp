/*
 * Reads the rows that the personnel reports print and adds the columns they need ready for
 * printing. The list methods put one statement together in an Sql object, leave out the condition
 * of a choice that stands for all rows, and run it; dates and composed texts are then filled in on
 * the rows in memory, by toDates() and PersonnelReportTexts. employeeSheet() instead runs several
 * statements, and its length of service depends on the end of employment found in the first. The
 * service keeps a reference to the Database, which must outlive it.
 */
#include "personnel/PersonnelReportService.h"

#include "common/YearMonthText.h"
#include "data/Sql.h"
#include "personnel/PersonPhotoFolder.h"
#include "personnel/PersonnelReportTexts.h"

namespace {

// The conditions of a list, each written " where ..." for the first and
// " and ..." for the others.
class Conditions
{
public:
    // The statement in q must already reach the point where a where clause can follow, and q must
    // outlive this object, which appends to it directly.
    explicit Conditions(Sql &q) : m_q(q) {}
    void add(const QString &condition)
    {
        // The trailing space keeps the condition apart from whatever is appended next, such as the
        // order by.
        m_q << (m_any ? QStringLiteral(" and ") : QStringLiteral(" where ")) + condition + QLatin1Char(' ');
        m_any = true;
    }

private:
    Sql &m_q;
    bool m_any = false;
};

// For All, neither text nor value is added, so rows with an empty sex stay in the list. Otherwise
// the placeholder and its value go in together, and per_sex is compared with the Thai word itself.
void addSex(Sql &q, Conditions &where, SexChoice sex)
{
    if (sex == SexChoice::All)
        return;
    where.add(QStringLiteral("per_sex =:pp_sex"));
    q.bind(QStringLiteral("pp_sex"), sex == SexChoice::Female ? QStringLiteral("หญิง") : QStringLiteral("ชาย"));
}

// Name and position number can repeat, so per_no follows them as the tie-break that keeps equal
// rows in a steady order.
QString personOrder(PersonOrder order)
{
    switch (order) {
    case PersonOrder::Name:
        return QStringLiteral(" order by per_name, per_no ");
    case PersonOrder::PositionNo:
        return QStringLiteral(" order by posi_no, per_no ");
    case PersonOrder::Number:
        break;
    }
    return QStringLiteral(" order by per_no ");
}

// courses() and courseHistory() run the same text on either table, so both tables need the same
// column names, among them edu_no, edu_name, for_posi and edu_id.
QString historyTable(CourseType type)
{
    return type == CourseType::Education ? QStringLiteral("edu_his") : QStringLiteral("train_his");
}

// "ใช้สำหรับตำแหน่ง" takes the courses for a position; the general choice
// every course but those marked "2", with those that have no mark.
QString courseKindCondition(CourseKind kind)
{
    // Without coalesce a null for_posi would compare as null and the row would drop out of the
    // general choice. The two choices overlap: a course marked '1' meets both conditions.
    return kind == CourseKind::ForPosition ? QStringLiteral("for_posi = '1'")
                                           : QStringLiteral("coalesce(for_posi, '') <> '2'");
}

// Replaces the values in place under the same column names, so code that runs afterwards can call
// toDate() on them. The names must match the lower-case keys of the rows; a name that a row lacks
// is added to it as a new key.
void toDates(PersonnelRows &rows, std::initializer_list<const char *> columns)
{
    for (QVariantMap &row : rows)
        for (const char *column : columns) {
            const QString name = QString::fromLatin1(column);
            row.insert(name, Sql::toDate(row.value(name)));
        }
}

}

PersonnelReportService::NothingToSearch::NothingToSearch()
    : InputError(QStringLiteral("ไม่มีรายการให้ค้นหา..."))
{
}

QString PersonnelReportService::companyName() const
{
    Sql q(m_db, QStringLiteral(" select of_name from kastosys "));
    q.exec();
    return q.next() ? q.string(QStringLiteral("of_name")) : QString();
}

PersonnelRows PersonnelReportService::persons(SexChoice sex, PersonOrder order) const
{
    // With byPosition false the empty prefix is not looked at.
    return personRows({}, false, sex, order);
}

PersonnelRows PersonnelReportService::personsByPosition(const QString &namePrefix, SexChoice sex,
                                                        PersonOrder order) const
{
    return personRows(namePrefix, true, sex, order);
}

// Serves both persons() and personsByPosition(), so the two lists carry the same converted dates
// and the same m_ columns and differ only in the condition on posi_name.
PersonnelRows PersonnelReportService::personRows(const QString &namePrefix, bool byPosition, SexChoice sex,
                                                 PersonOrder order) const
{
    Sql q(m_db);
    q << QStringLiteral(" select * from person ");
    Conditions where(q);
    addSex(q, where, sex);
    // An empty prefix adds no condition at all, because "like '%'" would still leave out the rows
    // whose posi_name is null.
    if (byPosition && !namePrefix.isEmpty()) {
        where.add(QStringLiteral("posi_name like :pposi_name"));
        // The prefix "ab" is bound as "ab%", which matches names that begin with it.
        q.bind(QStringLiteral("pposi_name"), namePrefix + QLatin1Char('%'));
    }
    q << personOrder(order);
    q.exec();
    PersonnelRows rows = q.rows();
    toDates(rows, {"per_birth", "person_in", "posi_in"});
    for (QVariantMap &row : rows) {
        row.insert(QStringLiteral("m_add"), PersonnelReportTexts::addressText(row));
        row.insert(QStringLiteral("m_contact"), PersonnelReportTexts::contactText(row));
        row.insert(QStringLiteral("m_office"),
                   PersonnelReportTexts::affiliationText(row.value(QStringLiteral("posi_office1")).toString(),
                                                         row.value(QStringLiteral("posi_office2")).toString()));
    }
    return rows;
}

PersonnelRows PersonnelReportService::positions(PositionStatusChoice status, PositionOrder order) const
{
    Sql q(m_db);
    q << QStringLiteral("select * from posi ");
    // All leaves the where clause out, so positions whose status is empty or neither "0" nor "1"
    // are listed too.
    if (status != PositionStatusChoice::All) {
        q << QStringLiteral(" where posi_status =:pp_status  ");
        q.bind(QStringLiteral("pp_status"), status == PositionStatusChoice::Vacant ? QStringLiteral("0")
                                                                                  : QStringLiteral("1"));
    }
    // The parentheses are needed: << binds tighter than == and ?:, so without them the order value
    // itself would go to the stream operator.
    q << (order == PositionOrder::Name ? QStringLiteral(" order by posi_name, posi_no ")
                                       : QStringLiteral(" order by posi_no "));
    q.exec();
    PersonnelRows rows = q.rows();
    for (QVariantMap &row : rows) {
        row.insert(QStringLiteral("mwork_status"),
                   PersonnelReportTexts::workStatusText(row.value(QStringLiteral("type_work")).toString()));
        row.insert(QStringLiteral("m_sum"), PersonnelReportTexts::positionSum(row));
    }
    return rows;
}

// Counts the rows already read, so the figures belong to the very list that is printed. The two
// counts need not add up to its length: statuses "0", "1", "1" and an empty one give vacant 1 and
// held 2 for four rows.
PositionCounts PersonnelReportService::countByStatus(const PersonnelRows &positions)
{
    PositionCounts counts;
    for (const QVariantMap &row : positions) {
        const QString status = row.value(QStringLiteral("posi_status")).toString();
        if (status == QLatin1String("0"))
            ++counts.vacant;
        else if (status == QLatin1String("1"))
            ++counts.held;
    }
    return counts;
}

PersonnelRows PersonnelReportService::courses(CourseType type, CourseKind kind) const
{
    Sql q(m_db);
    // A table name cannot be a bound parameter, so it is joined into the text; it is one of the
    // two literals of historyTable(). The distinct applies to the pair, so one number with two
    // different names gives two rows.
    q << QStringLiteral(" select distinct edu_no, edu_name from ") + historyTable(type) + QLatin1Char(' ');
    Conditions where(q);
    where.add(courseKindCondition(kind));
    q << QStringLiteral(" order by edu_no, edu_name ");
    q.exec();
    return q.rows();
}

PersonnelRows PersonnelReportService::courseHistory(CourseType type, CourseKind kind,
                                                    const std::optional<QString> &courseName,
                                                    CourseOrder order) const
{
    Sql q(m_db);
    // The employee's name of each row; an employee number that is in the
    // register twice gives the name of its first row.
    q << QStringLiteral(" select h.*, (select per_name from person p where p.per_no = h.edu_person ")
      << QStringLiteral("   order by p.per_id limit 1) as m_edu_name ")
      << QStringLiteral(" from ") + historyTable(type) + QStringLiteral(" h ");
    // Knows nothing of the where inside the subselect, so its first condition rightly opens the
    // outer where clause.
    Conditions where(q);
    where.add(courseKindCondition(kind));
    // No value means every course. A value that is present but empty still adds the condition, so
    // it does not stand for all.
    if (courseName) {
        where.add(QStringLiteral("edu_name =:q_name"));
        q.bind(QStringLiteral("q_name"), *courseName);
    }
    // Each order ends with edu_id, which settles the order of rows that share a number, name or
    // begin date.
    switch (order) {
    case CourseOrder::Number:
        q << QStringLiteral(" order by edu_no, edu_id ");
        break;
    case CourseOrder::Name:
        q << QStringLiteral(" order by edu_name, edu_id ");
        break;
    case CourseOrder::BeginDate:
        q << QStringLiteral(" order by begin_date, edu_id ");
        break;
    }
    q.exec();
    PersonnelRows rows = q.rows();
    toDates(rows, {"begin_date", "end_date"});
    // The subselect gives null when edu_person is not in the register. toString() turns that into
    // an empty text, so the row stays in the list and the column holds a string throughout.
    for (QVariantMap &row : rows)
        row.insert(QStringLiteral("m_edu_name"), row.value(QStringLiteral("m_edu_name")).toString());
    return rows;
}

// The join on the employee number leaves out entries whose good_no is not in the register, unlike
// courseHistory(), which keeps such rows without a name.
PersonnelRows PersonnelReportService::conduct(int kind, ConductOrder order) const
{
    Sql q(m_db);
    q << QStringLiteral(" select good_t.*, person.per_name from good_t , person ")
      << QStringLiteral(" where good_t.good_no = person.per_no ") << QStringLiteral(" and good_fg =:pgood_fg ");
    // Any kind other than 2 reads as "1".
    q.bind(QStringLiteral("pgood_fg"), kind == 2 ? QStringLiteral("2") : QStringLiteral("1"));
    switch (order) {
    case ConductOrder::Number:
        q << QStringLiteral(" order by good_no, good_id ");
        break;
    case ConductOrder::Name:
        q << QStringLiteral(" order by per_name, good_id ");
        break;
    case ConductOrder::Entry:
        q << QStringLiteral(" order by good_name, good_id ");
        break;
    }
    q.exec();
    return q.rows();
}

PersonnelRows PersonnelReportService::hobbies(HobbyField field, const QString &text, HobbyOrder order) const
{
    // Checked before a statement is made, since an empty text would become the pattern "%%" and
    // match every row whose column is not null.
    if (text.isEmpty())
        throw NothingToSearch();
    Sql q(m_db);
    // like is a keyword of SQL, so the column of that name has to stand in double quotes wherever
    // it appears.
    q << QStringLiteral(" select hobby.per_no, hobby.\"like\", hobby.expert, person.per_name , person.posi_name , "
                        "person.posi_office1 from hobby, person ")
      << QStringLiteral(" where hobby.per_no = person.per_no ")
      << (field == HobbyField::Like ? QStringLiteral(" and hobby.\"like\" like :mquery ")
                                    : QStringLiteral(" and hobby.expert like :mquery "))
      << (order == HobbyOrder::Name ? QStringLiteral(" order by person.per_name, hobby.per_no ")
                                    : QStringLiteral(" order by hobby.per_no "));
    // The text may stand anywhere in the column: "ab" is bound as "%ab%".
    q.bind(QStringLiteral("mquery"), QLatin1Char('%') + text + QLatin1Char('%'));
    q.exec();
    return q.rows();
}

// The select must name its parameter :q_t_no and return nameColumn. A code that is not in the
// table, an empty one included, gives the dashes and not an error.
QString PersonnelReportService::codeName(const QString &select, const QString &nameColumn, const QString &code) const
{
    Sql q(m_db, select);
    q.bind(QStringLiteral("q_t_no"), code).exec();
    return q.next() ? q.string(nameColumn) : QStringLiteral("-----");
}

// Fills the sheet in steps that build on each other: the person row, the end of employment from
// it, the service from the position history up to that end, and last the looked-up names and
// composed texts.
std::optional<EmployeeSheet> PersonnelReportService::employeeSheet(const QString &perNo, const QDate &today) const
{
    // The employee's own row holds the present position (the appointment
    // copies it there), so an employee who holds no position still has a sheet.
    Sql person(m_db);
    person << QStringLiteral(" select * from person ") << QStringLiteral(" where per_no =:q_no ")
           << QStringLiteral(" order by per_id ");
    person.bind(QStringLiteral("q_no"), perNo).exec();
    // The number may be in the register more than once; ordered by per_id, the first row is the
    // one used.
    PersonnelRows found = person.rows();
    if (found.isEmpty())
        return std::nullopt;
    // Must come before the tests below, which take retire_date and per_birth out of the row as
    // dates.
    toDates(found, {"per_birth", "person_in", "posi_in", "retire_date"});

    EmployeeSheet sheet;
    sheet.person = found.first();
    // An employee whose employment has ended served until the end date, not
    // until today.
    const QDate ended = sheet.person.value(QStringLiteral("retire_date")).toDate();
    // Both parts are needed. An employee whose status is not "1" but who has no valid retire_date
    // is left without an end, and the service then counts up to today.
    if (sheet.person.value(QStringLiteral("posi_status")).toString() != QLatin1String("1") && ended.isValid()) {
        sheet.endedOn = ended;
        sheet.endingName = codeName(QStringLiteral("select retire_no, retire_name from retire where retire_no =:q_t_no"),
                                    QStringLiteral("retire_name"),
                                    sheet.person.value(QStringLiteral("retire_no")).toString());
    }
    const QDate serviceEnd = sheet.endedOn.isValid() ? sheet.endedOn : today;

    Sql history(m_db);
    history << QStringLiteral(" select  posi_no , posi_name , posi_office1 , posi_office2 , posi_level , "
                              "posi_branch , salary , posi_date_in from posi_his ")
            << QStringLiteral(" where posi_person =:q_posi_person ") << QStringLiteral(" order by posi_date_in, posi_id ");
    history.bind(QStringLiteral("q_posi_person"), perNo).exec();
    PersonnelRows appointments = history.rows();
    toDates(appointments, {"posi_date_in"});
    // Without history the fields set here keep their defaults: hasHistory false, first empty, no
    // presentSince and an empty service.
    if (!appointments.isEmpty()) {
        sheet.hasHistory = true;
        sheet.first = appointments.first();
        sheet.first.insert(QStringLiteral("m_office"),
                           PersonnelReportTexts::affiliationText(sheet.first.value(QStringLiteral("posi_office1")).toString(),
                                                                 sheet.first.value(QStringLiteral("posi_office2")).toString()));
        // The order by posi_date_in makes first() the earliest appointment and last() the latest.
        // For someone still employed with appointments 10 and 4 years ago, presentSince is the one
        // 4 years ago, while the service counts from the one 10 years ago.
        sheet.presentSince = appointments.last().value(QStringLiteral("posi_date_in")).toDate();
        sheet.service = YearMonthText(sheet.first.value(QStringLiteral("posi_date_in")).toDate(), serviceEnd);
    }

    const QVariantMap &p = sheet.person;
    sheet.nationName = codeName(QStringLiteral("select nation_no, nation_name from nation where nation_no =:q_t_no"),
                                QStringLiteral("nation_name"), p.value(QStringLiteral("per_nation")).toString());
    sheet.religionName = codeName(QStringLiteral("select relig_no, relig_name from religion where relig_no =:q_t_no"),
                                  QStringLiteral("relig_name"), p.value(QStringLiteral("per_religion")).toString());
    // The age runs to today even when the employment has ended; only the service stops at
    // serviceEnd.
    sheet.age = YearMonthText(p.value(QStringLiteral("per_birth")).toDate(), today);
    sheet.address = PersonnelReportTexts::addressText(p);
    sheet.contact = PersonnelReportTexts::contactText(p);
    sheet.affiliation = PersonnelReportTexts::affiliationText(p.value(QStringLiteral("posi_office1")).toString(),
                                                              p.value(QStringLiteral("posi_office2")).toString());
    // Only a plain file name of the photo folder is read: a per_pict that
    // holds a path gives the blank picture.
    sheet.photo = PersonPhotoFolder(m_db.dataFolder()).loadOrBlank(p.value(QStringLiteral("per_pict")).toString());
    return sheet;
}
