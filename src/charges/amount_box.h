#pragma once
// A box for an amount of money: entering it selects its text, and leaving it shows what was typed
// in the regional currency form. A text that is no amount stays as typed.

#include "core/regional.h"

#include <QLineEdit>

namespace charges {

class AmountBox : public QLineEdit {
    Q_OBJECT
public:
    AmountBox(const QString& name, const core::Regional& regional, QWidget* parent = nullptr);
    void setAmount(core::Money amount);
    // The amount typed; none when the text is no amount.
    std::optional<core::Money> amount() const;
    // The amount typed, 0 when the text is no amount.
    core::Money amountOrZero() const { return amount().value_or(core::Money{}); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const core::Regional& regional_;
};

}  // namespace charges
