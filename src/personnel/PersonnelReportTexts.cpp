/*
 * Composes the printed texts and the sum that the reports show from the columns of a row. The
 * functions keep no state and read no database; those that take a row look columns up by name, and
 * a column that is missing or null counts as empty text or as zero.
 */
#include "personnel/PersonnelReportTexts.h"

namespace PersonnelReportTexts {

QString placeholderCompany()
{
    return QStringLiteral("ชื่อสถานประกอบการ");
}

QString companyLine(const QString &officeName)
{
    return officeName.trimmed().isEmpty() ? placeholderCompany() : officeName;
}

QString addressText(const QVariantMap &person)
{
    QString text = person.value(QStringLiteral("per_add1")).toString().trimmed();
    // Empty parts are skipped together with their separator: "12", "", "Town" and "10100" give "12
    // Town  10100".
    for (const char *column : {"per_add2", "per_add4", "per_zip"}) {
        const QString part = person.value(QString::fromLatin1(column)).toString().trimmed();
        if (!part.isEmpty())
            text += QStringLiteral("  ") + part;
    }
    return text;
}

QString contactText(const QVariantMap &person)
{
    const QString tel = person.value(QStringLiteral("per_tel")).toString();
    const QString fax = person.value(QStringLiteral("per_fax")).toString();
    QString text;
    if (!tel.trimmed().isEmpty())
        text += QStringLiteral("โทร. ") + tel + QStringLiteral("  ");
    if (!fax.trimmed().isEmpty())
        text += QStringLiteral("แฟกซ์. ") + fax;
    return text;
}

QString affiliationText(const QString &office1, const QString &office2)
{
    return office1.isEmpty() ? office2 : office1 + QStringLiteral("  ") + office2;
}

QString workStatusText(const QString &typeWork)
{
    static const QString kinds[] = {QStringLiteral("รายชิ้น"), QStringLiteral("รายวัน"), QStringLiteral("รายกะ"),
                                    QStringLiteral("รายเดือน")};
    bool ok = false;
    const int code = typeWork.toInt(&ok);
    // The length test turns away texts such as "01" that toInt() accepts, and the range test must
    // pass before kinds is indexed. Any other code gives an empty text.
    return ok && typeWork.size() == 1 && code >= 0 && code <= 3 ? kinds[code] : QString();
}

double positionSum(const QVariantMap &position)
{
    double sum = 0;
    for (const char *column : {"salary", "for_posi", "for_edu", "for_house", "for_transport", "for_communication",
                               "for_etc1", "for_etc2"})
        sum += position.value(QString::fromLatin1(column)).toDouble();
    return sum;
}

}
