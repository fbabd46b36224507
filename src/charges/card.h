#pragma once
// The card number: its check digit test, and the only form in which a stored number is shown.

#include "core/context.h"
#include "core/regional.h"
#include "platform/card_seal.h"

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

// The card numbers of the database and the key that seals them. The key is made only while no
// sealed number exists. A key file that is missing, is no key, or holds another key than the one
// the stored numbers name is never replaced, and no number is sealed while it stands: numbers
// sealed under two keys would leave some of them lost whichever key comes back.
class CardNumbers {
public:
    explicit CardNumbers(core::Context& ctx);
    // Why the stored numbers cannot be shown, or a new one sealed; none while the key serves.
    // Looks at the key file and the database anew.
    std::optional<QString> problem();
    // As `problem`, having first made the key where none exists and no number is sealed yet.
    std::optional<QString> readyToSeal();
    // The sealed text of a typed number ("" for ""), once `readyToSeal` has found no problem;
    // none without a key.
    std::optional<QString> seal(const QString& number) const;
    // How a stored number is shown, by `maskedCardNumber`; the number opened is wiped.
    QString shown(const QString& stored) const;
    QString keyFile() const { return seal_.keyFile(); }

private:
    core::Context& ctx_;
    platform::CardSeal seal_;
};

}  // namespace charges
