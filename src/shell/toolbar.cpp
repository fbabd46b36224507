#include "shell/toolbar.h"

#include <QIcon>
#include <QMenu>

namespace shell {

Toolbar SetupToolbar(QWidget* parent) {
    Toolbar t{};
    t.bar = new QToolBar(parent);
    t.bar->setObjectName(QStringLiteral("Toolbar"));
    t.bar->setMovable(false);
    t.bar->setFloatable(false);
    t.bar->setIconSize(QSize(32, 32));
    t.bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    t.bar->toggleViewAction()->setVisible(false);
    const auto button = [&t](const char* key, const char* icon) {
        QAction* a = t.bar->addAction(QIcon(QStringLiteral(":/icons/") + QLatin1String(icon)), QToolBar::tr(key));
        a->setObjectName(QLatin1String(key));
        a->setData(QString::fromLatin1(key));
        a->setToolTip(QString());
        return a;
    };
    t.addReservation = button("Add Reservation", "toolbar-add-reservation.svg");
    t.calendar = button("Calendar", "toolbar-calendar.svg");
    t.advancedCalendar = button("Advanced Calendar", "toolbar-advanced-calendar.svg");
    t.advancedCalendar->setToolTip(QToolBar::tr("View Advanced Calendar"));
    t.viewCustomers = button("View Customers", "toolbar-customers.svg");
    t.reports = button("Reports", "toolbar-reports.svg");
    t.bar->addSeparator();
    t.find = button("Find", "toolbar-find.svg");
    auto* menu = new QMenu(t.bar);
    menu->setObjectName(QStringLiteral("FindMenu"));
    t.findCustomer = menu->addAction(QToolBar::tr("Customer..."));
    t.findCustomer->setObjectName(QStringLiteral("Customer"));
    t.findCustomer->setData(QStringLiteral("Customer"));
    t.findReservation = menu->addAction(QToolBar::tr("Reservation..."));
    t.findReservation->setObjectName(QStringLiteral("Reservation"));
    t.findReservation->setData(QStringLiteral("Reservation"));
    t.find->setMenu(menu);
    if (auto* b = qobject_cast<QToolButton*>(t.bar->widgetForAction(t.find)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    // Only "Advanced Calendar" shows a tip.
    for (QAction* a : {t.addReservation, t.calendar, t.viewCustomers, t.reports, t.find})
        if (auto* w = t.bar->widgetForAction(a)) w->setToolTip(QString());
    return t;
}

}  // namespace shell
