#include "core/regional.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

QString fourDigitYears(QString format) {
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

bool isBlank(QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F); }

QString withoutBlanks(QString s) {
    s.removeIf([](QChar c) { return isBlank(c); });
    return s;
}

}  // namespace

Regional::Regional(const QLocale& locale) : locale_(locale) {
    dateFormat_ = fourDigitYears(locale_.dateFormat(QLocale::ShortFormat));
    // The currency form as the locale writes 1 and -1: what stands before and after the number.
    const QString one = locale_.toCurrencyString(1.0);
    const qsizetype digit = one.indexOf(QLatin1Char('1'));
    qsizetype end = digit;
    while (end < one.size() && (one[end].isDigit() || one[end] == locale_.decimalPoint().front())) ++end;
    prefix_ = one.left(digit);
    suffix_ = one.mid(end);
    const QString numberPart = one.mid(digit, end - digit);
    const qsizetype point = numberPart.indexOf(locale_.decimalPoint());
    decimals_ = point < 0 ? 0 : static_cast<int>(numberPart.size() - point - 1);
    const QString minusOne = locale_.toCurrencyString(-1.0);
    const qsizetype minusDigit = minusOne.indexOf(QLatin1Char('1'));
    qsizetype minusEnd = minusDigit;
    while (minusEnd < minusOne.size() &&
           (minusOne[minusEnd].isDigit() || minusOne[minusEnd] == locale_.decimalPoint().front()))
        ++minusEnd;
    negativePrefix_ = minusOne.left(minusDigit);
    negativeSuffix_ = minusOne.mid(minusEnd);

    QLocale sortLocale = locale_;
    if (sortLocale.language() == QLocale::C) sortLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    collator_ = QCollator(sortLocale);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(true);
}

QString Regional::shortDate(const QDate& date) const { return date.isValid() ? date.toString(dateFormat_) : QString(); }

QString Regional::shortDateTime(const QDateTime& at) const {
    if (!at.isValid()) return {};
    return shortDate(at.date()) + QLatin1Char(' ') + time(at.time());
}

QString Regional::time(const QTime& t) const { return locale_.toString(t, QLocale::ShortFormat); }

QString Regional::dateTimeText(const QDateTime& at, const QString& pattern) const {
    return at.isValid() ? locale_.toString(at, pattern) : QString();
}

std::optional<QDate> Regional::parseDate(const QString& text, const QString& format) const {
    const QString f = format.isEmpty() ? dateFormat_ : format;
    // The order of the day, month and year fields in the format, weekdays left out.
    QString order;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        qsizetype n = 1;
        while (i + n < f.size() && f[i + n] == c) ++n;
        if (c == QLatin1Char('d') && n <= 2) order += QLatin1Char('d');
        else if (c == QLatin1Char('M')) order += QLatin1Char('M');
        else if (c == QLatin1Char('y')) order += QLatin1Char('y');
        else if (c == QLatin1Char('\'')) {  // quoted text in the format
            const qsizetype end = f.indexOf(QLatin1Char('\''), i + 1);
            n = end < 0 ? f.size() - i : end - i + 1;
        }
        i += n;
    }
    if (order.size() != 3 || !order.contains(QLatin1Char('d')) || !order.contains(QLatin1Char('M')) ||
        !order.contains(QLatin1Char('y')))
        return std::nullopt;

    struct Token {
        QString text;
        bool digits;
    };
    std::vector<Token> tokens;
    const QString t = text.trimmed();
    for (qsizetype i = 0; i < t.size();) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            qsizetype j = i;
            while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128) ++j;
            tokens.push_back({t.mid(i, j - i), true});
            i = j;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < t.size() && t[j].isLetter()) ++j;
            tokens.push_back({t.mid(i, j - i), false});
            i = j;
        } else if (c.isSpace() || c.isPunct() || c == QChar(0x00A0) || c == QChar(0x202F)) {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    const auto sameWord = [](const QString& a, const QString& b) {
        QString x = b;
        if (x.endsWith(QLatin1Char('.'))) x.chop(1);
        return !x.isEmpty() && a.compare(x, Qt::CaseInsensitive) == 0;
    };
    // A weekday's name is passed over.
    std::erase_if(tokens, [&](const Token& token) {
        if (token.digits) return false;
        for (int d = 1; d <= 7; ++d)
            for (auto form : {QLocale::LongFormat, QLocale::ShortFormat})
                if (sameWord(token.text, locale_.dayName(d, form)) || sameWord(token.text, locale_.standaloneDayName(d, form)))
                    return true;
        return false;
    });
    if (tokens.size() != 3) return std::nullopt;
    int day = 0, month = 0, year = 0;
    for (int k = 0; k < 3; ++k) {
        const Token& token = tokens[static_cast<size_t>(k)];
        switch (order[k].toLatin1()) {
            case 'd':
                if (!token.digits || token.text.size() > 2) return std::nullopt;
                day = token.text.toInt();
                break;
            case 'y':
                if (!token.digits || token.text.size() != 4) return std::nullopt;
                year = token.text.toInt();
                break;
            case 'M':
                if (token.digits) {
                    if (token.text.size() > 2) return std::nullopt;
                    month = token.text.toInt();
                } else {
                    for (int m = 1; m <= 12 && month == 0; ++m)
                        for (auto form : {QLocale::LongFormat, QLocale::ShortFormat})
                            if (sameWord(token.text, locale_.monthName(m, form)) ||
                                sameWord(token.text, locale_.standaloneMonthName(m, form)))
                                month = m;
                    if (month == 0) return std::nullopt;
                }
                break;
        }
    }
    const QDate d(year, month, day);
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString Regional::dayName(int isoWeekday) const { return locale_.dayName(isoWeekday, QLocale::LongFormat); }

QString Regional::money(Money amount) const {
    const Money rounded = amount.roundedTo(decimals_);
    const qint64 units = rounded.units();
    const bool negative = units < 0;
    const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(units) : units;
    const unsigned long long whole = magnitude / Money::kUnitsPerWhole;
    QString digits = locale_.toString(static_cast<qulonglong>(whole));
    if (decimals_ > 0) {
        unsigned long long fraction = magnitude % Money::kUnitsPerWhole;
        for (int i = decimals_; i < 4; ++i) fraction /= 10;
        digits += locale_.decimalPoint() + QString::number(fraction).rightJustified(decimals_, QLatin1Char('0'));
    }
    return negative ? negativePrefix_ + digits + negativeSuffix_ : prefix_ + digits + suffix_;
}

QString Regional::price(Money amount) const {
    const int shown = std::max(decimals_, 0);
    if (amount.roundedTo(shown) == amount) return money(amount);
    // More decimals than the currency has: the same form, with up to four.
    const qint64 units = amount.units();
    const bool negative = units < 0;
    const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(units) : units;
    QString fraction = QString::number(magnitude % Money::kUnitsPerWhole).rightJustified(4, QLatin1Char('0'));
    while (fraction.size() > shown && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    const QString digits = locale_.toString(static_cast<qulonglong>(magnitude / Money::kUnitsPerWhole)) +
                           locale_.decimalPoint() + fraction;
    return negative ? negativePrefix_ + digits + negativeSuffix_ : prefix_ + digits + suffix_;
}

std::optional<Money> Regional::parseMoney(const QString& text) const {
    QString s = withoutBlanks(text);
    if (s.isEmpty()) return std::nullopt;
    bool negative = false;
    if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        s = s.mid(1, s.size() - 2);
    }
    const QString symbol = withoutBlanks(locale_.currencySymbol(QLocale::CurrencySymbol));
    for (const QString& sign : {QStringLiteral("-"), locale_.negativeSign()}) {
        if (s.startsWith(sign)) {
            negative = !negative;
            s = s.mid(sign.size());
            break;
        }
        if (s.endsWith(sign)) {
            negative = !negative;
            s.chop(sign.size());
            break;
        }
    }
    if (!symbol.isEmpty()) {
        if (s.startsWith(symbol)) s = s.mid(symbol.size());
        else if (s.endsWith(symbol)) s.chop(symbol.size());
    }
    if (!negative && (s.startsWith(QLatin1Char('-')) || s.startsWith(locale_.negativeSign()))) {
        negative = true;
        s = s.mid(1);
    }
    const auto normalised = normalisedNumber(s);
    if (!normalised || normalised->startsWith(QLatin1Char('-'))) return std::nullopt;
    const auto m = Money::fromDecimalText(*normalised);
    if (!m) return std::nullopt;
    return negative ? -*m : *m;
}

QString Regional::number(double value, int maxDecimals) const {
    QString s = locale_.toString(value, 'f', maxDecimals);
    const QString point = locale_.decimalPoint();
    if (s.contains(point)) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(point)) s.chop(point.size());
    }
    return s;
}

