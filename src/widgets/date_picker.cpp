#include "widgets/date_picker.h"

#include "errors/guard.h"
#include "widgets/colours.h"
#include "widgets/selection.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace widgets {

DatePicker::DatePicker(const QString& name, const core::Regional& regional, QWidget* parent)
    : ValueBox(name, regional, QDate(1900, 1, 1), QDate(9999, 12, 31), parent) {
    value_ = QDate(2000, 1, 1);
    drop_ = new QToolButton(this);
    drop_->setObjectName(name + QStringLiteral("_drop"));
    drop_->setArrowType(Qt::DownArrow);
    drop_->setCursor(Qt::ArrowCursor);
    drop_->setFocusPolicy(Qt::NoFocus);
    drop_->setAutoRaise(true);
    drop_->setToolTip(tr("Choose a date"));
    errors::on(drop_, &QToolButton::clicked, this, &DatePicker::showCalendar);
    connect(this, &TypedBox::valueChanged, this, [this] { emit dateChanged(value_); });
    setText(shown());
}

QDate DatePicker::value() {
    // A date typed and not yet read (the box still has the focus) is the box's date.
    if (read(text()) == Reading::Value) show(takePending());
    return value_;
}

void DatePicker::setValue(const QDate& date) {
    if (date.isValid()) ValueBox::setValue(date);
}

TypedBox::Reading DatePicker::read(const QString& text) {
    const auto d = regional_.parseDate(text);
    if (!d) return Reading::NoValue;
    return found(*d);
}

QString DatePicker::shown() const { return regional_.shortDate(value_); }

QString DatePicker::noValueText() const {
    return tr("The %1 entered is not a date. Please enter a date such as %2 to continue.")
        .arg(fieldName(), regional_.shortDate(value_));
}

QString DatePicker::rangeText() const {
    return tr("The %1 entered is out of range. Please enter a date from %2 to %3 to continue.")
        .arg(fieldName(), regional_.shortDate(low_), regional_.shortDate(high_));
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const bool open = event->key() == Qt::Key_F4 ||
                      ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && (event->modifiers() & Qt::AltModifier));
    if (open) {
        errors::guarded([this] { showCalendar(); });
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && event->modifiers() == Qt::NoModifier) {
        errors::guarded([this, event] {
            const QDate d = value().addDays(event->key() == Qt::Key_Up ? 1 : -1);
            if (d >= low_ && d <= high_) setValue(d);
            selectAll();
        });
        return;
    }
    TypedBox::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::OtherFocusReason: selectAll(); break;
        default: break;  // a click, or the return from a menu or the calendar, keeps the cursor
    }
}

QSize DatePicker::sizeHint() const {
    const QFontMetrics fm(font());
    QString widest = regional_.shortDate(QDate(2000, 12, 28));
    for (int m = 1; m <= 12; ++m) {
        const QString t = regional_.shortDate(QDate(2000, m, 28));
        if (fm.horizontalAdvance(t) > fm.horizontalAdvance(widest)) widest = t;
    }
    QSize s = QLineEdit::sizeHint();
    s.setWidth(fm.horizontalAdvance(widest + QStringLiteral("00")) + s.height() + 8);
    return s;
}

void DatePicker::resizeEvent(QResizeEvent* event) {
    TypedBox::resizeEvent(event);
    const int side = height() - 4;
    drop_->setGeometry(width() - side - 2, 2, side, side);
    setTextMargins(0, 0, side, 0);
}

void DatePicker::changeEvent(QEvent* event) {
    TypedBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) drop_->setEnabled(isEnabled());
}

void DatePicker::showCalendar() {
    if (!isEnabled() || isReadOnly()) return;
    auto* popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(objectName() + QStringLiteral("_calendar"));
    auto* calendar = new MonthCalendar(QStringLiteral("calendar"), popup);
    calendar->setLocale(regional_.locale());
    calendar->setFirstDayOfWeek(regional_.locale().firstDayOfWeek());
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    readableWeekends(calendar);
    ownMonthArrows(calendar);
    calendar->setDateRange(low_, high_);
    calendar->setSelectedDate(value());
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(calendar);
    errors::on(calendar, &QCalendarWidget::activated, popup, [this, popup](const QDate& d) {
        setValue(d);
        popup->close();
        setFocus();
    });
    errors::on(calendar, &QCalendarWidget::clicked, popup, [this, popup](const QDate& d) {
        setValue(d);
        popup->close();
        setFocus();
    });
    popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    popup->move(at);
    popup->show();
    calendar->setFocus();
}

}  // namespace widgets
