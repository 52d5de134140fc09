#pragma once

#include "data/DbError.h"
#include "personnel/CourseHistory.h"

#include <QString>
#include <array>

// The boxes of a course history as typed, and their reading into a row.
// Dates are typed in the Christian era as day/month/year ("15/01/2024") or
// as "2024-01-15", and shown as "dd/MM/yyyy"; an empty date box is no date.
struct CourseHistoryEntry
{
    // The boxes in their Enter order.
    enum class Box { CourseNo, CourseName, ForPosition, Qualification, School, BeginDate, EndDate, Grade, Remark };
    static constexpr int boxCount = 9;

    // A box whose text cannot be read; the message names it.
    class BadBox : public InputError
    {
    public:
        BadBox(Box box, const QString &message) : InputError(message), m_box(box) {}
        Box box() const { return m_box; }

    private:
        Box m_box;
    };

    std::array<QString, boxCount> texts;

    QString &operator[](Box b) { return texts[size_t(b)]; }
    const QString &operator[](Box b) const { return texts[size_t(b)]; }

    // The course number must be given.
    bool isComplete() const { return !(*this)[Box::CourseNo].isEmpty(); }
    // The row for `person`. A date box whose text is no date throws BadBox,
    // whose message names the box by its caption.
    CourseHistoryRow read(const QString &person) const;

    static CourseHistoryEntry of(const CourseHistoryRow &row);
    static QString caption(Box b);
};
