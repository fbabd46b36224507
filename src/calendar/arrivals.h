#pragma once
// The rows of the arrivals list for one day.

#include "core/regional.h"
#include "store/arrivals.h"
#include "widgets/grid.h"

#include <vector>

namespace calendar {

// The tour's name as the list shows it, with " (Departing)" and " (Returning)" when the
// departure leaves or returns on `day`, and " (Departed)" when it does neither.
QString arrivalName(const store::Arrival& arrival, const QDate& day);

// One grid row a departure; for a day without departures, the single row "No tours exist for
// this date." whose hidden number is -1.
std::vector<widgets::GridRow> arrivalRows(const std::vector<store::Arrival>& arrivals, const QDate& day,
                                          const core::Regional& regional);

}  // namespace calendar
