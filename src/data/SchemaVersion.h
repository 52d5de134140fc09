#pragma once

#include "data/Database.h"

// The version of its schema that a data folder's database records: SQLite's
// user_version in the file's header, on PostgreSQL the one row of the table
// schema_version. A database made before versions were kept reads as 0.
namespace SchemaVersion {

int read(const Database &db);
// Records the version; inside the transaction of the steps that reached it,
// so the number and the schema change together or not at all.
void write(const Database &db, int version);

}
