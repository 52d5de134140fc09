#include "common/TypedTime.h"

#include <QRegularExpression>

namespace TypedTime {

QString boxText(const QString &text)
{
    return QString(text).replace(u'.', u':');
}

std::optional<QTime> read(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([0-9]{1,2})(?::([0-9]{1,2})(?::([0-9]{1,2}))?)?$)"));
    const QRegularExpressionMatch match = pattern.match(boxText(text).trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // A part that was not typed captures nothing and reads as 0.
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QString timeText(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

} // namespace TypedTime