QString Regional::number(qint64 value) const { return locale_.toString(value); }

QString Regional::percentage(Percentage value) const {
    QString s = value.decimalText();
    return s.replace(QLatin1Char('.'), locale_.decimalPoint());
}

std::optional<QString> Regional::normalisedNumber(const QString& text) const {
    const QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    const QString point = locale_.decimalPoint();
    const QString group = locale_.groupSeparator();
    QString out;
    // Never grown, so that no part of the number is left behind in a buffer given up.
    out.reserve(s.size());
    bool seenPoint = false;
    bool digits = false;
    // Group separators count only where they group thousands: the first group has one to three
    // digits, every later one three, and the point or the end follows a whole group.
    int groupDigits = -1;  // digits since the last separator; -1 before the first separator
    int leadDigits = 0;    // digits before the first separator
    int i = 0;
    if (s.startsWith(locale_.negativeSign()) || s.startsWith(QLatin1Char('-'))) {
        out += QLatin1Char('-');
        i = 1;
    } else if (s.startsWith(QLatin1Char('+'))) {
        i = 1;
    }
    const auto groupsClosed = [&] { return groupDigits < 0 || groupDigits == 3; };
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            out += c;
            digits = true;
            if (!seenPoint) {
                if (groupDigits >= 0) ++groupDigits;
                else ++leadDigits;
            }
        } else if (s.mid(i, point.size()) == point && !seenPoint) {
            if (!groupsClosed()) return std::nullopt;
            out += QLatin1Char('.');
            seenPoint = true;
            i += static_cast<int>(point.size()) - 1;
        } else if (!seenPoint && digits && !group.isEmpty() &&
                   (s.mid(i, group.size()) == group || (isBlank(c) && isBlank(group.front())))) {
            if (groupDigits < 0 ? leadDigits > 3 : groupDigits != 3) return std::nullopt;
            groupDigits = 0;
            i += static_cast<int>(group.size()) - 1;
        } else {
            return std::nullopt;
        }
    }
    if (!digits || !groupsClosed()) return std::nullopt;
    return out;
}

std::optional<qint64> Regional::parseWhole(const QString& text) const {
    const auto n = normalisedNumber(text);
    if (!n || n->contains(QLatin1Char('.'))) return std::nullopt;
    bool ok = false;
    const qint64 v = n->toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<Percentage> Regional::parsePercentage(const QString& text) const {
    QString s = text.trimmed();
    if (s.endsWith(QLatin1Char('%'))) s.chop(1);
    const auto n = normalisedNumber(s);
    if (!n) return std::nullopt;
    return Percentage::fromDecimalText(*n);
}

}  // namespace core
