#include "widgets/typed_boxes.h"

#include "errors/guard.h"
#include "widgets/layout.h"

#include <QRegularExpression>
#include <QTimer>

#include <limits>

namespace widgets {

using core::Money;
using core::Percentage;

namespace {

constexpr int kMaxTextLength = 64;

// A number in the regional form too large for the value it was typed for.
bool tooLarge(const core::Regional& regional, QString text) {
    if (text.contains(QRegularExpression(QStringLiteral("\\p{L}")))) return false;
    text.remove(QRegularExpression(QStringLiteral("[^0-9.,\\s-]")));
    return regional.normalisedNumber(text).has_value();
}

}  // namespace

// ---- TypedBox

TypedBox::TypedBox(const QString& name, const core::Regional& regional, QWidget* parent)
    : QLineEdit(parent), regional_(regional) {
    setObjectName(name);
    setMaxLength(kMaxTextLength);
    // Enter reads the box quietly, as leaving it does, so that what hangs on it follows at once.
    connect(this, &QLineEdit::returnPressed, this, [this] {
        errors::guarded([this] {
            if (read(text()) == Reading::Value) show(takePending());
        });
    });
}

QString TypedBox::fieldName() const {
    return fieldName_.isEmpty() ? captionOf(this) : fieldName_;
}

bool TypedBox::commit(core::Prompter& prompts) {
    const Reading reading = read(text());
    if (reading == Reading::Value) {
        show(takePending());
        return true;
    }
    QString message = reading == Reading::NoValue ? noValueMessage_ : rangeMessage_;
    if (message.isEmpty()) message = reading == Reading::NoValue ? noValueText() : rangeText();
    if (!keepsRefusedText_) show(false);
    prompts.tell(message, core::Icon::Critical);
    setFocus();
    selectAll();
    return false;
}

bool TypedBox::commitAll(std::initializer_list<TypedBox*> boxes, core::Prompter& prompts) {
    for (TypedBox* box : boxes)
        if (!box->commit(prompts)) return false;
    return true;
}

void TypedBox::show(bool changed) {
    const QString text = shown();
    if (this->text() != text) setText(text);
    if (changed) emit valueChanged();
}

void TypedBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The click that brought the focus would clear a selection made at once; what is typed
    // before the deferred selection is not selected again.
    if (text().isEmpty()) return;
    selectAll();
    QTimer::singleShot(0, this, [this, shownAtFocus = text()] {
        if (hasFocus() && text() == shownAtFocus && !hasSelectedText()) selectAll();
    });
}

void TypedBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    errors::guarded([this] {
        if (read(text()) == Reading::Value) show(takePending());
    });
}

// ---- MoneyBox

MoneyBox::MoneyBox(const QString& name, const core::Regional& regional, Rounding rounding, QWidget* parent)
    : ValueBox(name, regional, -kLargestAmount, kLargestAmount, parent), rounding_(rounding) {
    setAlignment(Qt::AlignRight);
    setText(shown());
}

TypedBox::Reading MoneyBox::read(const QString& text) {
    // An empty box is nothing paid.
    auto amount = text.trimmed().isEmpty() ? std::optional<Money>(Money{}) : regional_.parseMoney(text);
    if (!amount) return tooLarge(regional_, text) ? Reading::OutOfRange : Reading::NoValue;
    return found(kept(*amount));
}

Money MoneyBox::kept(Money value) const {
    return rounding_ == Rounding::Currency ? value.roundedTo(regional_.currencyDecimals()) : value;
}

QString MoneyBox::shown() const {
    return rounding_ == Rounding::Currency ? regional_.money(value_) : regional_.price(value_);
}

