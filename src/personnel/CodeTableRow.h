#pragma once

#include <QString>
#include <QVariant>

// One row of a code table as its screen shows it. `id` is the row identifier
// the database assigned, null for the tables that have none.
struct CodeTableRow
{
    QString code;
    QString name;
    QString third;
    QVariant id;
};
