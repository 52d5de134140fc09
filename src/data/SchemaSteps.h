#pragma once

#include "data/SchemaChange.h"

#include <QList>
#include <functional>

// One numbered change of the schema: the tables, columns and indexes it
// makes and the rows it fills. Version N is the schema after step N.
struct SchemaStep
{
    int version;
    const char *what;
    std::function<void(const SchemaChange &)> apply;
};

namespace SchemaSteps {

// Every step, in order, numbered 1, 2, 3 ... without gaps.
const QList<SchemaStep> &all();
// The version of the schema this program makes: the last step's number.
int latest();

// Applies the steps after version `from` in order and records the version
// reached. Runs inside the caller's transaction and commits nothing:
// together with it, a folder is at `from` or at latest(), never between.
// beforeStep(N) runs before step N (the tests interrupt an upgrade there).
void applyFrom(const Database &db, int from, const std::function<void(int)> &beforeStep = {});

}
