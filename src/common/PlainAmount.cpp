#include "common/PlainAmount.h"

#include "common/MoneyFormat.h"

#include <QRegularExpression>
#include <cmath>

namespace PlainAmount {

bool isSound(double value)
{
    return std::isfinite(value) && std::fabs(value) < kLimit;
}

std::optional<double> read(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral(R"(^-?[0-9]+(\.[0-9]+)?$)"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !isSound(value))
        return std::nullopt;
    return value;
}

std::optional<double> typed(const QString &text)
{
    const auto value = MoneyFormat::parseDecimal(text);
    if (!value || !isSound(*value))
        return std::nullopt;
    return value;
}

}
