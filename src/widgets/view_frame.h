#pragma once
// The parts every view shares: its heading, and the bordered area below it.

#include <QFrame>
#include <QLabel>

namespace widgets {

// A view's heading ("Simple Calendar", "Customers"): large and bold, shown as it stands.
QLabel* heading(const QString& text, const QString& name);

// The bordered area that holds a view's controls.
QFrame* bordered(const QString& name);

}  // namespace widgets
