#include "shell/toolbar.h"
#include "widgets/svg_icon.h"

#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QMenu>

namespace shell {

namespace {
// A button whose command opened a modal dialog is not told that the pointer left it while the
// dialog was up, and stays drawn pressed. When its window is active again, each button of the
// bar learns afresh whether the pointer is over it.
class HoverReset final : public QObject {
public:
    explicit HoverReset(QToolBar* bar) : QObject(bar), bar_(bar) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) refresh(bar_);
        return false;
    }

    static void refresh(QToolBar* bar) {
        for (auto* b : bar->findChildren<QToolButton*>()) {
            const bool over = b->isVisible() && b->rect().contains(b->mapFromGlobal(QCursor::pos()));
            if (b->testAttribute(Qt::WA_UnderMouse) == over) continue;
            b->setAttribute(Qt::WA_UnderMouse, over);
            b->update();
        }
    }

private:
    QToolBar* bar_;
};
}  // namespace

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
        QAction* a = t.bar->addAction(widgets::svgIcon(QStringLiteral(":/icons/") + QLatin1String(icon)), QToolBar::tr(key));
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
    if (parent) parent->window()->installEventFilter(new HoverReset(t.bar));
    if (auto* b = qobject_cast<QToolButton*>(t.bar->widgetForAction(t.find)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    // Only "Advanced Calendar" shows a tip.
    for (QAction* a : {t.addReservation, t.calendar, t.viewCustomers, t.reports, t.find})
        if (auto* w = t.bar->widgetForAction(a)) w->setToolTip(QString());
    return t;
}

}  // namespace shell
