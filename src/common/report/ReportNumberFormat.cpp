#include "common/report/ReportNumberFormat.h"

#include <cmath>

namespace ReportNumberFormat {

namespace {

int decimalsOf(const QString &picture)
{
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(picture.size() - point - 1);
}

bool groupsThousands(const QString &picture)
{
    const qsizetype point = picture.indexOf(QLatin1Char('.'));
    return picture.left(point < 0 ? picture.size() : point).contains(QLatin1Char(','));
}

QString grouped(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

}

QString format(double value, const QString &picture)
{
    const int decimals = decimalsOf(picture);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    QString text = QString::number(rounded, 'f', decimals);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    if (groupsThousands(picture))
        whole = grouped(whole);
    const bool negative = value < 0 && rounded != 0.0;
    return (negative ? QStringLiteral("-") : QString()) + whole + fraction;
}

}
