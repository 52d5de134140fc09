#pragma once

#include "data/Database.h"

#include <QStringList>

// A data folder as the program's first version made it, for the upgrade
// tests: its tables and indexes from their frozen definitions, no schema
// version, and a few rows.
namespace FirstVersion {

// Replaces everything in the database with the first version's tables,
// indexes and rows.
void make(const Database &db);
const QStringList &tableNames();

}
