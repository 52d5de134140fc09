#include "attendance/AttendanceReportRows.h"

#include <QHash>

using Field = AttendanceReportColumns::Field;

bool AttendanceReportRows::fieldOf(const QString &column, Field *field)
{
    static const QHash<QString, Field> fields = {
        {QStringLiteral("per_no"), Field::PerNo},         {QStringLiteral("per_name"), Field::PerName},
        {QStringLiteral("wk_day"), Field::WkDay},         {QStringLiteral("fg_day"), Field::FgDay},
        {QStringLiteral("fg_round"), Field::FgRound},     {QStringLiteral("fg_arrive"), Field::FgArrive},
        {QStringLiteral("wk_in"), Field::WkIn},           {QStringLiteral("count_late"), Field::CountLate},
        {QStringLiteral("fg_out"), Field::FgOut},         {QStringLiteral("wk_out"), Field::WkOut},
        {QStringLiteral("count_before"), Field::CountBefore},
    };
    const auto it = fields.constFind(column.toLower());
    if (it == fields.constEnd())
        return false;
    *field = *it;
    return true;
}

QVariant AttendanceReportRows::value(int row, const QString &column) const
{
    Field field;
    if (row < 0 || row >= m_rows.size() || !fieldOf(column, &field))
        return {};
    return AttendanceReportColumns::text(m_rows[row], field);
}
