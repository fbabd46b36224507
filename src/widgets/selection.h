#pragma once
// Combo and list boxes whose entries carry a hidden number, and that announce a choice made from
// code exactly as a user's choice: several screens rely on that to load what depends on it.
//
// A choice is one fact: the row a list shows selected is its current row, and its owner hears of
// every change of it once, made by the mouse, the arrow keys, Home, End, Page Up, Page Down,
// type-ahead or code. A list given the focus with no current row keeps none, so that no row is
// chosen that the user did not choose.

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QListWidget>

#include <functional>

namespace widgets {

// Keeps a single-selection view's current row its selected row and raises `notice` once for
// each change of it; the view forwards its focus-in, mouse press and selection command here.
class RowChoice {
public:
    RowChoice(QAbstractItemView& view, std::function<void()> notice);
    // Follows the view's selection model; called again when the view is given another model.
    void attach();
    void focusIn(const std::function<void()>& base);
    void focusOut(const std::function<void()>& base);
    // Called after the view has painted its viewport: a view that the keyboard reached with no
    // current row shows that it holds the focus by a frame in the colour of the focus.
    void paintFocus() const;
    void mousePress(const std::function<void()>& base);
    QItemSelectionModel::SelectionFlags command(QItemSelectionModel::SelectionFlags flags) const;
    // While one lives, changes of the current row are not announced.
    class Quiet {
    public:
        explicit Quiet(RowChoice& choice) : choice_(choice) { ++choice_.quiet_; }
        ~Quiet() { --choice_.quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        RowChoice& choice_;
    };

private:
    void changed();
    QAbstractItemView& view_;
    std::function<void()> notice_;
    QMetaObject::Connection connection_;
    int quiet_ = 0;
    bool pressing_ = false;
    bool changedByPress_ = false;
};

// `clicked` follows the user's choice of an entry: from the open list, by the arrow keys, Home,
// End, Page Up, Page Down, the wheel or type-ahead on the closed box, and `select` from code.
// Filling the box and `setCurrentIndex` are quiet.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(const QString& name, QWidget* parent = nullptr);
    void addEntry(const QString& text, qint64 data = 0);
    qint64 entryData(int index) const;
    qint64 selectedData(qint64 none = -1) const;
    // Selects an entry and raises `clicked`, as the user's choice would; -1 clears the selection.
    void select(int index);

signals:
    void clicked();
};

// `clicked` follows each change of the chosen row (see above), and a click on the row already
// chosen; one mouse click that changes the row raises it once. `clear` is quiet.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(const QString& name, QWidget* parent = nullptr);
    void addEntry(const QString& text, qint64 data = 0);
    qint64 entryData(int index) const;
    // The chosen row, -1 for none.
    int selectedRow() const;
    // Chooses a row and raises `clicked` once, as the user's choice would; -1 chooses none.
    void select(int index);
    void clear();

signals:
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    RowChoice choice_;
};

// A month view whose chosen day is one fact: `dayChanged` follows each change of the selected day,
// by a click, the arrow keys, Home, End, Page Up, Page Down, the month buttons or code, and a
// click on the day already chosen; one click on another day raises it once. `dayClicked` follows
// the mouse alone. A date being typed into it is freed when it is destroyed: Qt's calendar frees
// that date only once it is accepted (Enter, or a pause in typing) or cancelled (Escape), so a
// calendar closed while digits were being typed into it would leak it.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(const QString& name, QWidget* parent = nullptr);
    ~MonthCalendar() override;
    // Chooses a day without raising `dayChanged`, for an owner that lists the day itself.
    void setSelectedDateQuietly(const QDate& date);

signals:
    void dayChanged();
    void dayClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool quiet_ = false;
    bool changedByPress_ = false;
};

// Selects the first entry whose text is `text` exactly; with none the selection stays.
void SelectCombo(ComboBox& combo, const QString& text);
// Selects the first entry whose hidden number is the number in `text`; with none the selection
// stays. Raises a type mismatch when the box has entries and `text` holds no number.
void SelectCombo_ItemData(ComboBox& combo, const QString& text);
void SelectCombo_ItemData(ComboBox& combo, qint64 data);
void SelectListBox_ItemData(ListBox& list, const QString& text);
void SelectListBox_ItemData(ListBox& list, qint64 data);

}  // namespace widgets
