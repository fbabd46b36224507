#include "charges/amount_box.h"

#include "errors/guard.h"

#include <QTimer>

namespace charges {

AmountBox::AmountBox(const QString& name, const core::Regional& regional, QWidget* parent)
    : QLineEdit(parent), regional_(regional) {
    setObjectName(name);
}

void AmountBox::setAmount(core::Money amount) { setText(regional_.money(amount)); }

std::optional<core::Money> AmountBox::amount() const { return regional_.parseMoney(text()); }

void AmountBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The click that brought the focus would clear a selection made at once.
    if (!text().isEmpty()) QTimer::singleShot(0, this, [this] { selectAll(); });
}

void AmountBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    errors::guarded([this] {
        if (const auto a = amount()) setAmount(*a);
    });
}

}  // namespace charges