QString MoneyBox::noValueText() const {
    return tr("The %1 entered is not an amount. Please enter an amount such as %2 to continue.")
        .arg(fieldName(), regional_.money(Money::fromUnits(123'4500)));
}

QString MoneyBox::rangeText() const {
    return tr("The %1 entered is out of range. Please enter an amount from %2 to %3 to continue.")
        .arg(fieldName(), regional_.money(low_), regional_.money(high_));
}

// ---- PercentBox

PercentBox::PercentBox(const QString& name, const core::Regional& regional, QWidget* parent)
    : ValueBox(name, regional, Percentage::fromMicros(-kLargestPercentage.micros()), kLargestPercentage, parent) {
    setText(shown());
}

TypedBox::Reading PercentBox::read(const QString& text) {
    if (emptyIsZero_ && text.trimmed().isEmpty()) return found({});
    const auto p = regional_.parsePercentage(text);
    if (!p) return tooLarge(regional_, text) ? Reading::OutOfRange : Reading::NoValue;
    return found(*p);
}

QString PercentBox::shown() const { return regional_.percentage(value_); }

QString PercentBox::noValueText() const {
    return tr("The %1 entered is not a number. Please enter a percentage such as %2 to continue.")
        .arg(fieldName(), regional_.percentage(Percentage::fromMicros(7'500'000)));
}

QString PercentBox::rangeText() const {
    return tr("The %1 entered is out of range. Please enter a percentage from %2 to %3 to continue.")
        .arg(fieldName(), regional_.percentage(low_), regional_.percentage(high_));
}

// ---- WholeBox

WholeBox::WholeBox(const QString& name, const core::Regional& regional, Rule rule, QWidget* parent)
    : ValueBox(name, regional, 0, 32767, parent), rule_(rule) {
    setText(shown());
}

namespace {

// The number a text begins with in the regional form: a sign, digits, a point and digits; words
// after it are passed over. None when it begins with no digit; empty when more digits follow.
std::optional<QString> leadingNumber(const core::Regional& regional, const QString& text) {
    const QString t = text.trimmed();
    const QString point = regional.locale().decimalPoint();
    QString out;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t.mid(i, 1) == regional.locale().negativeSign())) {
        out += QLatin1Char('-');
        ++i;
    } else if (i < t.size() && t[i] == QLatin1Char('+')) {
        ++i;
    }
    bool digits = false;
    bool seenPoint = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            out += c;
            digits = true;
        } else if (!seenPoint && t.mid(i, point.size()) == point) {
            out += QLatin1Char('.');
            seenPoint = true;
            i += point.size() - 1;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    // "3,5" or "3 5" is not the number 3 followed by words: an empty text says so.
    for (; i < t.size(); ++i)
        if (t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) return QString();
    if (out.endsWith(QLatin1Char('.'))) out.chop(1);
    return out;
}

// A whole number's digits with a sign; none beyond 64 bits.
std::optional<qint64> wholeOf(const QString& digits) {
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

TypedBox::Reading WholeBox::read(const QString& text) {
    std::optional<qint64> v;
    bool number = false;
    switch (rule_) {
        case Rule::Exact:
            if (const auto n = regional_.normalisedNumber(text)) {
                number = true;
                if (n->contains(QLatin1Char('.'))) return Reading::NoValue;
                v = wholeOf(*n);
                if (!v) return Reading::OutOfRange;
            }
            break;
        case Rule::Leading:
            if (const auto n = leadingNumber(regional_, text)) {
                if (n->isEmpty()) return Reading::NoValue;
                number = true;
                const qsizetype point = n->indexOf(QLatin1Char('.'));
                // A part of a guest is no count.
                if (point >= 0 && n->mid(point + 1).count(QLatin1Char('0')) != n->size() - point - 1)
                    return Reading::NoValue;
                v = wholeOf(point >= 0 ? n->left(point) : *n);
                if (!v) return Reading::OutOfRange;
            }
            break;
        case Rule::Rounded:
            if (const auto n = roundedWhole(regional_, text)) {
                number = true;
                v = n;
            }
            break;
    }
    if (!number) {
        if (!noNumberIsZero_) return Reading::NoValue;
        v = 0;
    }
    return found(*v);
}

QString WholeBox::shown() const { return QString::number(value_); }

QString WholeBox::noValueText() const {
    return tr("The %1 entered is not a whole number. Please enter a number to continue.").arg(fieldName());
}

QString WholeBox::rangeText() const {
    return tr("The %1 entered is out of range. Please enter a number from %2 to %3 to continue.")
        .arg(fieldName(), regional_.number(low_), regional_.number(high_));
}

std::optional<qint64> roundedWhole(const core::Regional& regional, const QString& text) {
    const auto n = regional.normalisedNumber(text);
    if (!n) return std::nullopt;
    const bool negative = n->startsWith(QLatin1Char('-'));
    const QString digits = negative ? n->mid(1) : *n;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    bool ok = whole.isEmpty();
    qint64 value = whole.isEmpty() ? 0 : whole.toLongLong(&ok);
    if (!ok) return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    bool up = false;
    if (!fraction.isEmpty()) {
        const QChar first = fraction.front();
        const bool restZero = fraction.mid(1).count(QLatin1Char('0')) == fraction.size() - 1;
        if (first > QLatin1Char('5')) up = true;
        else if (first == QLatin1Char('5')) up = !restZero || value % 2 == 1;
    }
    if (up) {
        if (value == std::numeric_limits<qint64>::max()) return negative ? -value : value;
        ++value;
    }
    return negative ? -value : value;
}

}  // namespace widgets
