#pragma once
// The toolbar: one click to each view and to the two find dialogs.

#include <QToolBar>
#include <QToolButton>

namespace shell {

struct Toolbar {
    QToolBar* bar;
    QAction* addReservation;
    QAction* calendar;
    QAction* advancedCalendar;
    QAction* viewCustomers;
    QAction* reports;
    QAction* find;
    QAction* findCustomer;     // "Customer..." in the menu of "Find"
    QAction* findReservation;  // "Reservation..."
};

// The buttons left to right; each button's caption is its key.
Toolbar SetupToolbar(QWidget* parent);

}  // namespace shell
