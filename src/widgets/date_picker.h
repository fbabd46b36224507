#pragma once
// A date box in the regional short form with four-digit years. The date may be typed over the
// whole box or a part of it, in the form the box shows (the month by its number or its name,
// where the box shows one), stepped a day at a time with the Up and Down keys, or chosen in the
// calendar that its button, Alt+Down or F4 opens. Text that is no date is refused, when the
// screen reads the box, with a message that names its field.

#include "widgets/typed_boxes.h"

#include <QDate>

class QToolButton;

namespace widgets {

class DatePicker : public ValueBox<QDate> {
    Q_OBJECT
public:
    DatePicker(const QString& name, const core::Regional& regional, QWidget* parent = nullptr);
    // The date the box holds, once it has read a date typed into it.
    QDate value();
    void setValue(const QDate& date);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void dateChanged(const QDate& date);

protected:
    Reading read(const QString& text) override;
    QString shown() const override;
    QString noValueText() const override;
    QString rangeText() const override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click puts the cursor where it lands, so that a part of the date can be typed over; Tab,
    // an access key or the opening of the box's window selects the whole date, so that a date
    // typed replaces it.
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCalendar();
    QToolButton* drop_;
};

}  // namespace widgets
