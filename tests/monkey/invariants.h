#pragma once
// What must hold of a database whatever happened to the program working on it: a kill in the
// middle of a write, or any sequence of a user's actions.

#include "platform/database.h"

#include <QStringList>

namespace drivers {

// The file is sound and nothing hangs on a row that has gone: no invoice line without its
// booking, no link without its booking or its departure. One text a broken rule; empty when all
// hold. The check of the whole file, which reads every page, can be left out.
QStringList brokenInvariants(platform::Database& db, bool wholeFile = true);

// A tour whose stored recurrence is not matched by exactly its departures, or that has departures
// with no recurrence stored: the sign of a generation stored in part. For databases where every
// departure comes from a generation.
QStringList partialGenerations(platform::Database& db);

}  // namespace drivers
