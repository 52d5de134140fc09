#include "payroll/IncomeTaxPayee.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Longest first, so that "นางสาว" is not read as "นาง".
const QStringList &titles()
{
    static const QStringList all = {
        QStringLiteral("นางสาว"), QStringLiteral("เด็กหญิง"), QStringLiteral("เด็กชาย"), QStringLiteral("น.ส."),
        QStringLiteral("ด.ญ."),   QStringLiteral("ด.ช."),     QStringLiteral("นาง"),    QStringLiteral("นาย"),
    };
    return all;
}

}

QString IncomeTaxPayee::fullName() const
{
    QString name = title + firstName;
    if (!lastName.isEmpty())
        name += QLatin1Char(' ') + lastName;
    return name;
}

IncomeTaxPayee IncomeTaxPayee::withName(const QString &perNo, const QString &fullName)
{
    IncomeTaxPayee p;
    p.perNo = perNo;
    QString rest = fullName.simplified();
    for (const QString &t : titles()) {
        if (rest.startsWith(t)) {
            p.title = t;
            rest = rest.mid(t.size()).trimmed();
            break;
        }
    }
    const qsizetype space = rest.indexOf(QLatin1Char(' '));
    p.firstName = space < 0 ? rest : rest.left(space);
    p.lastName = space < 0 ? QString() : rest.mid(space + 1);
    return p;
}

QString IncomeTaxPayee::addressLine(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            kept << part.simplified();
    return kept.join(QLatin1Char(' '));
}

bool IncomeTaxPayee::isTaxId(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{13}$"));
    return digits.match(text).hasMatch();
}
