#pragma once
// The advanced calendar view: the calendar control under its heading.

#include "calendar/calendar_control.h"

#include <QLabel>

namespace calendar {

class CalendarView : public QWidget {
    Q_OBJECT
public:
    explicit CalendarView(widgets::Ui& ui, QWidget* parent = nullptr);
    QLabel* Label1_16;
    CalendarControl* MainCalendar;
};

}  // namespace calendar
