#include "calendar/calendar_view.h"

#include "widgets/layout.h"
#include "widgets/view_frame.h"

namespace calendar {

CalendarView::CalendarView(widgets::Ui& ui, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picCalendar"));
    Label1_16 = widgets::heading(tr("Advanced Calendar"), QStringLiteral("Label1_16"));
    MainCalendar = new CalendarControl(ui);
    auto* shape = widgets::bordered(QStringLiteral("Shape1_0"));
    shape->setLayout(widgets::column({MainCalendar}));
    setLayout(widgets::column({Label1_16, shape}));
}

}  // namespace calendar
