#pragma once

#include "data/DemoSchooling.h"

// The conduct history and hobbies of the demo firm's people: a few awards
// and a few warnings, as a personnel office records them, and the likes and
// skills many employees gave when they joined.
namespace DemoData {

// The caller holds the transaction.
void writeConductAndHobbies(const Database &db, const QList<Learner> &people, const QDate &today,
                            QRandomGenerator &random);

}
