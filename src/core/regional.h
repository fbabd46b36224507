#pragma once
// The regional forms of the user's locale: short dates with four-digit years, currency, numbers,
// weekday and month names, and the sort order of names. The one place that talks to QLocale.

#include "core/money.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace core {

class Regional {
public:
    explicit Regional(const QLocale& locale = QLocale());

    const QLocale& locale() const { return locale_; }

    // Dates
    QString shortDateFormat() const { return dateFormat_; }
    QString shortDate(const QDate& date) const;
    QString shortDate(const QDateTime& at) const { return shortDate(at.date()); }
    QString shortDateTime(const QDateTime& at) const;
    QString time(const QTime& t) const;
    // A date and time in a fixed pattern of QLocale's letters ("d-MMM-yyyy h:mm AP"), with the
    // regional month names; empty for no date.
    QString dateTimeText(const QDateTime& at, const QString& pattern) const;
    // A date typed in the order of `format` (by default the short form): the day, the month and
    // a four-digit year, with any separators; the month as a number or by its name, in full or
    // short, whatever the format shows; a weekday's name is passed over. None for text that is
    // no date.
    std::optional<QDate> parseDate(const QString& text, const QString& format = {}) const;
    QString dayName(int isoWeekday) const;  // 1 Monday .. 7 Sunday, in full

    // Money in the regional currency form, rounded to the currency's decimals.
    QString money(Money amount) const;
    int currencyDecimals() const { return decimals_; }
    // A price in the currency form with the currency's decimals, or up to four where it has more.
    QString price(Money amount) const;
    // Reads what the user typed into a money box: the currency sign, blanks and group separators
    // are allowed, a minus sign or brackets make it negative. None for anything else.
    std::optional<Money> parseMoney(const QString& text) const;

    // Numbers
    QString number(double value, int maxDecimals = 6) const;
    QString number(qint64 value) const;
    QString percentage(Percentage value) const;
    // A whole or decimal number in the regional form; none for anything else ("1e3" and "(5)" too).
    std::optional<QString> normalisedNumber(const QString& text) const;
    std::optional<qint64> parseWhole(const QString& text) const;
    std::optional<Percentage> parsePercentage(const QString& text) const;

    // Sort keys for names, with accents in their place even under the C locale.
    const QCollator& collator() const { return collator_; }

private:
    QLocale locale_;
    QString dateFormat_;
    QString prefix_, suffix_, negativePrefix_, negativeSuffix_;
    int decimals_ = 2;
    QCollator collator_;
};

}  // namespace core
