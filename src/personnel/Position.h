#pragma once

#include <QString>
#include <array>

// One row of `posi` as the position register shows and writes it.
struct Position
{
    static constexpr int allowanceCount = 7;

    int id = 0; // posi_id: the row's identity while its number is being changed
    QString posiNo;
    QString posiName;
    QString office1;
    QString office2;
    QString range;
    QString typeWork;
    QString status;
    QString person; // posi_person: kept as the row has it, never typed here
    // for_posi, for_edu, for_house, for_transport, for_communication, for_etc1, for_etc2
    std::array<double, allowanceCount> allowances{};
};
