#pragma once

#include <QString>

// Breaks the index on posi(posi_no) of an SQLite database file as a crash
// or a faulty disk would: `change` (an insert or delete on posi) is made
// while the index takes no row, so the index afterwards lacks the entry of
// an inserted row or keeps the entry of a deleted one. The file must not be
// in a transaction; connections open on it read the schema again.
void breakPositionIndex(const QString &databaseFile, const QString &change);
