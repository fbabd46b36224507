#include "widgets/selection.h"

#include "errors/guard.h"
#include "errors/trap.h"
#include "widgets/colours.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>

namespace widgets {

namespace {
constexpr int kDataRole = Qt::UserRole + 1;

qint64 numberIn(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) errors::raise(errors::number::kTypeMismatch, QStringLiteral("Type mismatch"));
    return n;
}
}  // namespace

RowChoice::RowChoice(QAbstractItemView& view, std::function<void()> notice)
    : view_(view), notice_(std::move(notice)) {
    // A click on the row already chosen tells of it again; a press that changed the row has told.
    QObject::connect(&view_, &QAbstractItemView::clicked, &view_, [this] {
        errors::guarded([this] {
            if (!changedByPress_) notice_();
            changedByPress_ = false;
        });
    });
    attach();
}

void RowChoice::attach() {
    QObject::disconnect(connection_);
    if (view_.selectionModel() == nullptr) return;
    // A move to another column of the same row changes no choice.
    connection_ = QObject::connect(view_.selectionModel(), &QItemSelectionModel::currentChanged, &view_,
                                   [this](const QModelIndex& current, const QModelIndex& previous) {
                                       if (current.isValid() == previous.isValid() && current.row() == previous.row())
                                           return;
                                       errors::guarded([this] { changed(); });
                                   });
}

void RowChoice::changed() {
    if (quiet_ > 0) return;
    // A press makes its row current before it selects it: the press tells once it is done.
    if (pressing_) changedByPress_ = true;
    else notice_();
}

void RowChoice::focusIn(const std::function<void()>& base) {
    // The view makes its first row current when it takes the focus without one; that row is not
    // highlighted, and no command may take it for the user's choice.
    const bool had = view_.currentIndex().isValid();
    const Quiet quiet{*this};
    base();
    const QModelIndex current = view_.currentIndex();
    if (!had && current.isValid() && view_.selectionModel() && !view_.selectionModel()->isSelected(current))
        view_.selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    view_.viewport()->update();
}

void RowChoice::focusOut(const std::function<void()>& base) {
    base();
    view_.viewport()->update();
}

void RowChoice::paintFocus() const {
    // With a current row the view draws its own focus mark on that row.
    if (!view_.hasFocus() || view_.currentIndex().isValid() ||
        !view_.window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter p(view_.viewport());
    drawFocusFrame(p, view_.viewport()->rect(), view_.palette());
}

void RowChoice::mousePress(const std::function<void()>& base) {
    changedByPress_ = false;
    pressing_ = true;
    base();
    pressing_ = false;
    if (changedByPress_) notice_();
}

QItemSelectionModel::SelectionFlags RowChoice::command(QItemSelectionModel::SelectionFlags flags) const {
    // Ctrl with a click or Space would leave the current row unselected: the row stays chosen.
    if (view_.selectionMode() == QAbstractItemView::SingleSelection && (flags & QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

ComboBox::ComboBox(const QString& name, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int) { emit clicked(); });
}

void ComboBox::addEntry(const QString& text, qint64 data) { addItem(text, QVariant::fromValue(data)); }

qint64 ComboBox::entryData(int index) const { return itemData(index).toLongLong(); }

qint64 ComboBox::selectedData(qint64 none) const { return currentIndex() < 0 ? none : entryData(currentIndex()); }

void ComboBox::select(int index) {
    setCurrentIndex(index);
    emit clicked();
}

ListBox::ListBox(const QString& name, QWidget* parent)
    : QListWidget(parent), choice_(*this, [this] { emit clicked(); }) {
    setObjectName(name);
}

int ListBox::selectedRow() const {
    const int r = currentRow();
    return r >= 0 && item(r)->isSelected() ? r : -1;
}

void ListBox::clear() {
    const RowChoice::Quiet quiet{choice_};
    QListWidget::clear();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    choice_.focusIn([this, event] { QListWidget::focusInEvent(event); });
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    choice_.focusOut([this, event] { QListWidget::focusOutEvent(event); });
}

void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    choice_.paintFocus();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    choice_.mousePress([this, event] { QListWidget::mousePressEvent(event); });
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    return choice_.command(QListWidget::selectionCommand(index, event));
}

void ListBox::addEntry(const QString& text, qint64 data) {
    auto* item = new QListWidgetItem(text, this);
    item->setData(kDataRole, QVariant::fromValue(data));
}

qint64 ListBox::entryData(int index) const {
    const auto* it = item(index);
    return it ? it->data(kDataRole).toLongLong() : 0;
}

void ListBox::select(int index) {
    {
        const RowChoice::Quiet quiet{choice_};
        setCurrentRow(index);
    }
    emit clicked();
}

MonthCalendar::MonthCalendar(const QString& name, QWidget* parent) : QCalendarWidget(parent) {
    setObjectName(name);
    if (auto* days = findChild<QTableView*>()) days->viewport()->installEventFilter(this);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        if (quiet_) return;
        changedByPress_ = true;
        emit dayChanged();
    });
    connect(this, &QCalendarWidget::clicked, this, [this] {
        if (!changedByPress_) emit dayChanged();
        changedByPress_ = false;
        emit dayClicked();
    });
}

MonthCalendar::~MonthCalendar() {
    // The date being typed shows in a plain frame of the calendar's own; Escape on the days
    // cancels it. Without that frame, Escape would go on to the window and close it.
    bool typing = false;
    for (const QFrame* frame : findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        typing = typing || (frame->metaObject() == &QFrame::staticMetaObject && !frame->isHidden());
    QWidget* days = findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
    if (!typing || !days) return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(days, &escape);
}

void MonthCalendar::setSelectedDateQuietly(const QDate& date) {
    quiet_ = true;
    setSelectedDate(date);
    quiet_ = false;
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) changedByPress_ = false;
    return QCalendarWidget::eventFilter(watched, event);
}

void SelectCombo(ComboBox& combo, const QString& text) {
    const errors::Trap trap{"modMain", NAMED(text)};
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i) == text) {
            combo.select(i);
            return;
        }
    }
}

void SelectCombo_ItemData(ComboBox& combo, const QString& text) {
    const errors::Trap trap{"modMain", NAMED(text)};
    if (combo.count() == 0) return;
    SelectCombo_ItemData(combo, numberIn(text));
}

void SelectCombo_ItemData(ComboBox& combo, qint64 data) {
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.entryData(i) == data) {
            combo.select(i);
            return;
        }
    }
}

void SelectListBox_ItemData(ListBox& list, const QString& text) {
    const errors::Trap trap{"modMain", NAMED(text)};
    if (list.count() == 0) return;
    SelectListBox_ItemData(list, numberIn(text));
}

void SelectListBox_ItemData(ListBox& list, qint64 data) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.entryData(i) == data) {
            list.select(i);
            return;
        }
    }
}

}  // namespace widgets
