#pragma once

#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

// Thai full names for the demo firm ("first last", without a title, so the
// registers' name search finds them by their first letters). First names are
// chosen from the pool of the employee's sex; a full name is given once while
// the pools allow it.
namespace DemoData {

// The words stored in person.per_sex.
inline const QString Female = QStringLiteral("หญิง");
inline const QString Male = QStringLiteral("ชาย");

const QStringList &femaleFirstNames();
const QStringList &maleFirstNames();
const QStringList &lastNames();

class NameMaker
{
public:
    explicit NameMaker(QRandomGenerator &random) : m_random(random) {}

    // A full name whose first name suits sex (Female or Male).
    QString next(const QString &sex);

private:
    QRandomGenerator &m_random;
    QSet<QString> m_given;
};

}
