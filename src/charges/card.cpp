#include "charges/card.h"

#include "errors/trap.h"
#include "store/bookings.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <vector>

namespace charges {

bool IsValidCreditCardNumber(const QString& sCardNo, const core::Regional& regional) {
    std::vector<qint64> anDigits(21, 0);
    int nDigits = 0;
    int ofsCurrentDigit = 0;
    int ofsCurrentCharacter = 0;
    QString CurrentCharacter;
    int Multiplier = 0;
    int CheckSum = 0;
    int DigitValue = 0;
    bool Result = false;
    const QString ValidDigits = QStringLiteral("0123456789");
    const errors::Trap trap{"modMain", NAMED(sCardNo)};
    trap.locals(NAMED(anDigits, nDigits, ofsCurrentDigit, ofsCurrentCharacter, CurrentCharacter, Multiplier, CheckSum,
                      DigitValue, Result, ValidDigits));
    // The digits are the card's: none is left behind in memory, whichever way the test ends.
    // Trimmed here, so that a copy made for it is one of ours to wipe.
    QString trimmed = sCardNo.trimmed();
    struct Wiped {
        std::vector<qint64>& digits;
        QString& character;
        QString& trimmed;
        ~Wiped() {
            platform::wipe(digits.data(), digits.size() * sizeof(qint64));
            platform::wipe(character);
            platform::wipe(trimmed);
        }
    } wiped{anDigits, CurrentCharacter, trimmed};
    const bool blank = trimmed.isEmpty();
    auto number = regional.normalisedNumber(trimmed);
    const bool readsAsNumber = number.has_value();
    if (number) platform::wipe(*number);
    if (blank || !readsAsNumber) return false;
    for (ofsCurrentCharacter = 0; ofsCurrentCharacter < sCardNo.size(); ++ofsCurrentCharacter) {
        // One buffer for every character, wiped at the end: no digit is left in freed memory.
        CurrentCharacter.resize(1);
        CurrentCharacter[0] = sCardNo[ofsCurrentCharacter];
        if (!ValidDigits.contains(CurrentCharacter)) continue;
        if (++nDigits > 20) return false;
        anDigits[static_cast<size_t>(nDigits)] = CurrentCharacter[0].unicode() - '0';
    }
    if (nDigits == 0) return false;
    CheckSum = static_cast<int>(anDigits[static_cast<size_t>(nDigits)]);
    Multiplier = 2;
    for (ofsCurrentDigit = nDigits - 1; ofsCurrentDigit >= 1; --ofsCurrentDigit) {
        DigitValue = static_cast<int>(anDigits[static_cast<size_t>(ofsCurrentDigit)]) * Multiplier;
        CheckSum += DigitValue;
        if (DigitValue > 9) CheckSum -= 9;
        Multiplier = Multiplier == 2 ? 1 : 2;
    }
    Result = CheckSum % 10 == 0;
    return Result;
}

QString cardDigitsTyped(const QString& text) {
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    return s;
}

QString maskedCardNumber(bool stored, const std::optional<QString>& number) {
    const QString dots = QStringLiteral("\u2022\u2022\u2022\u2022");
    if (!stored) return {};
    if (!number) return dots;
    QString digits;
    digits.reserve(number->size());
    for (const QChar c : *number)
        if (c.isDigit()) digits += c;
    const QString shown = digits.size() >= 4 ? dots + QLatin1Char(' ') + digits.right(4) : dots;
    platform::wipe(digits);
    return shown;
}

QString cardKeyFile(const core::Context& ctx) {
    const QString file = ctx.settings.get(core::setting::CardKeyFile);
    return file.isEmpty() ? QDir(ctx.paths.configFolder).filePath(QStringLiteral("card.key")) : file;
}

namespace {
QString tr(const char* text) { return QCoreApplication::translate("charges::CardNumbers", text); }
}  // namespace

CardNumbers::CardNumbers(core::Context& ctx) : ctx_(ctx), seal_(cardKeyFile(ctx)) {}

std::optional<QString> CardNumbers::problem() {
    const errors::Trap trap{"modCardSeal"};
    const QString file = QDir::toNativeSeparators(seal_.keyFile());
    switch (seal_.state()) {
        case platform::CardKeyState::Missing:
            if (!store::sealedCardNumbers(ctx_.db()).any()) return std::nullopt;
            return tr("The card key file \"%1\" is missing. The card numbers stored in this database cannot be "
                      "shown until that file is restored.")
                .arg(file);
        case platform::CardKeyState::NotAKey: {
            const bool stored = store::sealedCardNumbers(ctx_.db()).any();
            return (stored ? tr("The file \"%1\", named as the card key, is not a card key: a card key is a "
                                "file of 32 bytes that only its owner can read. The file was not changed. The "
                                "card numbers stored in this database cannot be shown until their key file is "
                                "restored there.")
                           : tr("The file \"%1\", named as the card key, is not a card key: a card key is a "
                                "file of 32 bytes that only its owner can read. The file was not changed. Card "
                                "numbers cannot be stored until the card key file is restored there, or the "
                                "setting \"CardKeyFile\" names a file that does not exist yet."))
                .arg(file);
        }
        case platform::CardKeyState::Key: break;
    }
    const auto under = store::sealedCardNumbers(ctx_.db(), seal_.keyId());
    const bool foreign = under.otherKey || (under.unnamed && !seal_.opens(*under.unnamed));
    if (!foreign) return std::nullopt;
    return tr("The card key file \"%1\" holds another key than the one the card numbers stored in this database "
              "were sealed with. They cannot be shown until their key file is restored there.")
        .arg(file);
}

std::optional<QString> CardNumbers::readyToSeal() {
    const errors::Trap trap{"modCardSeal"};
    if (seal_.state() == platform::CardKeyState::Missing && !store::sealedCardNumbers(ctx_.db()).any()) {
        if (const auto failed = seal_.makeKey())
            return tr("The card key file \"%1\" could not be made: %2.")
                .arg(QDir::toNativeSeparators(seal_.keyFile()), *failed);
    }
    return problem();
}

std::optional<QString> CardNumbers::seal(const QString& number) const { return seal_.seal(number); }

QString CardNumbers::shown(const QString& stored) const {
    auto number = seal_.open(stored);
    const QString text = maskedCardNumber(!stored.isEmpty(), number);
    if (number) platform::wipe(*number);
    return text;
}

}  // namespace charges
