#pragma once
// The parts every view shares: its heading, and the bordered area below it.

#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace widgets {

// A view's heading ("Simple Calendar", "Customers"): large and bold, shown as it stands.
QLabel* heading(const QString& text, const QString& name);

// The bordered area that holds a view's controls.
QFrame* bordered(const QString& name);

// A view put in a frameless scroll area: it takes the whole area while that is large enough, and
// is scrolled, never squeezed, where the area is smaller than the view's least size.
QScrollArea* scrolled(QWidget* view);
// The view that `scrolled` put in `area`, and the area that holds `view`.
QWidget* viewIn(QWidget* area);
QScrollArea* areaOf(QWidget* view);

}  // namespace widgets
