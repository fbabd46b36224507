#include "charges/card.h"

#include "errors/trap.h"

#include <QDir>

#include <vector>

namespace charges {

bool IsValidCreditCardNumber(const QString& sCardNo, const core::Regional& regional) {
    std::vector<qint64> anDigits(21, 0);
    int nDigits = 0;
    int CheckSum = 0;
    bool Result = false;
    const errors::Trap trap{"modMain", NAMED(sCardNo)};
    trap.locals(NAMED(anDigits, nDigits, CheckSum, Result));
    if (sCardNo.trimmed().isEmpty() || !regional.normalisedNumber(sCardNo)) return false;
    for (const QChar c : sCardNo) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue;
        if (++nDigits > 20) return false;
        anDigits[static_cast<size_t>(nDigits)] = c.unicode() - '0';
    }
    if (nDigits == 0) return false;
    CheckSum = anDigits[static_cast<size_t>(nDigits)];
    int Multiplier = 2;
    for (int i = nDigits - 1; i >= 1; --i) {
        const int DigitValue = anDigits[static_cast<size_t>(i)] * Multiplier;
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
    for (const QChar c : *number)
        if (c.isDigit()) digits += c;
    return digits.size() >= 4 ? dots + QLatin1Char(' ') + digits.right(4) : dots;
}

QString cardKeyFile(const core::Context& ctx) {
    const QString file = ctx.settings.get(core::setting::CardKeyFile);
    return file.isEmpty() ? QDir(ctx.paths.configFolder).filePath(QStringLiteral("card.key")) : file;
}

}  // namespace charges
