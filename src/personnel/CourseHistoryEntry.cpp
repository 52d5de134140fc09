/*
 * Converts between the texts of the edit boxes and a course history row. Reading copies the texts
 * unchanged except for the two dates, which are parsed and may throw BadBox; the way back formats
 * the dates as text again. The entry has no place for the row's id or person, so the caller has to
 * carry both across an edit.
 */
#include "personnel/CourseHistoryEntry.h"

#include "common/TypedDate.h"

namespace {

using Box = CourseHistoryEntry::Box;

QDate optionalDate(const CourseHistoryEntry &entry, Box box)
{
    const QString &text = entry[box];
    // An optional without a value means the text was refused. A null date inside a filled optional
    // passes through and stands for no date given.
    if (const auto date = TypedDate::read(text))
        return *date;
    throw CourseHistoryEntry::BadBox(box, TypedDate::refusal(CourseHistoryEntry::caption(box), text));
}

}

QString CourseHistoryEntry::caption(Box b)
{
    switch (b) {
    case Box::CourseNo: return QStringLiteral("รหัสหลักสูตร");
    case Box::CourseName: return QStringLiteral("ชื่อหลักสูตร");
    case Box::ForPosition: return QStringLiteral("สำหรับตำแหน่ง");
    case Box::Qualification: return QStringLiteral("วุฒิ");
    case Box::School: return QStringLiteral("สถานศึกษา");
    case Box::BeginDate: return QStringLiteral("ตั้งแต่วันที่ ( ค.ศ.)");
    case Box::EndDate: return QStringLiteral("ถึงวันที่ ( ค.ศ.)");
    case Box::Grade: return QStringLiteral("ผลการเรียน (เกรด)");
    case Box::Remark: return QStringLiteral("หมายเหตุ");
    }
    // Reached only by a value outside the enumeration; a new box needs its own case above.
    return {};
}

CourseHistoryRow CourseHistoryEntry::read(const QString &person) const
{
    // The row's id stays 0, which saving takes as a new row, so for an edit the caller must set
    // the id afterwards.
    CourseHistoryRow row;
    row.person = person;
    row.courseNo = (*this)[Box::CourseNo];
    row.courseName = (*this)[Box::CourseName];
    row.forPosition = (*this)[Box::ForPosition];
    row.qualification = (*this)[Box::Qualification];
    row.school = (*this)[Box::School];
    // The boxes are read in order, so when both dates are bad the exception names the begin date.
    row.beginDate = optionalDate(*this, Box::BeginDate);
    row.endDate = optionalDate(*this, Box::EndDate);
    row.grade = (*this)[Box::Grade];
    row.remark = (*this)[Box::Remark];
    return row;
}

CourseHistoryEntry CourseHistoryEntry::of(const CourseHistoryRow &row)
{
    CourseHistoryEntry e;
    e[Box::CourseNo] = row.courseNo;
    e[Box::CourseName] = row.courseName;
    e[Box::ForPosition] = row.forPosition;
    e[Box::Qualification] = row.qualification;
    e[Box::School] = row.school;
    e[Box::BeginDate] = TypedDate::text(row.beginDate);
    e[Box::EndDate] = TypedDate::text(row.endDate);
    e[Box::Grade] = row.grade;
    e[Box::Remark] = row.remark;
    return e;
}
