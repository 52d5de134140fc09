#include "personnel/AppointmentEntry.h"

#include "common/MoneyFormat.h"
#include "common/PlainAmount.h"
#include "common/TypedDate.h"
#include <QStringList>

namespace {

using Box = AppointmentEntry::Box;

QDate requiredDate(const QString &text, Box box, const QString &caption)
{
    if (const auto date = AppointmentEntry::readDate(text); date && date->isValid())
        return *date;
    throw AppointmentEntry::BadBox(box, TypedDate::refusal(caption, text));
}

}

bool AppointmentEntry::isComplete() const
{
    return !posiNo.isEmpty() && !dateIn.isEmpty();
}

std::optional<QDate> AppointmentEntry::readDate(const QString &text)
{
    return TypedDate::read(text);
}

QString AppointmentEntry::dateText(const QDate &date)
{
    return TypedDate::text(date);
}

Appointment AppointmentEntry::read(const QString &person) const
{
    Appointment row;
    row.person = person;
    row.posiNo = posiNo;
    row.posiName = posiName;
    row.office1 = office1;
    row.office2 = office2;
    row.level = level;
    row.branch = branch;
    const auto amount = PlainAmount::typed(salary);
    if (!amount)
        throw BadBox(Box::Salary, QStringLiteral("เงินเดือน ต้องเป็นตัวเลข"));
    row.salary = *amount;
    row.dateIn = requiredDate(dateIn, Box::DateIn, QStringLiteral("วันเริ่มต้น ( ค.ศ.)"));
    if (!dateOut.trimmed().isEmpty())
        row.dateOut = requiredDate(dateOut, Box::DateOut, QStringLiteral("วันสิ้นสุด ( ค.ศ.)"));
    return row;
}

AppointmentEntry AppointmentEntry::of(const Appointment &row)
{
    return {row.posiNo,
            row.posiName,
            row.office1,
            row.office2,
            row.level,
            row.branch,
            MoneyFormat::plainDecimal(row.salary),
            dateText(row.dateIn),
            dateText(row.dateOut)};
}
