#pragma once
// A date box in the regional short form with four-digit years. Its value is read from the text
// as it stands, so a half-typed date is never announced and a typed one is never lost.

#include "core/regional.h"

#include <QDateEdit>

namespace widgets {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    DatePicker(const QString& name, const core::Regional& regional, QWidget* parent = nullptr);
    // The date as typed, once the box has read its text.
    QDate value();
    void setValue(const QDate& date) { setDate(date); }
};

}  // namespace widgets
