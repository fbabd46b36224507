#pragma once
// The customer's contact block of the confirmation and the summary, as one plain text.

#include "store/customers.h"

#include <QString>

namespace booking {

// Business and name; address, city, state, post code, ". " and country; then the three phones
// and the e-mail address. An empty field drops out with its separator; the phone captions stay.
QString contactBlock(const store::Customer& c);

}  // namespace booking
