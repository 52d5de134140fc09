#pragma once

#include "common/SearchBy.h"
#include "data/Database.h"
#include "data/RowAsRead.h"
#include "personnel/CourseHistory.h"
#include "personnel/CourseHistoryConfig.h"

#include <QList>
#include <QString>

// The statements of the education or the training history, as its
// configuration names the tables: an employee's courses, the course list of
// the picker, and saving and deleting one row. Every failure throws the
// classified DbError.
class CourseHistoryService
{
public:
    CourseHistoryService(const Database &db, const CourseHistoryConfig &config) : m_db(db), m_config(config) {}

    const CourseHistoryConfig &config() const { return m_config; }

    // The employee's rows by date from (rows without one first, then in the
    // order they were entered), whatever the order of entry.
    QList<CourseHistoryRow> history(const QString &perNo) const;
    // The course table in number or name order.
    QList<Course> courses(SearchBy order) const;
    // The first course whose number (or name) begins with the text, exactly
    // as typed (case-sensitive); -1 when none does.
    static int findCourse(const QList<Course> &rows, SearchBy by, const QString &text);

    // Saves a new row (row.id 0) or a changed one (found by row.id) in one
    // transaction and returns its id. A changed row, or the employee, that
    // another user deleted meanwhile throws DeletedByOther; a lock throws a
    // lock error; in each case nothing is written.
    // An edited row no longer as asRead holds it (another workstation saved
    // it meanwhile) throws ChangedByOther, nothing written.
    int save(const CourseHistoryRow &row, const RowAsRead &asRead = {}) const;
    // An edited row as the screen showed it.
    RowAsRead asRead(const CourseHistoryRow &shown) const;
    // Removes one row; one already gone throws DeletedByOther.
    void remove(int eduId) const;

private:
    void requireEmployee(const QString &perNo) const;

    const Database &m_db;
    const CourseHistoryConfig &m_config;
};
