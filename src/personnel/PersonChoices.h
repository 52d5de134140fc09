#pragma once

#include <QString>
#include <QStringList>

// The fixed choices of an employee's sex and marital status, and the choice a
// stored text shows as: anything but "ชาย" shows as "หญิง", and a status that
// is not one of the four shows as "โสด".
namespace PersonChoices {

inline const QStringList &sexes()
{
    static const QStringList all = {QStringLiteral("หญิง"), QStringLiteral("ชาย")};
    return all;
}

inline const QStringList &statuses()
{
    static const QStringList all = {QStringLiteral("โสด"), QStringLiteral("สมรส"), QStringLiteral("หย่า"),
                                    QStringLiteral("หม้าย")};
    return all;
}

inline QString shownSex(const QString &stored)
{
    return stored == sexes()[1] ? sexes()[1] : sexes()[0];
}

inline QString shownStatus(const QString &stored)
{
    return statuses().contains(stored) ? stored : statuses()[0];
}

}
