#include "common/TypedDate.h"

#include <QRegularExpression>
#include <QStringList>

namespace TypedDate {
namespace {

// The Buddhist era counts 543 years more than the Christian era.
constexpr int kBuddhistEraOffset = 543;

bool isEmptyBox(const QString &trimmed)
{
    return QString(trimmed).remove(QLatin1Char(' ')).remove(QLatin1Char('/')).isEmpty();
}

// The calendar date the text names, whatever its year; invalid when none.
QDate calendarDate(const QString &trimmed, Iso iso)
{
    QDate date = QDate::fromString(trimmed, QStringLiteral("d/M/yyyy"));
    if (!date.isValid() && iso == Iso::Accepted)
        date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    return date;
}

// The Christian-era date of a text typed with a Buddhist-era year; invalid
// when the text is no date or its year is not above kLatestYear. The day is
// checked in the Christian year: "29/02/2567" is 29 February 2024.
QDate buddhistEraDate(const QString &trimmed, Iso iso)
{
    static const QRegularExpression dayFirst(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4})$)"));
    static const QRegularExpression isoForm(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})$)"));
    int day = 0, month = 0, year = 0;
    if (const auto m = dayFirst.match(trimmed); m.hasMatch()) {
        day = m.captured(1).toInt(), month = m.captured(2).toInt(), year = m.captured(3).toInt();
    } else if (const auto m = isoForm.match(trimmed); m.hasMatch() && iso == Iso::Accepted) {
        year = m.captured(1).toInt(), month = m.captured(2).toInt(), day = m.captured(3).toInt();
    }
    if (year <= kLatestYear)
        return {};
    return QDate(year - kBuddhistEraOffset, month, day);
}

}

std::optional<QDate> read(const QString &typed, Iso iso)
{
    const QString t = typed.trimmed();
    if (isEmptyBox(t))
        return QDate();
    const QDate date = calendarDate(t, iso);
    if (!date.isValid() || date.year() > kLatestYear)
        return std::nullopt;
    return date;
}

QString refusal(const QString &boxName, const QString &typed, Iso iso)
{
    if (isEmptyBox(typed.trimmed()))
        return QStringLiteral("%1 ยังไม่ได้พิมพ์วันที่  (พิมพ์ วว/ดด/ปปปป ปี ค.ศ. เช่น 15/01/2024)").arg(boxName);
    if (const QDate christian = buddhistEraDate(typed.trimmed(), iso); christian.isValid())
        return QStringLiteral("%1 ต้องพิมพ์ปี ค.ศ. : ปี %2 เป็นปี พ.ศ. (ตรงกับ ค.ศ. %3)")
            .arg(boxName)
            .arg(christian.year() + kBuddhistEraOffset)
            .arg(christian.year());
    return QStringLiteral("%1 ไม่ใช่วันที่ที่ถูกต้อง : \"%2\"  (พิมพ์ วว/ดด/ปปปป ปี ค.ศ. เช่น 15/01/2024)")
        .arg(boxName, typed);
}

QString text(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}
