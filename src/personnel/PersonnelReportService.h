#pragma once

#include "data/Database.h"
#include "data/DbError.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// The choices of the personnel report screens.
enum class SexChoice { Female, Male, All };
enum class PersonOrder { Number, Name, PositionNo };
enum class PositionStatusChoice { Vacant, Held, All };
enum class PositionOrder { Number, Name };
enum class CourseType { Education, Training };
enum class CourseKind { General, ForPosition };
enum class CourseOrder { Number, Name, BeginDate };
enum class ConductOrder { Number, Name, Entry };
enum class HobbyField { Like, Expert };
enum class HobbyOrder { Number, Name };

// Rows of the report lists: column name (lower case) to value, with the
// computed columns of the lists added (see each call). Dates are QDate.
using PersonnelRows = QList<QVariantMap>;

// How many listed positions are vacant (status "0") and held ("1"); a
// position of any other status is in neither.
struct PositionCounts
{
    int vacant = 0;
    int held = 0;
};

// What the employee sheet prints of one employee.
struct EmployeeSheet
{
    QVariantMap person;      // the person row
    bool hasHistory = false; // the employee has position-history rows
    QVariantMap first;       // the first appointment (posi_his row), when there is history
    QDate presentSince;      // posi_date_in of the last appointment
    QString nationName;      // or "-----"
    QString religionName;    // or "-----"
    QString age;             // YearMonthText from the birth date
    QString service;         // YearMonthText from the first appointment to today, or to the end of
                             // the employment when it ended; empty without history
    QDate endedOn;           // retire_date when the employment has ended (posi_status not "1"); else none
    QString endingName;      // the type of the ending (retire_name), or "-----"
    QString address, contact, affiliation;
    QImage photo;            // the employee's photo, or the blank picture
};

// The statements of the six personnel report screens. Lists that stand for
// all rows ("ทั้งหมด") take every row, also those whose compared column is
// empty. Every failure throws the classified DbError.
class PersonnelReportService
{
public:
    // The hobby search was asked for with no text; nothing was read.
    class NothingToSearch : public InputError
    {
    public:
        NothingToSearch();
    };

    explicit PersonnelReportService(const Database &db) : m_db(db) {}

    // of_name of the first kastosys row; empty when there is none.
    QString companyName() const;

    // Employees with m_add (address), m_contact and m_office (affiliation).
    PersonnelRows persons(SexChoice sex, PersonOrder order) const;
    // As persons(), of the positions whose name begins with `namePrefix`
    // (every position when it is empty).
    PersonnelRows personsByPosition(const QString &namePrefix, SexChoice sex, PersonOrder order) const;

    // Positions with mwork_status and m_sum.
    PersonnelRows positions(PositionStatusChoice status, PositionOrder order) const;
    static PositionCounts countByStatus(const PersonnelRows &positions);

    // The distinct courses (edu_no, edu_name) of the histories of one type.
    PersonnelRows courses(CourseType type, CourseKind kind) const;
    // History rows with m_edu_name (the employee's name), of one course name
    // or of all (none).
    PersonnelRows courseHistory(CourseType type, CourseKind kind, const std::optional<QString> &courseName,
                                CourseOrder order) const;

    // good_t rows of the kind (1 good, 2 bad) with the employee's per_name.
    PersonnelRows conduct(int kind, ConductOrder order) const;

    // Employees whose likes (or skills) contain `text`, with hobby.like,
    // hobby.expert, per_name, posi_name, posi_office1. An empty text throws
    // NothingToSearch.
    PersonnelRows hobbies(HobbyField field, const QString &text, HobbyOrder order) const;

    // The sheet of one employee on `today`; none when there is no such employee.
    std::optional<EmployeeSheet> employeeSheet(const QString &perNo, const QDate &today) const;

private:
    PersonnelRows personRows(const QString &namePrefix, bool byPosition, SexChoice sex, PersonOrder order) const;
    QString codeName(const QString &select, const QString &nameColumn, const QString &code) const;

    const Database &m_db;
};
