#pragma once
// Small rules that turn stored values into display text, build address lines, read the number a
// text begins with, and name months and weekdays.

#include "core/regional.h"

#include <QString>
#include <QVariant>

namespace core {

// The empty text for a null value, else the value's regional text form.
QString Nz(const QVariant& value, const Regional& regional);
// Year, month and day joined by "-" without leading zeros (2005-3-7); empty when not a date.
QString MakeIntDate(const QVariant& value, const Regional& regional);
// Month, day and year joined by "/" without leading zeros (3/7/2005); empty when not a date.
QString MakeUSDate(const QVariant& value, const Regional& regional);
// The field's text followed by the separator, or nothing at all for an empty field.
QString GetS(const QVariant& field, const QString& separator, const Regional& regional);
// The number that the text begins with, in the regional form; "0" when it begins with none.
QString FormatNumberText(const QVariant& value, const Regional& regional);
// "Jan" .. "Dec" for 1 .. 12, empty otherwise.
QString GetMonthName(int month);
// 1 .. 7 for "Monday" .. "Sunday" exactly, 0 otherwise.
int GetDayOfWeekIndex(const QString& day);
// The text before its first character of code 0.
QString StripTerminator(const QString& text);

// How much of a text a label or box is given: a longer one takes long to lay out and is shown cut.
inline constexpr qsizetype kShownCharacters = 2000;
// The text as a label or box shows it: the whole text when it has at most `most` characters, else
// its first `most` characters followed by "… (12,582,912 characters)", its length in the
// regional form. A character is not split from its other half.
QString shownText(const QString& text, const Regional& regional, qsizetype most = kShownCharacters);
// The first `most` characters of a text, one fewer where the last would split a character.
QStringView leftCharacters(const QString& text, qsizetype most);

// The number a text begins with, as digits with a point ("3.5", "-2", "0"): leading blanks and
// blanks between digits are skipped, a point is the decimal point, reading stops at the first
// character that cannot continue the number.
QString leadingNumberText(const QString& text);
double leadingNumber(const QString& text);

}  // namespace core
