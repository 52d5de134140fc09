#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>

// The position register of the demo firm: departments (posi_office1) with
// sections (posi_office2), one head per department, a few supervisors and
// many staff, each position with the allowances a Thai firm pays for it.
namespace DemoData {

struct Allowances
{
    double position = 0;      // for_posi
    double qualification = 0; // for_edu
    double housing = 0;       // for_house
    double transport = 0;     // for_transport
    double communication = 0; // for_communication
    double other1 = 0;        // for_etc1
};

enum class Tier { Head, Supervisor, Staff };

struct PositionPlan
{
    QString no;
    QString name;
    QString office1;
    QString office2;
    QString typeWork; // "1" daily, "3" monthly
    QString level;
    QString range;
    double salary = 0; // what the position pays a newcomer today
    Allowances allowances;
    Tier tier = Tier::Staff;
    int department = 0;
    int femalePercent = 50; // share of women among the people who hold it
};

struct Organisation
{
    QList<PositionPlan> positions;
    int departments = 0;
};

// Positions for `held` employees in place and `vacant` more staff positions
// nobody holds now. The number of departments grows with the firm; every
// department used has its head among the held positions. Held positions
// come first in the list.
Organisation planOrganisation(int held, int vacant, QRandomGenerator &random);

}
