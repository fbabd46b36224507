#pragma once
// The access keys of the screen in front of a window come before those of its menu bar. Alt and a
// letter that a visible, enabled control of the screen carries (a button's own, or a label's for
// its buddy) works that control, even where a menu of the bar has the same letter: a button is
// pressed, a box takes the focus. Where several controls of the screen share the letter, each
// press moves the focus on to the next of them and presses nothing. A letter that no control of
// the screen carries is left to the menu bar.

#include <QObject>
#include <QWidget>

#include <functional>
#include <vector>

namespace widgets {

class ScreenAccessKeys final : public QObject {
public:
    // `screen` gives the screen in front of `window` when a key is pressed. The keys are watched
    // while this lives; it belongs to `window`.
    ScreenAccessKeys(QWidget& window, std::function<QWidget*()> screen);

    // The visible, enabled controls of `screen` that Alt and `key` works, in the order of the
    // screen's widgets.
    static std::vector<QWidget*> controlsFor(QWidget& screen, Qt::Key key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<QWidget*()> screen_;
};

}  // namespace widgets
