#pragma once

#include <QDate>
#include <QString>

// One row of `posi_his`: an appointment, transfer, promotion or pay step of
// one employee, with the position held and the salary from one date on.
struct Appointment
{
    int id = 0; // posi_id, assigned by the database
    QString person; // posi_person: the employee's per_no
    QString posiNo;
    QString posiName;
    QString office1;
    QString office2;
    QString level;  // posi_level
    QString branch; // posi_branch: the step within the level
    double salary = 0;
    QDate dateIn;   // posi_date_in: always set on a saved row
    QDate dateOut;  // posi_date_out: null while the appointment lasts
};
