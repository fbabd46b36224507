#pragma once
// Forms written as nested declarations that read like the screen:
//
//     setLayout(column({
//         instructions(tr("Instructions - ...")),
//         form({{tr("Name:"), txtName}, {tr("Percentage:"), txtPercentage}}),
//         buttons({cmdOK, cmdCancel}),
//     }));

#include "widgets/text_columns.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <initializer_list>
#include <variant>
#include <vector>

namespace widgets {

struct Stretch {
    int factor = 1;
};
struct Space {
    int pixels;
};

// One entry of a row or column: a widget, a nested layout, a stretch or a fixed space.
using Item = std::variant<QWidget*, QLayout*, Stretch, Space>;

QVBoxLayout* column(std::initializer_list<Item> items, int spacing = -1);
QHBoxLayout* row(std::initializer_list<Item> items, int spacing = -1);

struct Field {
    QString label;  // "&Name:" gives the box an access key; the label is the box's buddy
    QWidget* box;
    QString objectName = {};  // the label's objectName, where it has one of its own
};
QFormLayout* form(const std::vector<Field>& fields);
// Appends rows to a form.
void addRows(QFormLayout* layout, const std::vector<Field>& fields);

// Sets the tab order to run through `widgets` in the order given.
void tabOrder(const std::vector<QWidget*>& widgets);

// Buttons at the right of a row, in the order given.
QHBoxLayout* buttons(std::initializer_list<QWidget*> buttons);

// A line of instructions above a form.
QLabel* instructions(const QString& text, const QString& name = {});

// A push button that Enter presses while it has the focus. Elsewhere in a dialog Enter presses the
// dialog's default button (`makeDefault`), and no other: a button that takes the focus does not
// become the default.
QPushButton* button(const QString& text, const QString& name);
// Makes `b` the default button of the dialog it is laid out in, which Enter presses wherever the
// focus is. Call it once the button belongs to the dialog: a button made default before that is
// not the dialog's own default, and loses the part at the first change of focus.
void makeDefault(QPushButton* b);

// A one-line box for a text column, taking at most `length` characters.
QLineEdit* textBox(const QString& name, int length = kTextLength);

// What the label whose buddy is `box` says, without its access key and colon ("&Name:" gives
// "Name"); the box's objectName when no label of its window names it.
QString captionOf(const QWidget* box);

// A label whose text is shown as it stands (no markup, no access key).
QLabel* plainLabel(const QString& text, const QString& name = {});

// A text shown as it stands where "&" would mark an access key (menus, buttons, labels with a
// buddy).
QString literal(QString text);

// Sets the tab order of the widgets, in the order given.
void tabOrder(std::initializer_list<QWidget*> widgets);

// The frame of a dialog of fixed size: a title and a close button, no minimise or maximise button.
// The dialog opens centred on its owner (Qt places a dialog with a parent so).
void fixedFrame(QWidget& dialog);
inline constexpr Qt::WindowFlags kFixedFrameFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The width a window needs for the window frame to show its whole title, with the frame's icon and
// buttons beside it.
int titleWidth(const QWidget& window);
// Fixes a dialog at the size its layout asks for, made at least as wide as its title.
void fixSizeToContentAndTitle(QWidget& dialog);

// Keeps a window that changes its size while shown on the screen: after each change it moves, up
// and to the left as far as it must, so that its frame stays within the screen's free area.
void keepOnScreen(QWidget& window);

// Removes a widget's margins.
template <class L>
L* tight(L* layout) {
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

}  // namespace widgets
