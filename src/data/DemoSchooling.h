#pragma once

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>

class Database;

// The education and training histories of the demo firm's people: schooling
// that suits the position they were first appointed to (lower or upper
// secondary school for workers, vocational certificates for technicians, a
// degree for office staff, a master's degree for some heads), finished at
// the age it is finished in Thailand, and the courses the firm sends its
// people on.
namespace DemoData {

struct Learner
{
    QString perNo;
    QDate birth, hired;
    QString positionName; // the first position held
    QString department;   // its posi_office1
    int level = 1;
};

// The caller holds the transaction.
void writeSchooling(const Database &db, const QList<Learner> &people, const QDate &today, QRandomGenerator &random);

}
