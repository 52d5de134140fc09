#pragma once

#include "data/DbError.h"
#include "personnel/Appointment.h"

#include <QDate>
#include <QString>
#include <optional>

// The boxes of the position history as typed, and their reading into a row.
// Dates are typed in the Christian era as day/month/year ("15/01/2024", the
// program's date format) or as "2024-01-15"; they are shown as "dd/MM/yyyy".
struct AppointmentEntry
{
    // The boxes that are read as something other than text.
    enum class Box { Salary, DateIn, DateOut };

    // A box whose text cannot be read; the message names it.
    class BadBox : public InputError
    {
    public:
        BadBox(Box box, const QString &message) : InputError(message), m_box(box) {}
        Box box() const { return m_box; }

    private:
        Box m_box;
    };

    QString posiNo;
    QString posiName;
    QString office1;
    QString office2;
    QString level;
    QString branch;
    QString salary;
    QString dateIn;
    QString dateOut;

    // The position number and the date from must be given.
    bool isComplete() const;
    // The row for `person`. A salary that is not a number or a date that is
    // not a date throws BadBox naming the box; an empty date to is no date.
    Appointment read(const QString &person) const;

    static std::optional<QDate> readDate(const QString &text);
    static QString dateText(const QDate &date);
    static AppointmentEntry of(const Appointment &row);
};
