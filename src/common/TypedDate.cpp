#include "common/TypedDate.h"

#include <QStringList>

namespace TypedDate {

std::optional<QDate> read(const QString &typed, Iso iso)
{
    const QString t = typed.trimmed();
    if (QString(t).remove(QLatin1Char(' ')).remove(QLatin1Char('/')).isEmpty())
        return QDate();
    QDate date = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!date.isValid() && iso == Iso::Accepted)
        date = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QString text(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}
