#pragma once
// Boxes for typed values: money, percentages and whole numbers. Each box holds a value, reads
// its text once in the regional form, and refuses what it cannot hold with a message that names
// its field. The value is what the box shows: a figure is never read back from a box's text by
// anyone else.
//
// Reading happens when the screen performs its work (`commit`), whichever way the user moved on:
// a button, its access key, Enter or a step label. Leaving the box reads it quietly too, so the
// figures that hang on it follow at once; text that holds no value then stays as typed until the
// work is performed and refuses it.

#include "core/money.h"
#include "core/prompts.h"
#include "core/regional.h"

#include <QLineEdit>

#include <initializer_list>
#include <optional>

namespace widgets {

// The bounds of every money box unless its screen narrows them: 99,999,999.99 either way. A line
// of 32,767 such amounts fits `Money`; sums of many lines or bookings are kept in `MoneySum`, and
// a booking's own figures are held to these bounds where its lines, tip and payments are typed.
inline constexpr core::Money kLargestAmount = core::Money::fromUnits(999'999'999'900);
// The bounds of every percentage box unless its screen narrows them.
inline constexpr core::Percentage kLargestPercentage = core::Percentage::fromMicros(999'990'000);

class TypedBox : public QLineEdit {
    Q_OBJECT
public:
    // The field's name in the refusals; by default the text of the label whose buddy the box is,
    // without its access key and colon.
    void setFieldName(const QString& name) { fieldName_ = name; }
    QString fieldName() const;
    // The message for text that holds no value, where the screen has a message of its own.
    void setNoValueMessage(const QString& text) { noValueMessage_ = text; }
    // The message for a value beyond the bounds, where the screen has a message of its own.
    void setRangeMessage(const QString& text) { rangeMessage_ = text; }
    // After a refusal the box keeps the text typed, selected, in place of its previous value.
    void setKeepsRefusedText(bool keeps) { keepsRefusedText_ = keeps; }

    // Reads the text. When it holds a value within the bounds, the box takes it, shows it in the
    // regional form and gives true. Otherwise the refusal is shown, the previous value comes back
    // (unless the box keeps refused text), the focus returns to the box and false is given:
    // nothing is to be stored.
    bool commit(core::Prompter& prompts);
    // Reads every box in turn and stops at the first refusal.
    static bool commitAll(std::initializer_list<TypedBox*> boxes, core::Prompter& prompts);

signals:
    // The value changed, by `commit`, by leaving the box or from code.
    void valueChanged();

protected:
    enum class Reading { Value, NoValue, OutOfRange };
    TypedBox(const QString& name, const core::Regional& regional, QWidget* parent);
    // Reads `text` into the pending value.
    virtual Reading read(const QString& text) = 0;
    // Makes the pending value the box's value; true when that changed it.
    virtual bool takePending() = 0;
    // The value as the box shows it.
    virtual QString shown() const = 0;
    // The generic refusals, where the screen gives none.
    virtual QString noValueText() const = 0;
    virtual QString rangeText() const = 0;
    // Shows the value; announces it when `changed`.
    void show(bool changed);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    const core::Regional& regional_;

private:
    QString fieldName_;
    QString noValueMessage_;
    QString rangeMessage_;
    bool keepsRefusedText_ = false;
};

// The value of a box of values of type `T`, the value being read and the bounds.
template <class T>
class ValueBox : public TypedBox {
public:
    T value() const { return value_; }
    void setValue(T value) {
        value = kept(value);
        const bool changed = value != value_;
        value_ = value;
        show(changed);
    }
    void setRange(T low, T high) {
        low_ = low;
        high_ = high;
    }

protected:
    ValueBox(const QString& name, const core::Regional& regional, T low, T high, QWidget* parent)
        : TypedBox(name, regional, parent), low_(low), high_(high) {}
    // What `read` found: a value beyond the bounds is refused, any other one is pending.
    Reading found(T value) {
        if (value < low_ || value > high_) return Reading::OutOfRange;
        pending_ = value;
        return Reading::Value;
    }
    bool takePending() override {
        const bool changed = pending_ != value_;
        value_ = pending_;
        return changed;
    }
    // The value as the box keeps it.
    virtual T kept(T value) const { return value; }

    T value_{}, pending_{};
    T low_, high_;
};

// An amount of money. A box for money that is paid (`Rounding::Currency`) takes the currency's
// decimals when it reads, with a half away from zero, as the currency form shows it: 33.335 is
// 33.34 in the box, in the database and in every total. A price keeps four decimals.
class MoneyBox : public ValueBox<core::Money> {
    Q_OBJECT
public:
    enum class Rounding { Currency, Price };
    MoneyBox(const QString& name, const core::Regional& regional, Rounding rounding = Rounding::Currency,
             QWidget* parent = nullptr);

protected:
    Reading read(const QString& text) override;
    core::Money kept(core::Money value) const override;
    QString shown() const override;
    QString noValueText() const override;
    QString rangeText() const override;

private:
    Rounding rounding_;
};

// A percentage: a number in the regional form, a "%" after it allowed.
class PercentBox : public ValueBox<core::Percentage> {
    Q_OBJECT
public:
    PercentBox(const QString& name, const core::Regional& regional, QWidget* parent = nullptr);
    // An empty box is read as 0 instead of being refused.
    void setEmptyIsZero(bool zero) { emptyIsZero_ = zero; }

protected:
    Reading read(const QString& text) override;
    QString shown() const override;
    QString noValueText() const override;
    QString rangeText() const override;

private:
    bool emptyIsZero_ = false;
};

// A whole number: a count of guests, people, days or weeks, a quantity.
class WholeBox : public ValueBox<qint64> {
    Q_OBJECT
public:
    enum class Rule {
        Exact,    // a whole number in the regional form and nothing else
        Leading,  // the number that the text begins with ("2 adults" is 2), its fraction dropped
        Rounded,  // a number in the regional form, taken to the nearest whole one (a half to even)
    };
    WholeBox(const QString& name, const core::Regional& regional, Rule rule = Rule::Exact, QWidget* parent = nullptr);
    // Text that holds no number is read as 0 instead of being refused.
    void setNoNumberIsZero(bool zero) { noNumberIsZero_ = zero; }

protected:
    Reading read(const QString& text) override;
    QString shown() const override;
    QString noValueText() const override;
    QString rangeText() const override;

private:
    Rule rule_;
    bool noNumberIsZero_ = false;
};

// The whole number a text holds in the regional form, a fraction taken to the nearest whole
// number and an exact half to the even one (2.5 gives 2, 3.5 gives 4). A number too large for
// 64 bits gives the largest of its sign. None for text that is no number.
std::optional<qint64> roundedWhole(const core::Regional& regional, const QString& text);

}  // namespace widgets
