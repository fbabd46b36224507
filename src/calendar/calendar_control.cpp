#include "calendar/calendar_control.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "store/tours.h"
#include "widgets/grid_layout.h"
#include "widgets/layout.h"

namespace calendar {

CalendarControl::CalendarControl(widgets::Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    errors::loadNotice("Calendar", errors::kKindControl, trapInstanceID);
    setObjectName(QStringLiteral("MainCalendar"));
    lblInstructions = widgets::instructions(QString(), QStringLiteral("lblInstructions"));
    g = new widgets::Grid(QStringLiteral("g"));
    setLayout(widgets::tight(widgets::column({lblInstructions, g})));
    errors::on(g, &widgets::Grid::columnResizedByUser, this, [this] { SaveCalendarGridLayout(); });
}

CalendarControl::~CalendarControl() { errors::NotifyObjectUnload("Calendar", trapInstanceID); }

QString CalendarControl::instructions() const {
    return tr("Instructions - you are currently viewing the availability of your ") + CommodityName +
           tr(" over a date range. To change the date range click the up/down arrow buttons. ");
}

void CalendarControl::Setup() {
    const errors::Trap trap{"Calendar"};
    dtDate = ui_.ctx.clock.today();
    bIncludeEndDate = false;
}

void CalendarControl::InitHeaders() {
    const errors::Trap trap{"Calendar"};
    const auto tours = store::tourNames(ui_.ctx.db());
    g->setCols(static_cast<int>(tours.size()));
    for (int c = 0; c < g->cols(); ++c)
        g->grid().setHeader(c, tours[static_cast<size_t>(c)].name, Qt::AlignCenter);
    widgets::LoadGridLayout(*g, ui_.ctx.settings);
    lblInstructions->setText(instructions());
}

void CalendarControl::Refresh() {
    const errors::Trap trap{"Calendar"};
    lblInstructions->setText(instructions());
}

void CalendarControl::SaveCalendarGridLayout() {
    const errors::Trap trap{"Calendar"};
    widgets::SaveGridLayout(*g, ui_.ctx.settings);
}

}  // namespace calendar
