#pragma once
// Tours as the calendar's headings and lists name them.

#include "core/module_state.h"
#include "platform/database.h"

#include <QString>

#include <vector>

namespace store {

struct TourName {
    core::Id id = 0;
    QString name;
};

// Every tour in the order of its id.
std::vector<TourName> tourNames(platform::Database& db);

}  // namespace store
