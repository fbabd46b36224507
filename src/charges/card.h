#pragma once
// The card number: its check digit test, and the only form in which a stored number is shown.

#include "core/context.h"
#include "core/regional.h"

#include <QString>

#include <optional>

namespace charges {

// False for a text that is blank, does not read as a number as a whole, or holds more than 20
// digits; otherwise the mod-10 (Luhn) test over its digits.
bool IsValidCreditCardNumber(const QString& sCardNo, const core::Regional& regional);
// The text the card check tests: every blank and every hyphen removed.
QString cardDigitsTyped(const QString& text);
// How a stored number is shown: "•••• 1234" by its last four digits, "••••" when it cannot be
// read on this machine, and nothing when none is stored.
QString maskedCardNumber(bool stored, const std::optional<QString>& number);

// Where the key of the card numbers lives: the setting "CardKeyFile", by default card.key in the
// user's configuration folder.
QString cardKeyFile(const core::Context& ctx);

}  // namespace charges
