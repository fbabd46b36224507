#include "widgets/date_picker.h"

namespace widgets {

DatePicker::DatePicker(const QString& name, const core::Regional& regional, QWidget* parent) : QDateEdit(parent) {
    setObjectName(name);
    setDisplayFormat(regional.shortDateFormat());
    setCalendarPopup(true);
    setKeyboardTracking(false);
    setMinimumDate(QDate(1900, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
}

QDate DatePicker::value() {
    interpretText();
    return date();
}

}  // namespace widgets
