#pragma once

#include <QString>

// Formats numbers with a picture such as "###,###,##0.00": the digits after the
// point give the number of decimals (rounded half away from zero), a comma
// anywhere before the point asks for thousands separators. Printed amounts
// use ReportNumberFormat::amount.
namespace ReportNumberFormat {

inline const QString amount = QStringLiteral("###,###,##0.00");

QString format(double value, const QString &picture);

}
