#pragma once

#include <QDate>
#include <QString>

// One row of `edu_his` or `train_his`: a course an employee took.
struct CourseHistoryRow
{
    int id = 0;            // edu_id, assigned by the database
    QString person;        // edu_person: the employee's per_no
    QString courseNo;      // edu_no: from the course table, or typed by hand
    QString courseName;    // edu_name
    QString forPosition;   // for_posi: "0" general course, "1" required for a position
    QString qualification; // edu_desc
    QString school;
    QDate beginDate;       // null when not given
    QDate endDate;
    QString grade;         // edu_grade
    QString remark;        // edu_rem
};

// One row of a course table (`edu_t`, `train_t`) as the course picker lists it.
struct Course
{
    QString courseNo;    // edu_no
    QString courseName;  // edu_name
    QString forPosition; // for_posi
};
